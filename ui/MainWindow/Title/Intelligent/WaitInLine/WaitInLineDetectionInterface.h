#pragma once
// The queue management module ("WaitInLineDetection"). Only an application plug-in creates it; its page is built
// on first opening.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CWaitInLineDetectionDlg;

class CWaitInLineDetectionInterface : public CIdleModuleInterface
{
    Q_DECLARE_TR_FUNCTIONS(CWaitInLineDetectionInterface)
public:
    CWaitInLineDetectionInterface();
    ~CWaitInLineDetectionInterface() override;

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
    // Searches and exports run behind the page's modal dialogs: the module itself is never working.

private:
    CWaitInLineDetectionDlg* m_pWidget = nullptr;
};
} // namespace Tessel
