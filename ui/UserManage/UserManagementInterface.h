#pragma once
// The account management module of the main window ("AccountManagement"); it owns its page.

#include "ui/MainWindow/ModulePageEntry.h"

#include <QtCore/QCoreApplication>

class CUserManagement;

namespace Tessel
{
class CUserManagementInterface : public CModulePageEntry<::CUserManagement>
{
    Q_DECLARE_TR_FUNCTIONS(CUserManagementInterface)

public:
    CUserManagementInterface();
    ~CUserManagementInterface() override;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;

protected:
    ::CUserManagement* CreatePage() override;
    void UpdatePage(::CUserManagement& page) override;
};
} // namespace Tessel
