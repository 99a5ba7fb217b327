#pragma once
// The event management module ("EventManagement"): the main window's entry that makes the event management
// frame when its user interface is first needed and forwards the module calls to it.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Tessel
{
class CEventManagement;

class CEventManagementInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CEventManagementInterface)

public:
    CEventManagementInterface();
    ~CEventManagementInterface() override;
    CEventManagementInterface(const CEventManagementInterface&) = delete;
    CEventManagementInterface& operator=(const CEventManagementInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi().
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
    // Guarded: a frame window that still holds the page as a child deletes it along with itself.
    QPointer<CEventManagement> m_pEventManagement;
};
} // namespace Tessel
