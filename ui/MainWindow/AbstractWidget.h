#pragma once
// A module entry of the main window: what the registry hosts and the login logic asks before and
// after a user switch. The main window's subsystem completes what the frames need of it.

#include <QtCore/QString>

class QPixmap;
class QWidget;

namespace tessel
{
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;

    virtual QString GetFrameID() const = 0;
    virtual QString GetPanelName() const = 0;
    virtual QPixmap GetPanelIcon() const = 0;
    virtual QString GetTabName() const = 0;
    virtual QPixmap GetTabIcon() const = 0;
    virtual QString GetMenuName() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;
    virtual QWidget* GetOperatorView() = 0;
    virtual void InitUi() = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // Re-reads the logged-in user's rights and refreshes the module.
    virtual void UpdateAfterSwitchUser() = 0;
    // Work under way that a user switch would break.
    virtual bool IsWorking() const = 0;
    virtual void StopWorking() = 0;
    // One sentence about the work under way, shown to the operator.
    virtual QString GetWorkInfomation() const = 0;
    virtual void Close() = 0;
};
} // namespace tessel
