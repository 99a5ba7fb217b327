#pragma once
// The four modules of the smart picture search: one window each, of its kind, made by the first InitUi. Only an
// application plug-in creates them.

#include "ui/MainWindow/ModuleEntry.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"

#include <QtCore/QCoreApplication>

namespace Tessel
{
// What the four share: the window of the entry's kind.
class CSmartPictureEntry : public CPageModuleEntry
{
protected:
    CSmartPictureEntry(SmartPictureType type, const SModuleEntryTexts& texts);
    QWidget* MakePage() const override;

private:
    SmartPictureType m_type;
};

class CSmartPictureFaceInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureFaceInterface)
public:
    CSmartPictureFaceInterface();
};

class CSmartPictureBehaviorInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureBehaviorInterface)
public:
    CSmartPictureBehaviorInterface();
};

class CSmartPictureVehicleInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureVehicleInterface)
public:
    CSmartPictureVehicleInterface();
};

class CSmartPictureHumanInterface : public CSmartPictureEntry
{
    Q_DECLARE_TR_FUNCTIONS(CSmartPictureHumanInterface)
public:
    CSmartPictureHumanInterface();
};
} // namespace Tessel
