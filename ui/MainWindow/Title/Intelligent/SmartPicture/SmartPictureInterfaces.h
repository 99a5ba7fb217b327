#pragma once
// The four modules of the smart picture search: one window each, of its kind, made by the first InitUi. Only an
// application plug-in creates them.

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmModuleEntry.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
// What the four share: the window of the entry's kind and the search's pictures.
class CSmartPictureEntry : public CPageModuleEntry
{
protected:
    explicit CSmartPictureEntry(SmartPictureType type);
    void LoadPictures() const override;
    QWidget* MakePage() const override;

private:
    SmartPictureType m_type;
};

class CSmartPictureFaceInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureFaceInterface)
public:
    CSmartPictureFaceInterface();
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QString GetMenuName() const override;

protected:
    const char* PictureFile() const override;
};

class CSmartPictureBehaviorInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureBehaviorInterface)
public:
    CSmartPictureBehaviorInterface();
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;

protected:
    const char* PictureFile() const override;
};

class CSmartPictureVehicleInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureVehicleInterface)
public:
    CSmartPictureVehicleInterface();
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;

protected:
    const char* PictureFile() const override;
};

class CSmartPictureHumanInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureHumanInterface)
public:
    CSmartPictureHumanInterface();
    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;

protected:
    const char* PictureFile() const override;
};
} // namespace Tessel
