#include <Vistrel/ClientConfigManager.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Log.h>
#include <Tamber/XmlUtil.h>

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>
#include <QtXml/QDomDocument>

namespace Vistrel
{
namespace
{
const char* const kLogCategory = "Vistrel";
const char* const kRootName = "ClientConfig";
const char* const kVersionAttribute = "Version";
const char* const kValueName = "Value";
const char* const kDefaultSkin = "GreyRedSkin";

const QMap<int, QString>& KeyNames()
{
    static const QMap<int, QString> names{
        {CClientConfigManager::ClientLanguage, "ClientLanguage"},
        {CClientConfigManager::VersionType, "VersionType"},
        {CClientConfigManager::MiniDumpWithHeap, "MiniDumpWithHeap"},
        {CClientConfigManager::ClientUpdateCheck, "ClientUpdateCheck"},
        {CClientConfigManager::ClientLanguages, "ClientLanguages"},
        {CClientConfigManager::SkinName, "SkinName"},
        {CClientConfigManager::LayoutName, "LayoutName"},
        {CClientConfigManager::WebService, "WebService"},
        {CClientConfigManager::WebServerPort, "WebServerPort"},
        {CClientConfigManager::NetAndJoystickCheck, "NetAndJoystickCheck"},
        {CClientConfigManager::QueltOpenSDKAppKey, "QueltOpenSDKAppKey"},
        {CClientConfigManager::QueltOpenSDKAppSecret, "QueltOpenSDKAppSecret"},
        {CClientConfigManager::QueltOpenSDKAppToken, "QueltOpenSDKAppToken"},
        {CClientConfigManager::QueltOpenSDKBackupAppKey, "QueltOpenSDKBackupAppKey"},
        {CClientConfigManager::QueltOpenSDKBackupAppSecret, "QueltOpenSDKBackupAppSecret"},
        {CClientConfigManager::QueltOpenSDKBackupAppToken, "QueltOpenSDKBackupAppToken"},
        {CClientConfigManager::VehicleORVIXDetectionShow, "VehicleORVIXDetectionShow"},
        {CClientConfigManager::MixedTargetDetAlarmShow, "MixedTargetDetAlarmShow"},
        {CClientConfigManager::MixTargetFaceAttr, "MixTargetFaceAttr"},
        {CClientConfigManager::MixTargetHumanAttr, "MixTargetHumanAttr"},
        {CClientConfigManager::MixTargetCarAttr, "MixTargetCarAttr"},
        {CClientConfigManager::MixTargetTwoWheelAttr, "MixTargetTwoWheelAttr"},
        {CClientConfigManager::MixTargetThreeWheelAttr, "MixTargetThreeWheelAttr"},
        {CClientConfigManager::MixTargetShowAttr, "MixTargetShowAttr"},
        {CClientConfigManager::MixTargetSavePicture, "MixTargetSavePicture"},
        {CClientConfigManager::MixTargetPicturePath, "MixTargetPicturePath"},
        {CClientConfigManager::MixTargetLiveViewMode, "MixTargetLiveViewMode"},
        {CClientConfigManager::MixTargetShowTarget, "MixTargetShowTarget"},
        {CClientConfigManager::QueltDeviceMgrEnabled, "QueltDeviceMgrEnabled"},
        {CClientConfigManager::TransportDeviceMgrEnabled, "TransportDeviceMgrEnabled"},
        {CClientConfigManager::CalvorDeviceMgrEnabled, "CalvorDeviceMgrEnabled"},
        {CClientConfigManager::UpgradeServerMgrEnabled, "UpgradeServerMgrEnabled"},
    };
    return names;
}

bool IsEncryptedKey(int key)
{
    switch (key)
    {
    case CClientConfigManager::QueltOpenSDKAppKey:
    case CClientConfigManager::QueltOpenSDKAppSecret:
    case CClientConfigManager::QueltOpenSDKAppToken:
    case CClientConfigManager::QueltOpenSDKBackupAppKey:
    case CClientConfigManager::QueltOpenSDKBackupAppSecret:
    case CClientConfigManager::QueltOpenSDKBackupAppToken:
        return true;
    default:
        return false;
    }
}

int NumberOf(const std::shared_ptr<const CClientConfigManager::ClientConfigItem>& item)
{
    if (!item)
    {
        return 0;
    }
    bool ok = false;
    const int value = item->strValue.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// 1 "true", 0 "false" (any case), -1 anything else or no entry.
int SwitchOf(const std::shared_ptr<const CClientConfigManager::ClientConfigItem>& item)
{
    if (!item)
    {
        return -1;
    }
    if (item->strValue.compare("true", Qt::CaseInsensitive) == 0)
    {
        return 1;
    }
    if (item->strValue.compare("false", Qt::CaseInsensitive) == 0)
    {
        return 0;
    }
    return -1;
}
// The module switches of the control panel.
const QMap<int, QString>& ModuleKeyNames()
{
    static const QMap<int, QString> names{
        {CClientConfigManager::HeatMapShow, "HeatMapShow"},
        {CClientConfigManager::PeopleCountingShow, "PeopleCountingShow"},
        {CClientConfigManager::CountingShow, "CountingShow"},
        {CClientConfigManager::RoadTrafficShow, "RoadTrafficShow"},
        {CClientConfigManager::FaceDetectionShow, "FaceDetectionShow"},
        {CClientConfigManager::VechicalDetectionShow, "VechicalDetectionShow"},
        {CClientConfigManager::BehaviorAnalyseShow, "BehaviorAnalyseShow"},
        {CClientConfigManager::FaceCaptureShow, "FaceCaptureShow"},
        {CClientConfigManager::ThermometryMapShow, "ThermometryMapShow"},
        {CClientConfigManager::MainViewShow, "MainViewShow"},
        {CClientConfigManager::PlaybackShow, "PlaybackShow"},
        {CClientConfigManager::AccessAndIntercomShow, "AccessAndIntercomShow"},
        {CClientConfigManager::AccessRealtimeControlShow, "AccessRealtimeControlShow"},
        {CClientConfigManager::WorkAttendanceShow, "WorkAttendanceShow"},
        {CClientConfigManager::AlarmHostShow, "AlarmHostShow"},
        {CClientConfigManager::RealtimeAlarmShow, "RealtimeAlarmShow"},
        {CClientConfigManager::AlarmEventShow, "AlarmEventShow"},
        {CClientConfigManager::VideoWallShow, "VideoWallShow"},
        {CClientConfigManager::EMapShow, "EMapShow"},
        {CClientConfigManager::CalvorNodeShow, "CalvorNodeShow"},
        {CClientConfigManager::HumanDetectionShow, "HumanDetectionShow"},
        {CClientConfigManager::AlarmFaceContrastShow, "AlarmFaceContrastShow"},
        {CClientConfigManager::AlarmHumanSnapShow, "AlarmHumanSnapShow"},
        {CClientConfigManager::WaitInLineDetectionShow, "WaitInLineDetectionShow"},
        {CClientConfigManager::FaceCheckInShow, "FaceCheckInShow"},
        {CClientConfigManager::FaceHighFrequencyAlarmShow, "FaceHighFrequencyAlarmShow"},
    };
    return names;
}
} // namespace

struct CClientConfigManager::Impl
{
    mutable QMutex mutex;
    QDomDocument document; // no root while nothing was loaded or saved
    QString path;

