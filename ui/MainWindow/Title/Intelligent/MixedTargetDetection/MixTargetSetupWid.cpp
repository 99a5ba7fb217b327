#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"

#include <Journal/Reset.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QDir>
#include <QtCore/QStringList>

#include <algorithm>

namespace Tessel
{
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFace;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHuman;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCar;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struThreeWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFaceBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHumanBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCarBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheelBackup;

namespace
{
using Config = Vistrel::CClientConfigManager;

Config& Store()
{
    return *OxelGUIToolkit::CUiSingleton<Config>::Instance();
}

// Null when the key has no entry.
std::shared_ptr<const Config::ClientConfigItem> Entry(Config::ConfigKey key)
{
    return Store().GetClientConfig(key);
}

void Save(Config::ConfigKey key, const QString& text)
{
    Store().SaveConfigXml(key, text, true);
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString Words(const _TARGET_ATTR_TYPE_& s)
{
    return QStringLiteral("%1,%2,%3").arg(s.dwReserved).arg(s.dwPersonAttr).arg(s.dwVehicleAttr);
}

bool SameWords(const _TARGET_ATTR_TYPE_& a, const _TARGET_ATTR_TYPE_& b)
{
    return a.dwReserved == b.dwReserved && a.dwPersonAttr == b.dwPersonAttr && a.dwVehicleAttr == b.dwVehicleAttr;
}

// A piece that is not an unsigned decimal number within 32 bits reads 0.
std::uint32_t Word(const QString& piece)
{
    if (piece.isEmpty() || std::any_of(piece.begin(), piece.end(), [](QChar c)
                                       { return c < QLatin1Char('0') || c > QLatin1Char('9'); }))
    {
        return 0;
    }
    bool ok = false;
    const qulonglong value = piece.toULongLong(&ok, 10);
    if (!ok || value > 0xFFFFFFFFULL)
    {
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// Sets each switch whose piece exists: on exactly for the text "1".
void ReadSwitches(const QString& text, std::initializer_list<bool*> switches)
{
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    int index = 0;
    for (bool* target : switches)
    {
        if (index < pieces.size())
        {
            *target = pieces.at(index) == QLatin1String("1");
        }
        ++index;
    }
}

// The statics outlive every dialog; each test case starts with them at zero.
void ResetSelections()
{
    for (_TARGET_ATTR_TYPE_* s :
         {&CMixTargetSetupWid::m_struFace, &CMixTargetSetupWid::m_struHuman, &CMixTargetSetupWid::m_struCar,
          &CMixTargetSetupWid::m_struTwoWheel, &CMixTargetSetupWid::m_struThreeWheel,
          &CMixTargetSetupWid::m_struFaceBackup, &CMixTargetSetupWid::m_struHumanBackup,
          &CMixTargetSetupWid::m_struCarBackup, &CMixTargetSetupWid::m_struTwoWheelBackup})
    {
        *s = _TARGET_ATTR_TYPE_();
    }
}

const bool kSelectionsReset = (Journal::AtResetState(&ResetSelections), true);
} // namespace

CMixTargetSetupWid::CMixTargetSetupWid(QWidget* parent) : QDialog(parent) {}

CMixTargetSetupWid::~CMixTargetSetupWid() = default;

_TARGET_ATTR_TYPE_ CMixTargetSetupWid::GetPropToShow(tessel::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return m_struHuman;
    case tessel::INTEL_OBJECT_FACE:
        return m_struFace;
    case tessel::INTEL_OBJECT_VEHICLE:
        return m_struCar;
    case tessel::INTEL_OBJECT_BICYCLE:
    case tessel::INTEL_OBJECT_TRICYCLE:
        return m_struTwoWheel; // three-wheelers are shown by the two-wheeler selection
    default:
        return _TARGET_ATTR_TYPE_();
    }
}

QString CMixTargetSetupWid::GetObjType(tessel::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return tr("Human");
    case tessel::INTEL_OBJECT_FACE:
        return tr("Face");
    case tessel::INTEL_OBJECT_VEHICLE:
        return tr("Vehicle");
    case tessel::INTEL_OBJECT_BICYCLE:
        return tr("Bicycle");
    case tessel::INTEL_OBJECT_TRICYCLE:
        return tr("Tricycle");
    default:
        return tr("Unknown");
    }
}

bool CMixTargetSetupWid::IsShowObjProp(tessel::INTEL_ALARM_OBJECT_TYPE type) const
{
    switch (type)
    {
    case tessel::INTEL_OBJECT_HUMAN:
        return m_bShowHumanProp;
    case tessel::INTEL_OBJECT_FACE:
        return m_bShowFaceProp;
    case tessel::INTEL_OBJECT_VEHICLE:
        return m_bShowCarProp;
    case tessel::INTEL_OBJECT_BICYCLE:
    case tessel::INTEL_OBJECT_TRICYCLE:
        return m_bShowTwoWheelProp;
    default:
        return false;
    }
}

bool CMixTargetSetupWid::CheckAttriEnable(_TARGET_ATTR_TYPE_ selection, unsigned int mask, unsigned int word)
{
    switch (word)
    {
    case 0:
        return (selection.dwReserved & mask) != 0;
    case 1:
        return (selection.dwPersonAttr & mask) != 0;
    case 2:
        return (selection.dwVehicleAttr & mask) != 0;
    default:
        return false;
    }
}

void CMixTargetSetupWid::InitPropEnable()
{
    const auto show = Entry(Config::MixTargetShowAttr);
    if (!show)
    {
        return;
    }
    ReadSwitches(show->strValue, {&m_bShowFaceProp, &m_bShowHumanProp, &m_bShowCarProp, &m_bShowTwoWheelProp});
    const auto save = Entry(Config::MixTargetSavePicture);
    if (!save)
    {
        return;
    }
    m_struBasic.bSavePic = save->strValue.contains(QLatin1String("true"));
    const auto path = Entry(Config::MixTargetPicturePath);
    if (!path)
    {
        return;
    }
    m_struBasic.strPicPath = path->strValue;
    const auto mode = Entry(Config::MixTargetLiveViewMode);
    if (!mode)
    {
        return;
    }
    m_struBasic.bDualView = mode->strValue.contains(QLatin1String("1"));
    const auto lists = Entry(Config::MixTargetShowTarget);
    if (!lists)
    {
        return;
    }
    ReadSwitches(lists->strValue, {&m_struBasic.bShowVehicle, &m_struBasic.bShowHuman, &m_struBasic.bShowFace});
}

void CMixTargetSetupWid::InitPropFromXML(Vistrel::CClientConfigManager::ConfigKey key)
{
    _TARGET_ATTR_TYPE_* target = nullptr;
    switch (key)
    {
    case Config::MixTargetFaceAttr:
        target = &m_struFace;
        break;
    case Config::MixTargetHumanAttr:
        target = &m_struHuman;
        break;
    case Config::MixTargetCarAttr:
        target = &m_struCar;
        break;
    case Config::MixTargetTwoWheelAttr:
        target = &m_struTwoWheel;
        break;
    case Config::MixTargetThreeWheelAttr:
        target = &m_struThreeWheel;
        break;
    default:
        return;
    }
    *target = _TARGET_ATTR_TYPE_();
    const auto entry = Entry(key);
    if (!entry)
    {
        return;
    }
    const QStringList pieces = entry->strValue.split(QLatin1Char(','), Qt::KeepEmptyParts);
    std::uint32_t* words[] = {&target->dwReserved, &target->dwPersonAttr, &target->dwVehicleAttr};
    for (int i = 0; i < 3 && i < pieces.size(); ++i)
    {
        *words[i] = Word(pieces.at(i));
    }
}

void CMixTargetSetupWid::SaveBasicXML()
{
    Save(Config::MixTargetSavePicture, m_struBasic.bSavePic ? QStringLiteral("true") : QStringLiteral("false"));
    Save(Config::MixTargetPicturePath, m_struBasic.strPicPath);
    Save(Config::MixTargetLiveViewMode, Flag(m_struBasic.bDualView));
    Save(Config::MixTargetShowTarget, QStringList{Flag(m_struBasic.bShowVehicle), Flag(m_struBasic.bShowHuman),
                                                  Flag(m_struBasic.bShowFace)}
                                          .join(QLatin1Char(',')));
    m_struBasicBackup = m_struBasic;
}

void CMixTargetSetupWid::SavePropToXML()
{
    Save(Config::MixTargetShowAttr, QStringList{Flag(m_bShowFaceProp), Flag(m_bShowHumanProp), Flag(m_bShowCarProp),
                                                Flag(m_bShowTwoWheelProp)}
                                        .join(QLatin1Char(',')));
    Save(Config::MixTargetFaceAttr, Words(m_struFace));
    Save(Config::MixTargetHumanAttr, Words(m_struHuman));
    Save(Config::MixTargetCarAttr, Words(m_struCar));
    Save(Config::MixTargetTwoWheelAttr, Words(m_struTwoWheel));
    Save(Config::MixTargetThreeWheelAttr, Words(m_struThreeWheel));
    m_bShowFacePropBackup = m_bShowFaceProp;
    m_bShowHumanPropBackup = m_bShowHumanProp;
    m_bShowCarPropBackup = m_bShowCarProp;
    m_bShowTwoWheelPropBackup = m_bShowTwoWheelProp;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
}

bool CMixTargetSetupWid::IsBasicChanged() const
{
    const MixTargetBasicSetupStruct& a = m_struBasic;
    const MixTargetBasicSetupStruct& b = m_struBasicBackup;
    return a.bShowHuman != b.bShowHuman || a.bShowVehicle != b.bShowVehicle || a.bShowFace != b.bShowFace ||
           a.bDualView != b.bDualView || a.bSavePic != b.bSavePic || a.strPicPath != b.strPicPath;
}

bool CMixTargetSetupWid::IsPropChanged() const
{
    return !SameWords(m_struFace, m_struFaceBackup) || !SameWords(m_struCar, m_struCarBackup) ||
           !SameWords(m_struHuman, m_struHumanBackup) || !SameWords(m_struTwoWheel, m_struTwoWheelBackup) ||
           m_bShowFaceProp != m_bShowFacePropBackup || m_bShowHumanProp != m_bShowHumanPropBackup ||
           m_bShowCarProp != m_bShowCarPropBackup || m_bShowTwoWheelProp != m_bShowTwoWheelPropBackup;
}

void CMixTargetSetupWid::LoadStore()
{
    InitPropEnable();
    for (const Config::ConfigKey key : {Config::MixTargetFaceAttr, Config::MixTargetHumanAttr, Config::MixTargetCarAttr,
                                        Config::MixTargetTwoWheelAttr, Config::MixTargetThreeWheelAttr})
    {
        InitPropFromXML(key);
    }
    m_struBasicBackup = m_struBasic;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
    m_bShowFacePropBackup = m_bShowFaceProp;
    m_bShowHumanPropBackup = m_bShowHumanProp;
    m_bShowCarPropBackup = m_bShowCarProp;
    m_bShowTwoWheelPropBackup = m_bShowTwoWheelProp;
}

void CMixTargetSetupWid::RevertBasic()
{
    m_struBasic = m_struBasicBackup;
}

void CMixTargetSetupWid::RevertProp()
{
    m_struFace = m_struFaceBackup;
    m_struCar = m_struCarBackup;
    m_struHuman = m_struHumanBackup;
    m_struTwoWheel = m_struTwoWheelBackup;
    m_bShowFaceProp = m_bShowFacePropBackup;
    m_bShowHumanProp = m_bShowHumanPropBackup;
    m_bShowCarProp = m_bShowCarPropBackup;
    m_bShowTwoWheelProp = m_bShowTwoWheelPropBackup;
}

void CMixTargetSetupWid::ApplyDefaultPicPath()
{
    if (!m_struBasic.strPicPath.isEmpty())
    {
        return;
    }
    m_struBasic.strPicPath = OxelGUIToolkit::GetTargetPath() + QStringLiteral("Alarm Data");
    QDir().mkpath(m_struBasic.strPicPath);
    Save(Config::MixTargetPicturePath, m_struBasic.strPicPath);
    m_struBasicBackup.strPicPath = m_struBasic.strPicPath;
}
} // namespace Tessel
