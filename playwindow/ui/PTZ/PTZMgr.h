#pragma once
// The registry of open PTZ panels by camera: when one panel changes a state its camera's channel keeps for
// every panel (auto turn, light, wiper, a preset name, de-icing), every panel on the same camera refreshes it.
// GUI thread only.

#include <QtCore/QMap>

#include <functional>
#include <memory>

class CPTZControlWnd;

namespace tessel
{
class ICamera;
}

class CPTZMgr
{
public:
    // How the registry reaches a panel: the camera its command executor is bound to, and its refresh of one
    // shared state (CPTZControlWnd::CChannelPTZState and its value).
    struct PanelAccess
    {
        std::function<tessel::ICamera*(CPTZControlWnd*)> camera;
        std::function<void(CPTZControlWnd*, int, int)> refresh;
    };

    // Made on first use, gone when the process ends.
    static CPTZMgr* Instance();
    CPTZMgr(const CPTZMgr&) = delete;
    CPTZMgr& operator=(const CPTZMgr&) = delete;

    // Stores or replaces the panel's entry; false for a null panel or one without a valid camera.
    bool AddList(CPTZControlWnd* pPanel);
    // False only for a null panel.
    bool RemoveList(CPTZControlWnd* pPanel);
    // Every registered panel on the source's camera refreshes the state, the source included, in the order of
    // the panels' addresses.
    void UpdateState(CPTZControlWnd* pSource, int iState, int iValue);

    // Until the panel gives its command executor and refresh, the registry takes the panel's bound camera
    // and refreshes through the access installed here.
    void SetPanelAccess(PanelAccess access);
    bool Contains(CPTZControlWnd* pPanel) const { return m_mapPanels.contains(pPanel); }
    int Count() const { return m_mapPanels.size(); }

private:
    CPTZMgr();
    ~CPTZMgr();
    friend struct std::default_delete<CPTZMgr>;
    // The camera ID of a panel bound to a valid camera, else -1.
    int CameraIDOf(CPTZControlWnd* pPanel) const;

    QMap<CPTZControlWnd*, int> m_mapPanels;
    PanelAccess m_access;
};