    QString SavePath() const { return path.isEmpty() ? OxelGUIToolkit::GetTargetPathFile("Setup.xml") : path; }
};

CClientConfigManager::CClientConfigManager() : m_pImpl(std::make_unique<Impl>()) {}

CClientConfigManager::~CClientConfigManager() = default;

bool CClientConfigManager::LoadConfigXml(const QString& path)
{
    Journal::Record("LoadConfigXml", path.toStdString());
    QMutexLocker lock(&m_pImpl->mutex);
    m_pImpl->path = path;
    m_pImpl->document = QDomDocument();
    const std::string pathText = OxelGUIToolkit::ConvertFromUnicode(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        TLOG_WARN(kLogCategory, "Client configuration %s not readable, defaults in use", pathText.c_str());
        return false;
    }
    const QByteArray text = file.readAll();
    if (!Tamber::XmlUtil::IsDepthWithin(text.constData(), text.size()))
    {
        TLOG_ERROR(kLogCategory, "Client configuration %s nested deeper than %d levels, defaults in use",
                   pathText.c_str(), Tamber::XmlUtil::kMaxDepth);
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(text, &message, &line) || document.documentElement().isNull())
    {
        TLOG_ERROR(kLogCategory, "Client configuration %s malformed at line %d (%s), defaults in use", pathText.c_str(),
                   line, message.toUtf8().constData());
        return false;
    }
    m_pImpl->document = document;
    return true;
}

std::shared_ptr<const CClientConfigManager::ClientConfigItem> CClientConfigManager::GetClientConfig(ConfigKey key) const
{
    const QString name = GetKeyName(key);
    if (name.isEmpty())
    {
        return nullptr;
    }
    QString stored;
    {
        QMutexLocker lock(&m_pImpl->mutex);
        const QDomElement value =
            m_pImpl->document.documentElement().firstChildElement(name).firstChildElement(kValueName);
        if (value.isNull())
        {
            if (key == SkinName)
            {
                return std::make_shared<const ClientConfigItem>(ClientConfigItem{key, kDefaultSkin});
            }
            return nullptr;
        }
        stored = value.text();
    }
    if (IsEncryptedKey(key) && !stored.isEmpty())
    {
        std::string plain;
        if (!Tamber::Encrypt::AESBase64Decode(plain, stored.toStdString()))
        {
            TLOG_WARN(kLogCategory, "Client configuration value %s does not decrypt", name.toUtf8().constData());
            return nullptr;
        }
        stored = QString::fromUtf8(plain.data(), static_cast<int>(plain.size()));
    }
    return std::make_shared<const ClientConfigItem>(ClientConfigItem{key, stored});
}

bool CClientConfigManager::SaveConfigXml(ConfigKey key, const QString& value, bool /*flag*/)
{
    const QString name = GetKeyName(key);
    if (name.isEmpty())
    {
        TLOG_WARN(kLogCategory, "Client configuration key %d has no name, not saved", key);
        return false;
    }
    // Cloud values are secrets: their journal entry carries the key alone.
    Journal::Record("SaveConfigXml", key, IsEncryptedKey(key) ? std::string() : value.toStdString());
    QString text = value;
    if (IsEncryptedKey(key) && !value.isEmpty())
    {
        std::string encoded;
        if (!Tamber::Encrypt::Base64AndAESEncode(encoded, value.toUtf8().toStdString()))
        {
            TLOG_ERROR(kLogCategory, "Client configuration value %s not encrypted, not saved",
                       name.toUtf8().constData());
            return false;
        }
        text = QString::fromStdString(encoded);
    }

    QMutexLocker lock(&m_pImpl->mutex);
    // The change goes into a copy that replaces the document only once it is on disk.
    QDomDocument document = m_pImpl->document.cloneNode(true).toDocument();
    QDomElement root = document.documentElement();
    if (root.isNull())
    {
        document = QDomDocument();
        document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
        root = document.createElement(kRootName);
        root.setAttribute(kVersionAttribute, QString());
        document.appendChild(root);
    }
    QDomElement element = root.firstChildElement(name);
    if (element.isNull())
    {
        element = document.createElement(name);
        root.appendChild(element);
    }
    QDomElement valueElement = element.firstChildElement(kValueName);
    if (valueElement.isNull())
    {
        valueElement = document.createElement(kValueName);
        element.appendChild(valueElement);
    }
    while (valueElement.hasChildNodes())
    {
        valueElement.removeChild(valueElement.firstChild());
    }
    valueElement.appendChild(document.createTextNode(text));

    const QString path = m_pImpl->SavePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toByteArray(4)) < 0 || !file.commit())
    {
        TLOG_ERROR(kLogCategory, "Client configuration %s not written: %s",
                   OxelGUIToolkit::ConvertFromUnicode(path).c_str(), file.errorString().toUtf8().constData());
        return false;
    }
    m_pImpl->document = document;
    m_pImpl->path = path;
    return true;
}

