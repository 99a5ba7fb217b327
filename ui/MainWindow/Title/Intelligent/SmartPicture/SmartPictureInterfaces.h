#pragma once
// The four modules of the smart picture search: one window each, of its kind, made by the first InitUi. Only an
// application plug-in creates them.

#include "ui/MainWindow/Title/Intelligent/IdleModuleInterface.h"

#include <QtCore/QCoreApplication>

class CSmartPictureWnd;

namespace Tessel
{
class CSmartPictureFaceInterface : public CIdleModuleInterface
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

private:
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureBehaviorInterface : public CIdleModuleInterface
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

private:
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureVehicleInterface : public CIdleModuleInterface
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

private:
    CSmartPictureWnd* m_pSmartPictureWnd;
};

class CSmartPictureHumanInterface : public CIdleModuleInterface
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

private:
    CSmartPictureWnd* m_pSmartPictureWnd;
};

} // namespace Tessel
