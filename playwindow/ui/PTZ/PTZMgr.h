#pragma once
// The registry of open PTZ panels by camera: when one panel changes a state its camera's channel keeps for
// every panel (auto turn, light, wiper, a preset name, de-icing), every panel on the same camera refreshes it.
// GUI thread only; only the creation of the instance is locked.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include <QtCore/QMap>

#include <memory>

class CPTZMgr
{
public:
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
    void UpdateState(CPTZControlWnd* pSource, CPTZControlWnd::CChannelPTZState state, int iValue);

    bool Contains(CPTZControlWnd* pPanel) const { return m_mapPanels.contains(pPanel); }
    int Count() const { return m_mapPanels.size(); }

private:
    CPTZMgr();
    ~CPTZMgr();
    friend struct std::default_delete<CPTZMgr>;

    QMap<CPTZControlWnd*, int> m_mapPanels;
};
