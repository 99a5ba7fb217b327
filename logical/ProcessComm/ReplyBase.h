#pragma once
// A reply of the video-wall process, read from the kit positioned on its "event" element: "result_value" ("1"
// is yes), "error_module" and "error_code" in that order; a reply missing one of them is not valid.

class CMarkupSTL;

namespace Tessel
{
class CReplyBase
{
public:
    enum MessageType
    {
        HAS_SURPER_ADMIN = 2,
        IS_SURPER_ADMIN = 3,
        REGISTER_SURPER_ADMIN = 4,
        TRANSFER_DATA_TO_VIDEOWALL = 5,
        GET_ACS_DATA = 6,
        GET_ACS_DETAIL_DATA = 7,
    };

    explicit CReplyBase(CMarkupSTL& xml);
    virtual ~CReplyBase() = default;
    virtual int GetMessageType() const = 0;

    bool IsValid() const { return m_bValid; }
    bool GetResult() const { return m_bResult; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

protected:
    bool m_bValid = true;
    bool m_bResult = false;
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};

// The replies that carry nothing beyond the base part.
template <int Kind> class CReplyOfKind : public CReplyBase
{
public:
    using CReplyBase::CReplyBase;
    int GetMessageType() const override { return Kind; }
};
} // namespace Tessel
