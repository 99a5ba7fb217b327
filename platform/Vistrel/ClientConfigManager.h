#pragma once
// Client configuration of the UI data controller ("Setup.xml"), reached through
// OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance(). Safe from any thread.
//
// The document: a root element with the attribute "Version", one child element per key named by
// GetKeyName, and in each a child "Value" holding the key's text. Elements the manager does not know are
// kept as they are. The values of the cloud-service keys are stored as Base64AndAESEncode under the AES
// pair installed at the time (Tamber::Encrypt); GetClientConfig gives them back in clear.
//
// A missing or malformed file loads as an empty document: every key answers its default and the file is
// left alone until a value is saved. Every save writes the whole document to a temporary file that then
// replaces the old one, so an interrupted save leaves the previous file intact.

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace Vistrel
{
class CClientConfigManager
{
public:
    // Key numbers are what callers pass; a number without a name has no element and is refused.
    using ConfigKey = int;
    enum : int
    {
        ClientLanguage = 0, // interface language index: 0 English, 1 Chinese, further languages above
        VersionType = 1,    // the installation's edition: 0 standard, 1 the edition with its own title
        MiniDumpWithHeap = 2,
        ClientUpdateCheck = 3,
        ClientLanguages = 6,
        SkinName = 7, // default "GreyRedSkin"
        LayoutName = 8,
        WebService = 9, // "true" in any case switches it on
        WebServerPort = 10,
        NetAndJoystickCheck = 32, // "true" in any case switches it on
        QueltOpenSDKAppKey = 51,
        QueltOpenSDKAppSecret = 52,
        QueltOpenSDKAppToken = 53,
        QueltOpenSDKBackupAppKey = 56,
        QueltOpenSDKBackupAppSecret = 57,
        QueltOpenSDKBackupAppToken = 58,
        VehicleORVIXDetectionShow = 60,
        MixedTargetDetAlarmShow = 65,
        MixTargetFaceAttr = 66,
        MixTargetHumanAttr = 67,
        MixTargetCarAttr = 68,
        MixTargetTwoWheelAttr = 69,
        MixTargetThreeWheelAttr = 70,
        MixTargetShowAttr = 71,
        MixTargetSavePicture = 72,
        MixTargetPicturePath = 73,
        MixTargetLiveViewMode = 74,
        MixTargetShowTarget = 75,
        // Device families switched on by the operator ("true" or "false"); off when unset.
        QueltDeviceMgrEnabled = 80,
        TransportDeviceMgrEnabled = 81,
        CalvorDeviceMgrEnabled = 82,
        UpgradeServerMgrEnabled = 83,
    };

    // One key's value as the document holds it (cloud values in clear).
    struct ClientConfigItem
    {
        ConfigKey key = 0;
        QString strValue;
    };

    CClientConfigManager();
    virtual ~CClientConfigManager();
    CClientConfigManager(const CClientConfigManager&) = delete;
    CClientConfigManager& operator=(const CClientConfigManager&) = delete;

    // Journal: "LoadConfigXml" (path).
    // Loads the document and makes path the file later saves write. False, with every key back to its
    // default, when the file is missing or is no such document; the file itself is not touched.
    bool LoadConfigXml(const QString& path);

    // The key's value; the default for a key the document lacks (only the skin has one), else null.
    // Null too for a cloud value that does not decrypt under the installed pair.
    std::shared_ptr<const ClientConfigItem> GetClientConfig(ConfigKey key) const;

    // Stores the value and writes the document at once; true when the file was written. The flag is
    // taken for the callers' sake and changes nothing: every save is written. On a failed write the
    // value in memory stays as it was. Journal: "SaveConfigXml" (key, value) for a named key.
    bool SaveConfigXml(ConfigKey key, const QString& value, bool flag);

    // The element name of the key; empty for a number without a name.
    static QString GetKeyName(ConfigKey key);

    int GetClientLanguage() const;            // key 0 as a decimal number; 0 when unset or no number
    int GetVersionType() const;               // key 1 likewise
    bool IsMiniDumpWithHeap() const;          // key 2, "true" in any case; off when unset
    bool IsEnableNetandJoystickCheck() const; // key 32; off when unset

    // Module switches: the result says whether the module is shown, configured whether the document holds
    // "true" or "false" (any case) for it; without that the result is true and the caller's rule decides.
    bool IsMixedTargetDetAlarmShow(bool& configured) const;   // key 65
    bool IsVehicleORVIXDetectionShow(bool& configured) const; // key 60
    int GetWebServerPort() const;
    // The switch of a device family by its category (100 cloud, 7 transport, 104 alarm panel, 105 upgrade
    // server); false for another category. Setting one saves the document like SaveConfigXml.
    bool IsDeviceMgrEnabled(int category) const;
    bool SetDeviceMgrEnabled(int category, bool enable); // key 10 as a decimal number; 0 when unset or no number

    // The language codes of key 6 ("0,1": decimal codes separated by commas), in their order; entries that
    // are no number are skipped, and an unset key gives an empty list.
    QList<int> GetClientLanguages() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;

public:
    // ---- The modules the control panel and the view menu show, switched by the edit-function dialog.
    enum : int
    {
        HeatMapShow = 24,
        PeopleCountingShow = 25,
        CountingShow = 26,
        RoadTrafficShow = 27,
        FaceDetectionShow = 28,
        VechicalDetectionShow = 29,
        BehaviorAnalyseShow = 30,
        FaceCaptureShow = 31,
        ThermometryMapShow = 34,
        MainViewShow = 35,
        PlaybackShow = 36,
        AccessAndIntercomShow = 37,
        AccessRealtimeControlShow = 38,
        WorkAttendanceShow = 39,
        AlarmHostShow = 40,
        RealtimeAlarmShow = 41,
        AlarmEventShow = 42,
        VideoWallShow = 43,
        EMapShow = 44,
        CalvorNodeShow = 46,
        HumanDetectionShow = 59,
        AlarmFaceContrastShow = 61,
        AlarmHumanSnapShow = 62,
        WaitInLineDetectionShow = 64,
        FaceCheckInShow = 76,
        FaceHighFrequencyAlarmShow = 77,
    };
    // Each reads its key above as IsMixedTargetDetAlarmShow reads key 65.
    bool IsMainViewShow(bool& configured) const;
    bool IsPlaybackShow(bool& configured) const;
    bool IsAccessAndIntercomShow(bool& configured) const;
    bool IsAccessRealtimeControlShow(bool& configured) const;
    bool IsWorkAttendanceShow(bool& configured) const;
    bool IsAlarmHostShow(bool& configured) const;
    bool IsCalvorNodeShow(bool& configured) const;
    bool IsRealtimeAlarmShow(bool& configured) const;
    bool IsAlarmEventShow(bool& configured) const;
    bool IsVideoWallShow(bool& configured) const;
    bool IsEMapShow(bool& configured) const;
    bool IsFaceDetectionShow(bool& configured) const;
    bool IsBehaviorAnalyseShow(bool& configured) const;
    bool IsVechicalDetectionShow(bool& configured) const;
    bool IsHumanDetectionshow(bool& configured) const;
    bool IsCountingShow(bool& configured) const;
    bool IsHeatMapShow(bool& configured) const;
    bool IsPeopleCountingShow(bool& configured) const;
    bool IsRoadTrafficShow(bool& configured) const;
    bool IsFaceCaptureShow(bool& configured) const;
    bool IsThermometryMapShow(bool& configured) const;
    bool IsAlarmFaceContrastShow(bool& configured) const;
    bool IsAlarmHumanSnapShow(bool& configured) const;
    bool IsWaitInLineDetectionShow(bool& configured) const;
    bool IsFaceCheckInShow(bool& configured) const;
    bool IsFaceHighFrequencyAlarmShow(bool& configured) const;

private:
    bool IsModuleShow(ConfigKey key, bool& configured) const;
};
} // namespace Vistrel
