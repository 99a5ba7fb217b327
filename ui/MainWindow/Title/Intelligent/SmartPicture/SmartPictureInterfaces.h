#pragma once
// The four modules of the smart picture search: one window each, of its kind, made by the first InitUi. Only an
// application plug-in creates them.

#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QCoreApplication>

class CSmartPictureWnd;

namespace Tessel
{
class CSmartPictureFaceInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureFaceInterface)
public:
    CSmartPictureFaceInterface();
    ~CSmartPictureFaceInterface() override;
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
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureBehaviorInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureBehaviorInterface)
public:
    CSmartPictureBehaviorInterface();
    ~CSmartPictureBehaviorInterface() override;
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
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureVehicleInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureVehicleInterface)
public:
    CSmartPictureVehicleInterface();
    ~CSmartPictureVehicleInterface() override;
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
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureHumanInterface : public tessel::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureHumanInterface)
public:
    CSmartPictureHumanInterface();
    ~CSmartPictureHumanInterface() override;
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
    CSmartPictureWnd* m_pSmartPictureWnd;
};

} // namespace Tessel