QString CClientConfigManager::GetKeyName(ConfigKey key)
{
    const QString name = KeyNames().value(key);
    return name.isEmpty() ? ModuleKeyNames().value(key) : name;
}

int CClientConfigManager::GetClientLanguage() const
{
    return NumberOf(GetClientConfig(ClientLanguage));
}

int CClientConfigManager::GetVersionType() const
{
    return NumberOf(GetClientConfig(VersionType));
}

bool CClientConfigManager::IsMiniDumpWithHeap() const
{
    return SwitchOf(GetClientConfig(MiniDumpWithHeap)) == 1;
}

bool CClientConfigManager::IsEnableNetandJoystickCheck() const
{
    return SwitchOf(GetClientConfig(NetAndJoystickCheck)) == 1;
}

bool CClientConfigManager::IsMixedTargetDetAlarmShow(bool& configured) const
{
    return IsModuleShow(MixedTargetDetAlarmShow, configured);
}

bool CClientConfigManager::IsVehicleORVIXDetectionShow(bool& configured) const
{
    return IsModuleShow(VehicleORVIXDetectionShow, configured);
}

namespace
{
int DeviceMgrKey(int category)
{
    switch (category)
    {
    case 100:
        return CClientConfigManager::QueltDeviceMgrEnabled;
    case 7:
        return CClientConfigManager::TransportDeviceMgrEnabled;
    case 104:
        return CClientConfigManager::CalvorDeviceMgrEnabled;
    case 105:
        return CClientConfigManager::UpgradeServerMgrEnabled;
    default:
        return -1;
    }
}
} // namespace

bool CClientConfigManager::IsDeviceMgrEnabled(int category) const
{
    const int key = DeviceMgrKey(category);
    return key >= 0 && SwitchOf(GetClientConfig(key)) == 1;
}

bool CClientConfigManager::SetDeviceMgrEnabled(int category, bool enable)
{
    const int key = DeviceMgrKey(category);
    return key >= 0 && SaveConfigXml(key, enable ? QStringLiteral("true") : QStringLiteral("false"), true);
}

