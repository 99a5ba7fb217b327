#pragma once
// A request the video-wall process sends on its own, read from the kit positioned on its "event" element.

class CMarkupSTL;

namespace Tessel
{
class CRequestBase
{
public:
    enum MessageType
    {
        ACS_ALARM = 0,
        ACS_HEARTBEAT = 1,
    };

    explicit CRequestBase(CMarkupSTL&) {}
    virtual ~CRequestBase() = default;
    virtual int GetMessageType() const = 0;

    bool IsValid() const { return m_bValid; }

protected:
    bool m_bValid = true;
};
} // namespace Tessel
