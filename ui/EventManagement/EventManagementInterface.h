#pragma once
// The event management module ("EventManagement"): the main window's entry that makes the event management
// frame when its user interface is first needed and forwards the module calls to it.

#include "ui/MainWindow/ModulePageEntry.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CEventManagement;

class CEventManagementInterface : public CModulePageEntry<CEventManagement>
{
    Q_DECLARE_TR_FUNCTIONS(CEventManagementInterface)

public:
    CEventManagementInterface();
    ~CEventManagementInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;

protected:
    void ShowPage(CEventManagement& page) override;
    void HidePage(CEventManagement& page) override;
    void UpdatePage(CEventManagement& page) override;
    bool PageIsWorking(const CEventManagement& page) const override;
};
} // namespace Tessel
