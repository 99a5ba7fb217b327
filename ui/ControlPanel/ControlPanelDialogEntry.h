#pragma once
// What the control panel's dialog entries (edit function, access-control client, video-wall client) share: their
// pictures (the disk, or the edit function's own), the module's name as panel, tab and menu name, no page and no
// work of their own.

#include "ui/MainWindow/AbstractDialog.h"

namespace Tessel
{
class CControlPanelDialogEntry : public CAbstractDialog
{
public:
    QString GetTabName() const override;
    QString GetMenuName() const override;
    QPixmap GetPanelIcon() const override;
    QPixmap GetTabIcon() const override;
    QPixmap GetMenuIcon() const override;
    QWidget* GetOperatorView() override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;
};
} // namespace Tessel
