#pragma once
// The Tools menu: management modules, device tools, the local player, alarm log pages and the message queue.

#include <OxelGUIToolkit/Menu.h>

class CAlarmIOControlDialog;
class CEmailMgrDialog;
class CWiperConfig;

namespace Tessel
{
class CToolMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CToolMenu(QWidget* parent);
    ~CToolMenu() override;

signals:
    void SignalOpenPlayer();
    void SignalCloseApp();

private slots:
    void OnMenuShowPage();
    void OnBroadCast();
    void OnMenuDeviceSetalarm();
    void OnMenuIOControl();
    void OnMenuOpenPlayer();
    void OnQueueShow();
    void OnOpenSoftKeyboard();
    void OnMenuWiper();
    void OnMenuSyic();
    void OnAbstractPlayBack();
    void OnMenuLocalLogExportTool();
    void OnMenuLocalLogImportTool();
    void OnMenu1VS1Cmp();

private:
    CAlarmIOControlDialog* m_pIOControlDialog = nullptr;
    CEmailMgrDialog* m_pEmailMgrDialog = nullptr;
    CWiperConfig* m_pWiperConfig = nullptr;
};
} // namespace Tessel