int CClientConfigManager::GetWebServerPort() const
{
    return NumberOf(GetClientConfig(WebServerPort));
}

QList<int> CClientConfigManager::GetClientLanguages() const
{
    QList<int> codes;
    const std::shared_ptr<const ClientConfigItem> item = GetClientConfig(ClientLanguages);
    if (item == nullptr)
    {
        return codes;
    }
    for (const QString& entry : item->strValue.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        bool number = false;
        const int code = entry.trimmed().toInt(&number);
        if (number)
        {
            codes.append(code);
        }
    }
    return codes;
}
// ---- Module switches

bool CClientConfigManager::IsModuleShow(ConfigKey key, bool& configured) const
{
    // A switch never written shows its module: the caller's device-kind rule decides then.
    const int state = SwitchOf(GetClientConfig(key));
    configured = state >= 0;
    return state != 0;
}

bool CClientConfigManager::IsMainViewShow(bool& configured) const
{
    return IsModuleShow(MainViewShow, configured);
}

bool CClientConfigManager::IsPlaybackShow(bool& configured) const
{
    return IsModuleShow(PlaybackShow, configured);
}

bool CClientConfigManager::IsAccessAndIntercomShow(bool& configured) const
{
    return IsModuleShow(AccessAndIntercomShow, configured);
}

bool CClientConfigManager::IsAccessRealtimeControlShow(bool& configured) const
{
    return IsModuleShow(AccessRealtimeControlShow, configured);
}

bool CClientConfigManager::IsWorkAttendanceShow(bool& configured) const
{
    return IsModuleShow(WorkAttendanceShow, configured);
}

bool CClientConfigManager::IsAlarmHostShow(bool& configured) const
{
    return IsModuleShow(AlarmHostShow, configured);
}

bool CClientConfigManager::IsCalvorNodeShow(bool& configured) const
{
    return IsModuleShow(CalvorNodeShow, configured);
}

bool CClientConfigManager::IsRealtimeAlarmShow(bool& configured) const
{
    return IsModuleShow(RealtimeAlarmShow, configured);
}

bool CClientConfigManager::IsAlarmEventShow(bool& configured) const
{
    return IsModuleShow(AlarmEventShow, configured);
}

bool CClientConfigManager::IsVideoWallShow(bool& configured) const
{
    return IsModuleShow(VideoWallShow, configured);
}

bool CClientConfigManager::IsEMapShow(bool& configured) const
{
    return IsModuleShow(EMapShow, configured);
}

bool CClientConfigManager::IsFaceDetectionShow(bool& configured) const
{
    return IsModuleShow(FaceDetectionShow, configured);
}

bool CClientConfigManager::IsBehaviorAnalyseShow(bool& configured) const
{
    return IsModuleShow(BehaviorAnalyseShow, configured);
}

bool CClientConfigManager::IsVechicalDetectionShow(bool& configured) const
{
    return IsModuleShow(VechicalDetectionShow, configured);
}

bool CClientConfigManager::IsHumanDetectionshow(bool& configured) const
{
    return IsModuleShow(HumanDetectionShow, configured);
}

bool CClientConfigManager::IsCountingShow(bool& configured) const
{
    return IsModuleShow(CountingShow, configured);
}

bool CClientConfigManager::IsHeatMapShow(bool& configured) const
{
    return IsModuleShow(HeatMapShow, configured);
}

bool CClientConfigManager::IsPeopleCountingShow(bool& configured) const
{
    return IsModuleShow(PeopleCountingShow, configured);
}

bool CClientConfigManager::IsRoadTrafficShow(bool& configured) const
{
    return IsModuleShow(RoadTrafficShow, configured);
}

bool CClientConfigManager::IsFaceCaptureShow(bool& configured) const
{
    return IsModuleShow(FaceCaptureShow, configured);
}

bool CClientConfigManager::IsThermometryMapShow(bool& configured) const
{
    return IsModuleShow(ThermometryMapShow, configured);
}

bool CClientConfigManager::IsAlarmFaceContrastShow(bool& configured) const
{
    return IsModuleShow(AlarmFaceContrastShow, configured);
}

bool CClientConfigManager::IsAlarmHumanSnapShow(bool& configured) const
{
    return IsModuleShow(AlarmHumanSnapShow, configured);
}

bool CClientConfigManager::IsWaitInLineDetectionShow(bool& configured) const
{
    return IsModuleShow(WaitInLineDetectionShow, configured);
}

bool CClientConfigManager::IsFaceCheckInShow(bool& configured) const
{
    return IsModuleShow(FaceCheckInShow, configured);
}

bool CClientConfigManager::IsFaceHighFrequencyAlarmShow(bool& configured) const
{
    return IsModuleShow(FaceHighFrequencyAlarmShow, configured);
}
} // namespace Vistrel
