#pragma once
// The "FaceCapture" module: the face capture statistics page, built on first opening. Only an application plug-in
// creates it.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
class CFaceCaptureWidget;

class CFaceCaptureWidgetInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CFaceCaptureWidgetInterface)
public:
    CFaceCaptureWidgetInterface();
    ~CFaceCaptureWidgetInterface() override;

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
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    CFaceCaptureWidget* m_pPage = nullptr;
};
} // namespace Tessel
