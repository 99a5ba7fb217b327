#pragma once
// The state part of a site event of the UI data controller's models.

namespace Vistrel
{
class CCommonSiteEvent
{
public:
    // 7 an import finished, 8 an import failed.
    enum StateType : int
    {
        IMPORT_FINISHED = 7,
        IMPORT_FAILED = 8
    };

    CCommonSiteEvent() = default;
    explicit CCommonSiteEvent(int state) : m_iStateType(state) {}
    virtual ~CCommonSiteEvent() = default;

    int GetStateType() const { return m_iStateType; }

private:
    int m_iStateType = -1;
};
} // namespace Vistrel
