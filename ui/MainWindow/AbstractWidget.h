#pragma once
// A module entry of the main window: what the registry hosts, the frames show as tabs, the control panel and
// the menus list, and the login logic asks before and after a user switch. Plug-ins implement it too, so the
// slot order is fixed.

#include <QtCore/QString>

class QPixmap;
class QWidget;

namespace tessel
{
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;

    // With the plug-in ID, names the module everywhere (compared case-sensitively).
    virtual QString GetFrameID() const = 0;
    virtual QString GetPanelName() const = 0;
    virtual QString GetPanelDescription() const = 0;
    virtual QPixmap GetPanelIcon() const = 0;
    virtual QString GetTabName() const = 0;
    virtual QPixmap GetTabIcon() const = 0;
    virtual QString GetMenuName() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;
    // The page a frame shows for the module; it belongs to the entry, never to the frame. Null: no page.
    virtual QWidget* GetOperatorView() = 0;
    // Builds the module's widgets, once.
    virtual void InitUi() = 0;
    // The module is about to become a tab; false keeps it out of the frame.
    virtual bool ShowView() = 0;
    // Its tab has been closed.
    virtual void HideView() = 0;
    // Re-reads the logged-in user's rights and refreshes the module.
    virtual void UpdateAfterSwitchUser() = 0;
    // Work under way that closing the tab or a user switch would break.
    virtual bool IsWorking() const = 0;
    virtual void StopWorking() = 0;
    // One sentence about the work under way, shown to the operator.
    virtual QString GetWorkInfomation() const = 0;
    // The client is closing.
    virtual void Close() = 0;
};
} // namespace tessel
