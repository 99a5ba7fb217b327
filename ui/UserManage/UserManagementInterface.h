#pragma once
// The account management module of the main window ("AccountManagement"); it owns its page.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

class CUserManagement;

namespace Tessel
{
class CUserManagementInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CUserManagementInterface)

public:
    CUserManagementInterface() = default;
    ~CUserManagementInterface() override;
    CUserManagementInterface(const CUserManagementInterface&) = delete;
    CUserManagementInterface& operator=(const CUserManagementInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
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

private:
    QPointer<CUserManagement> m_pPage;
};
} // namespace Tessel
