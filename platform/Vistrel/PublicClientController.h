#pragma once
// Facade of the UI data controller, reached through OxelGUIToolkit::CObjectSingleton<CPublicClientController>;
// callers that find none skip their call. It dispatches to small parts of its own: the rights checks
// (CControllerRights), the log rows (CControllerLogs), the look-ups with their copies (CControllerLookups), the
// error texts (CErrorTable) and the support flags (CSupportFlags). It reaches the logic layer only through the
// delegates and managers it is handed.
//
// Life: SetAlarmListener (the system's listener at the alarm centre, given by whoever makes the controller),
// InitController (system manager, local data, alarm centre, group manager delegates), InitAlarmListener
// (maker-device manager, stream-server delegate, transport, cloud, alarm-panel and upgrade-server managers; any may
// be null), StartListenAlarm, UninitAlarmListener, UninitController. Once UninitAlarmListener has returned no alarm
// signal comes, queued ones included.
//
// Call journal: "CheckRight" (right, object ID, way), "WriteLog" (log type, object ID), "SetImportProcess"
// (state); the life calls by name ("InitAlarmListener" with 1/0 for each manager given), "InitRemoteConfig"
// (value), "UninitRemoteConfig"; never a password or key.

#include <Vistrel/ControllerLiveView.h>
#include <Vistrel/OrganizationManager.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/Common/UserID.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Local/LocalLogDefine.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/System/ToolbarStruct.h>

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <atomic>
#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

class QRect;
class QWidget;
class CAttendanceManager;
class COrgnizationExManager;
class CPersonelManager;
class CCardManager;

namespace tessel
{
class IAbstractCalvorDeviceManager;
class IAbstractDevice;
class IAbstractNorvDeviceManager;
class IAbstractQueltManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IAlarmInput;
class IAlarmListener;
class ICamera;
class IGroupManager;
class ILocalDataManager;
class IRegion;
class ISMSManager;
class ISystemManager;
struct AlarmInputStruct;
struct CameraStruct;
struct ChannelControllerStruct;
struct DoorStruct;
struct GroupStruct;
struct PictureFileStruct;
struct RegionStruct;
using StrGUID = std::string;
} // namespace tessel

namespace Vistrel
{
class CClientAlarmEventPool;
class CControllerDeviceWatch;
class CControllerLogs;
class CControllerLookups;
class CControllerRemovalWatch;
class CControllerRights;
class CControllerToolbarWatch;
class CSupportFlags;
class CLogicModel;
class CICalvorDeviceMgrModel;
class CINorvDeviceManagerModel;
class CIQueltAccountMgrModel;
class CITransportThirdPartyDeviceMgrModel;
class CStreamMediaServerMgrModel;
class CControllerShell;
class CControllerGuides;
class INorvDeviceManagerPluginAPI;
class IEmapInfo;
} // namespace Vistrel

class CPublicClientController : public QObject
{
    Q_OBJECT

public:
    using LogType = tessel::OperationLogStruct::LogType;

    // A camera whose channel type is this is a device's zero channel (the picture of all its channels in one).
    static constexpr int kZeroChannelType = 3;
    // The rows of the configuration logs, whose calls name no type.
    static constexpr int kRecordConfigLogType = 601;
    static constexpr int kEventConfigLogType = 610;

    explicit CPublicClientController(QObject* parent = nullptr);
    ~CPublicClientController() override;

    // ---- Life
    // The listener registered at the alarm centre by StartListenAlarm and unregistered by UninitAlarmListener; it
    // reads the centre's records and hands them to PostAlarmEvent and PostAlarmUrl. One given while registered
    // takes the registered one's place.
    void SetAlarmListener(std::shared_ptr<tessel::IAlarmListener> listener);
    // From the alarm listener, on any thread: delivered on the GUI thread while listening.
    void PostAlarmEvent(std::shared_ptr<Vistrel::CClientAlarmEventPool> pool);
    // The display texts of alarm types are the client's: it gives their source at start-up, and the events
    // published carry the text of their type as alarm name. Without a source the names are empty.
    void SetAlarmNameSource(std::function<QString(tessel::Alarm::AlarmType)> source);
    // Safe from any thread.
    QString GetAlarmTypeName(tessel::Alarm::AlarmType type) const;
    void PostAlarmUrl(unsigned int alarmID, unsigned int pulseNo, const std::string& channelGUID,
                      const std::string& url, long time, unsigned int urlType);
    void InitController(tessel::ISystemManager* systemManager, tessel::ILocalDataManager* localData,
                        tessel::IAlarmCenter* alarmCenter, tessel::IGroupManager* groupManager);
    void InitAlarmListener(tessel::IAbstractNorvDeviceManager* norv, tessel::ISMSManager* streamServer,
                           tessel::IAbstractTransportThirdPartyDeviceManager* transport,
                           tessel::IAbstractQueltManager* quelt, tessel::IAbstractCalvorDeviceManager* calvor,
                           tessel::IAbstractUpgradeServerManager* upgradeServer);
    void StartListenAlarm();
    // The last call before the plug-ins unload: SignalAboutToUnintPlugin first, then the managers are let go.
    void UninitAlarmListener();
    void UninitController();

    // ---- Rights: true when the logged-in user holds the right; way 1 tells the operator of a refusal.
    bool CheckOtherOperRight(int right, QWidget* parent, Vistrel::ShowNoPrivilegeWay way);
    bool CheckCameraOperRight(int right, unsigned int cameraID, const std::string& cameraName, QWidget* parent,
                              Vistrel::ShowNoPrivilegeWay way);
    // Sub-permission `number` of the access-controller (412) or alarm-host (420) right.
    bool CheckAcsOperRight(int right, int number, QWidget* parent, Vistrel::ShowNoPrivilegeWay way);
    bool CheckAlarmHostOperRight(int right, int number, QWidget* parent, Vistrel::ShowNoPrivilegeWay way);
    bool CheckServerOperRight(int right, const std::string& pluginID, const std::string& deviceGUID,
                              tessel::Device::DeviceCategory category, const std::string& name, QWidget* parent,
                              Vistrel::ShowNoPrivilegeWay way);
    bool CheckServerOperRight(int right, const std::string& pluginID, unsigned int deviceID,
                              tessel::Device::DeviceCategory category, const std::string& name, QWidget* parent,
                              Vistrel::ShowNoPrivilegeWay way);

    // ---- Logs: one row each, written by the log writer later.
    void WriteSystemLog(int type);
    void WriteOtherLog(LogType type);
    // An account change; the user's name is the row's detail.
    void WriteUserManageLog(LogType type, const std::string& userName);
    void WriteLiveViewLog(LogType type, const tessel::CameraStruct& camera);
    void WritePlaybackLog(LogType type, const tessel::CameraStruct& camera);
    void WriteSnapshotLog(LogType type, const tessel::CameraStruct& camera, const QString& picturePath);
    // Both also index the file in the local file index (once per path) and put its ID into the row.
    void WriteVideoLog(LogType type, std::time_t time, const tessel::CameraStruct& camera, const QString& videoPath,
                       const QString& picturePath, std::time_t begin, std::time_t end);
    void WriteGroupCycleLog(LogType type, const std::string& groupName, unsigned int groupID);
    void WriteServerOperLog(LogType type, const std::string& deviceName, tessel::Device::DeviceCategory category);
    void WriteAccessControllerOperateLog(LogType type, const std::string& deviceName, const std::string& objectName,
                                         tessel::LocalLog::ElementType elementType, const std::string& detail);
    void WriteGroupManageLog(LogType type, const tessel::GroupStruct& group);
    void WriteEncodeCameraManageLog(LogType type, const tessel::CameraStruct& camera);
    void WriteAlarmInputManageLog(LogType type, const tessel::AlarmInputStruct& input);
    void WriteRegionManageLog(LogType type, const tessel::RegionStruct& region);
    void WriteDoorManageLog(LogType type, const tessel::DoorStruct& door);
    void WriteChannelControllerManageLog(LogType type, const tessel::ChannelControllerStruct& controller);
    // A stream media server added (8), changed (9) or removed (10); the row names the server by its nick name only.
    void WriteStreamMediaServerManageLog(LogType type, const std::string& nickName);
    void WriteRecordConfigLog(const tessel::CameraStruct& camera);
    void WriteCameraEventConfigLog(const tessel::CameraStruct& camera);
    void WriteAlarmInputEventConfigLog(const tessel::AlarmInputStruct& input);
    void WriteRegionEventConfigLog(const tessel::RegionStruct& region);
    void WriteServerExceptionEventConfigLog(const std::string& deviceName, tessel::Device::DeviceCategory category);

    // ---- Errors
    // The calling thread's last error (Tamber::Error) as text.
    QString GetErrorInfo() const;
    QString GetErrorInfoByCode(int module, int code) const;
    QString GetErrorMessageByCode(int module, int code) const;

    // ---- Look-ups: safe from any thread; the object stays valid until its maker reports it gone (then the
    // look-up answers null), and at least until the current GUI-thread event has ended.
    tessel::ICamera* GetICameraByID(unsigned int cameraID);
    // The camera bound to the channel of that GUID under that plug-in; null when none is.
    tessel::ICamera* GetICameraByGuid(const std::string& channelGUID, const std::string& pluginID);
    tessel::ICamera* GetICameraByDeviceAndChannelNo(const std::string& deviceGUID,
                                                    tessel::Device::DeviceCategory category, int channelNo);
    tessel::IAlarmInput* GetIAlarmInputByID(unsigned int alarmInputID);
    tessel::IRegion* GetIRegionInputByID(unsigned int regionID);
    tessel::IRegion* GetIRegionByDeviceAndRegionNo(const std::string& deviceGUID,
                                                   tessel::Device::DeviceCategory category, unsigned int regionNo);
    tessel::IAbstractDevice* GetIDeviceByGUID(const std::string& deviceGUID);
    tessel::IAbstractDevice* GetIDeviceByID(unsigned int deviceID, tessel::Device::DeviceCategory category);
    tessel::IAbstractNorvDeviceManager* GetNorvDeviceManager() const;
    // -1 (full linkage) for every alarm type until the event pages give the event numbers; -2 no linkage.
    int AlarmTypeToEventType(tessel::Alarm::AlarmType type) const;
    bool IsZeroChannel(const tessel::ICamera* camera) const;
    // The shared models over the group manager, made on first use on the GUI thread; null without a group
    // manager. They go at UninitController.
    Vistrel::CLogicModel* GetEncodeGroupMgrModel();
    Vistrel::CLogicModel* GetAlarmInputGroupMgrModel();
    Vistrel::CLogicModel* GetRegionGroupMgrModel();
    // The groups with their access-control doors, the door ID under role 824; made and dropped as the three above.
    Vistrel::CLogicModel* GetDoorGroupMgrModel();
    // The alarm panels of the alarm-panel manager; null without one. It goes at UninitAlarmListener.
    Vistrel::CICalvorDeviceMgrModel* GetCalvorModel() const { return m_pCalvorModel.get(); }
    // The device models of the transport, maker-device and cloud managers of InitAlarmListener, made on first use
    // on the GUI thread; null without that manager. They go at UninitAlarmListener. GetIDeviceByID answers
    // transport (7) and cloud (100) devices from the first and the last, once made, on the GUI thread.
    Vistrel::CITransportThirdPartyDeviceMgrModel* GetThirdPartyMgrModel();
    Vistrel::CINorvDeviceManagerModel* GetNorvDeviceMgrModel();
    Vistrel::CIQueltAccountMgrModel* GetQueltAccountMgrModel();
    // The stream media servers of the server manager of InitAlarmListener, one row each with the server ID in role
    // 752, following the manager; made on first use on the GUI thread, null without a manager. It goes with the
    // device models.
    Vistrel::CStreamMediaServerMgrModel* GetStreamMediaServerMgrModel();

    // ---- Settings and flags
    // The display scale of the system settings; -1 without them.
    int GetPlayWindowScaleType() const;
    // Emits SignalPlayWindowScaleType(type) and SignalScaleTypeChanged().
    void SetPlayWindowScaleTypeFromOptImage(int type);
    bool IsEnablePreviewAfterWindowMinimized() const;
    // The client setting that stops the streams of play windows a division hides; false without the settings.
    bool IsEnableDisconnectMultiStreams() const;
    // The client setting that lets play windows show their tool bars; false without the system settings.
    bool IsShowPlayWindowToolbar() const;
    // True when no SMTP server, sender or recipient is set (or there are no e-mail settings).
    bool CheckEmailConfigEmpty() const;
    // Emits SignalSelfAlarmSoundChanged().
    void AlarmSoundChanged();
    bool IsSupportEncodeDevice() const;
    bool IsSupportAlarmHost() const;
    bool IsSupportAccessControl() const;
    // Channel controllers come with the maker's access-control devices.
    bool IsSupportChannelController() const;
    // These four: the family's manager is there and the operator switched the family on (SetEnableDeviceMgr).
    bool IsSupportCalvor() const;
    bool IsSupportTransportThirdPartyDevice() const;
    bool IsSupportQuelt() const;
    bool IsSupportUpgradeServer() const;
    bool IsSupportStreamMediaServer() const;
    void GetSupportDeviceTypeList(std::list<tessel::Device::DeviceCategory>& types) const;
    // The number SignalACSDataChanged announced last (0 before the first), for a module made afterwards.
    int GetACSDeviceCount() const { return m_iACSDeviceCount; }
    // Switches a device family (100 cloud, 7 transport, 104 alarm panel, 105 upgrade server) on or off in the
    // client configuration, so that it holds after a restart; false for another category or a failed save.
    // Emits SignalSupportDeviceTypeUpdated() on success. Journal: "SetEnableDeviceMgr" (category, 1/0).
    bool SetEnableDeviceMgr(tessel::Device::DeviceCategory category, bool enable);

    // ---- Other calls
    // Emits SignalShowEmailConfig(parent); the main window shows the settings.
    void ShowEMailConfigWindow(QWidget* parent);
    void SetImportProcess(int state);
    int GetImportProcess() const { return m_iImportProcess; }
    // The page and node the next remote configuration opens at. Journal: "SetRemoteLocateToNode" (page, node).
    void SetRemoteLocateToNode(int page, int node);
    void SetRemoteDisplayMode(int mode, int pages, bool readOnly);
    // The device's basic record in a modal message; false for an unknown device.
    // Journal: "ShowRemoteConfig" (GUID, channel number, 1/0, 1/0).
    bool ShowRemoteConfig(const std::string& deviceGUID, QWidget* parent, int channelNo, bool bReserved1,
                          bool bReserved2);
    // The cloud configuration of a cloud channel, in a modal message. Journal: "ShowQueltRemoteConfig" (ID).
    bool ShowQueltRemoteConfig(int queltChannelID, QWidget* parent);
    // The login of the device; -1 for a device that is not logged in, keeps no record, or null.
    int GetUserIDByDevice(const tessel::IAbstractDevice* device) const;
    bool ShowRemoteConfig(int loginID, const QString& userName, QWidget* parent);

    // ---- Landed calls
    // The display name of the cloud service.
    QString GetQueltTrans() const;

    // Safe from any thread; emits SignalSendDevicOfflineAlarm on the calling thread. Journal:
    // "SendDeviceOfflineAlarm" (login ID, alarm type),
    // "StopVoiceTalkByUserID" (login ID, 1/0).
    void SendDeviceOfflineAlarm(long userID, int alarmType);
    void StopVoiceTalkByUserID(long userID, bool stopAll);

    // Journal: "SetHasVideoIntercomPlugin" (1/0).
    void SetHasVideoIntercomPlugin(bool has);
    // The loaded maker-device manager plug-in's API, or null. The plug-in sets it while loaded (null to end);
    // it outlives any facade.
    Vistrel::INorvDeviceManagerPluginAPI* GetNorvDeviceManagerPluginAPI() const;
    static void SetNorvDeviceManagerPluginAPI(Vistrel::INorvDeviceManagerPluginAPI* api);
    bool HasVideoIntercomPlugin() const { return m_bHasVideoIntercomPlugin; }

    // The organisation data; lives as long as the controller.
    COrganizationManager* GetOrganizationManager() { return &m_organizationManager; }

signals:
    // On the GUI thread; the pool object lives until the emission returns.
    void SignalClientAlarmEvent(QObject* pool);
    void SignalClientAlarmEventUrl(unsigned int alarmID, unsigned int pulseNo, const tessel::StrGUID& channelGUID,
                                   const QString& url, time_t time, unsigned int urlType);
    void SignalSupportDeviceTypeUpdated();
    // The number of access-control devices, whenever it changes.
    void SignalACSDataChanged(const int count);
    void SignalEnableAutoPopupAlarmImage(bool enable);
    void SignalShowAlarmVideoOnTvWall(unsigned int cameraID, tessel::Alarm::AlarmType type);
    void SignalAlarmCameraTreeSelection(unsigned int cameraID);
    void SignalSelfAlarmSoundChanged();
    void SignalScaleTypeChanged();
    void SignalEnableSyncEvent();
    void SignalDisableSyncEvent();
    void SignalShowAlarmPicture(const tessel::StrGUID& storageServerGUID, std::string url);
    void SignalShowFrame(std::string frameID, std::string pluginID, std::string param1, std::string param2,
                         unsigned int value, const bool show);
    void SignalShowEmailConfig(QWidget* parent);
    void SignalCheckDeviceTime(QWidget* parent);
    void SignalDeleteAcsGroupResource(const tessel::StrGUID& deviceGUID);
    void SignalPlayWindowScaleType(int type);
    void SignalCameraVoiceTalkStateChanged(unsigned int cameraID, bool talking);
    void SignalIPCameraVoiceTalkStateChanged(unsigned int cameraID, bool talking);
    void SignalCustomPlayWindowToolBarChanged(const tessel::ToolbarStruct& toolbar);
    void SingalCyclePrevPage();
    void SingalCycleNextPage();
    void SingalCycleToFullScreen(bool fullScreen);

private:
    bool Refused(bool allowed, int right, unsigned int objectID, QWidget* parent, Vistrel::ShowNoPrivilegeWay way);
    void WriteOperation(int type, const tessel::CameraStruct& camera, const std::string& detail);
    // The file's ID in the local file index, indexed now when it is not yet; -1 without an index or a path.
    int IndexPicture(int type, const tessel::CameraStruct& camera, const QString& path);
    int IndexVideo(int type, const tessel::CameraStruct& camera, const QString& path, const QString& picturePath,
                   std::time_t time, std::time_t begin, std::time_t end);
    void ScheduleReleaseRetired();
    void ReleaseDeviceModels();

    std::unique_ptr<Vistrel::CControllerRights> m_pRights;
    std::unique_ptr<Vistrel::CControllerLogs> m_pLogs;
    std::unique_ptr<Vistrel::CControllerLookups> m_pLookups;
    std::unique_ptr<Vistrel::CSupportFlags> m_pSupport;
    std::shared_ptr<tessel::IAlarmListener> m_pAlarmListener;
    mutable std::mutex m_alarmNameMutex;
    std::function<QString(tessel::Alarm::AlarmType)> m_alarmNameSource;
    // After the look-ups: it goes first.
    std::unique_ptr<Vistrel::CControllerRemovalWatch> m_pRemovalWatch;

    template <class Model> Vistrel::CLogicModel* SharedModel(std::unique_ptr<Vistrel::CLogicModel>& model);

    std::unique_ptr<Vistrel::CLogicModel> m_pEncodeModel;
    std::unique_ptr<Vistrel::CLogicModel> m_pAlarmInputModel;
    std::unique_ptr<Vistrel::CLogicModel> m_pRegionModel;
    std::unique_ptr<Vistrel::CLogicModel> m_pDoorModel;
    std::unique_ptr<Vistrel::CICalvorDeviceMgrModel> m_pCalvorModel;
    tessel::IAbstractTransportThirdPartyDeviceManager* m_pTransportManager = nullptr;
    std::unique_ptr<Vistrel::CITransportThirdPartyDeviceMgrModel> m_pTransportModel;
    std::unique_ptr<Vistrel::CINorvDeviceManagerModel> m_pNorvModel;
    std::unique_ptr<Vistrel::CStreamMediaServerMgrModel> m_pSMSModel;
    tessel::ISMSManager* m_pSMSManager = nullptr;
    std::unique_ptr<Vistrel::CIQueltAccountMgrModel> m_pQueltModel;

    tessel::ISystemManager* m_pSystemManager = nullptr;
    // What the e-mail manager's settings reader reads from; emptied at UninitController, so the reader it keeps
    // finds no settings once the system manager is gone.
    std::shared_ptr<std::atomic<tessel::ISystemManager*>> m_pEmailSource =
        std::make_shared<std::atomic<tessel::ISystemManager*>>(nullptr);
    tessel::IGroupManager* m_pGroupManager = nullptr;
    tessel::IAlarmCenter* m_pAlarmCenter = nullptr;
    bool m_bListenerRegistered = false;
    // Raised by UninitAlarmListener: alarm events posted before it are dropped at delivery.
    std::atomic<unsigned int> m_uiListenGeneration{0};
    std::atomic<bool> m_bListening{false};
    std::atomic<bool> m_bReleaseScheduled{false};

    int m_iImportProcess = 0;
    int m_iRemotePage = 0;
    int m_iRemoteNode = 0;
    int m_iRemoteDisplayMode = 0;
    int m_iRemoteDisplayPages = 0;
    bool m_bRemoteReadOnly = false;

    bool m_bHasVideoIntercomPlugin = false;
    COrganizationManager m_organizationManager;

public:
    // ---- Remote configuration: the service that the remote-configuration pages open; recorded only here.
    void InitRemoteConfig(int value);
    void UninitRemoteConfig();

private:
    void ReleaseAlarmListener();
    void ReleaseController();

public:
    // ---- Frames: the module the operator looks at, and the access-control client's window (recorded only).
    // Journal: "SetCurrentFrame" (frame ID, plug-in ID), "ShowACSClientSystemWindow" (1 show, 0 hide),
    // "MoveACSClientSystemWindow" (x, y, width, height).
    void SetCurrentFrame(const QString& frameID, const QString& pluginID);
    void ShowACSClientSystemWindow(int show);
    void MoveACSClientSystemWindow(const QRect& rect);

    // ---- Screen lock: the full-screen lock bar asks to leave full screen. Journal: "MWExitFullScreen". The
    // full-screen video view (the widget named "_tarvik_MainView_Lock") goes back into its window.
    void MWExitFullScreen();

    // ---- Main window: the window the controller keeps, the access-control client system, the electronic map
    // (ControllerShell.cpp). Journal: "InitACSClientSystem" (language, skin), "CreateACSClientSystemWindow",
    // "UnInitACSClientSystem", "ShowReturnBtn".
    void SetMainWindowPtr(QWidget* window);
    QWidget* GetMainWindowPtr() const;
    bool InitACSClientSystem(int language, std::string skin);
    // A hidden child of the given window.
    void CreateACSClientSystemWindow(QWidget* parent);
    void UnInitACSClientSystem();
    // The electronic map, or null when none is installed (Vistrel/ShellSim.h).
    Vistrel::IEmapInfo* GetEmapInfo() const;
    void ShowReturnBtn();
    tessel::IGroupManager* GetIGroupManager() const { return m_pGroupManager; }

signals:
    void SignalShowAttendanceFrame();
    void SignalShowDealAlarmFrame();
    void SignalShowStatusMonitorFrame();

private:
    friend class Vistrel::CControllerShell;
    // Made on first use.
    std::shared_ptr<Vistrel::CControllerShell> m_pShell;

public:
    // The picture type of snapshots in the system settings: 1 BMP, 0 JPEG (also without settings).
    int GetSnapshotPicType() const;

    // ---- Live view. Journal: "StartVoiceTalk" (camera ID, 1 device / 0 IP), "StopVoiceTalk" (camera ID, 1/0),
    // "SetVoiceChannel" (channel), "TrackEnable" (camera ID, 1 on / 2 off).
    // Whether this kind of talk (true: the device's, false: the channel's IP talk) runs on the camera.
    bool IsCameraVoiceTalk(const tessel::ICamera* camera, bool deviceTalk) const;
    // Another talk on the same camera ends first; emits the state signal of the kind started.
    bool StartVoiceTalk(tessel::ICamera* camera, QWidget* parent, const std::string& session, bool deviceTalk);
    // Ends whichever talk runs on the camera.
    bool StopVoiceTalk(tessel::ICamera* camera, const std::string& session, QWidget* parent);
    void SetVoiceChannel(unsigned int channel);
    // Whether any voice talk runs in the client.
    bool IsVoiceTalk() const;
    // Module and code of the calling thread's last error.
    void GetErrorCode(int& module, int& code) const;
    // The snapshot index row of the picture; false without the local records or without such a row.
    bool FindPictureFileByPath(const std::string& path, tessel::PictureFileStruct& record) const;
    // The same, in the order of the local file index: a record whose time was set to -1 keeps it when the
    // picture is not indexed.
    bool FindPictureFileByPath(tessel::PictureFileStruct& record, const std::string& path) const;
    // The play windows' tool bar of the system settings; the defaults without them.
    tessel::ToolbarStruct GetToolbarConfig() const;
    // Switches the manual-track function of the camera over; 1 now on, 2 now off, 0 without a camera.
    int TrackEnable(tessel::ICamera* camera, bool ask, QWidget* parent);
    int GetTrackEnable(tessel::ICamera* camera, bool ask, QWidget* parent) const;
    // The client setting that turns wheel turns over a play window into PTZ zoom steps; false without settings.
    bool IsEnableWheelControlZoom() const;
    // Hands a door command (1 open / 2 close, the flag as the access-control client takes it) to the
    // access-control client's queue: SignalDoorControl. Journal: "AcsDoorControl" (door ID, command, 1/0).
    bool AcsDoorControl(int doorID, int command, bool flag);
    // Sets the camera's device clock to this machine's local time, after the time-synchronisation right (12) on
    // the camera (refusals told, way 1); on a device refusal the last error is the device library's (module 1).
    bool CheckCameraTime(tessel::ICamera* camera, QWidget* parent);
    // Asks the main window to check the devices' time: SignalCheckDeviceTime(parent).
    void CheckDeviceTime(QWidget* parent);
    // A cloud voice message of the kind was heard; what the cloud service makes of it is its own. Journal:
    // "SetQueltVoiceMessage" (kind, value).
    void SetQueltVoiceMessage(int kind, int value);

private:
    Vistrel::CControllerLiveView m_liveView;

public:
    // ---- Title and Help menu calls. Journal: "SetACSClientSystemLanguageType" (language),
    // "OpenVideoWallGuide", "ShowAttendanceFrame".
    // Whether the access-control client library came with the installation (VistrelShellSim sets it; off by default).
    bool IsACSClientLibLoaded() const { return m_bACSClientLibLoaded; }
    // Passes the interface language chosen for the next start on to the access-control client.
    void SetACSClientSystemLanguageType(int language);
    int GetACSClientSystemLanguageType() const { return m_iACSClientLanguage; }
    // Runs the video-wall set-up guide with that parent; returns when it is closed. The guide belongs to the
    // video-wall client, which this installation lacks, so nothing is shown.
    void OpenVideoWallGuide(QWidget* parent);
    // Emits SignalShowAttendanceFrame().
    void ShowAttendanceFrame();

private:
    friend class Vistrel::CControllerGuides;
    bool m_bACSClientLibLoaded = false;
    int m_iACSClientLanguage = -1;

public:
    // ---- Title menus. The cloud-service device manager handed to InitAlarmListener; null without one and
    // after UninitAlarmListener.
    tessel::IAbstractQueltManager* GetQueltManager() const;

signals:
    // A door of the access-control client is to be opened or closed.
    void SignalDoorControl(unsigned int nEntity, const int nType, const bool bOpen);
    // A set-up guide has finished and the operator starts work.
    void SignalStartWorkAfterGuide();

private:
    std::atomic<tessel::IAbstractQueltManager*> m_pQueltManager{nullptr};

signals:
    // A device went offline (from SendDeviceOfflineAlarm, on the device library's thread): its login ID and the
    // alarm type the alarm centre is to make of it.
    void SignalSendDevicOfflineAlarm(tessel::UserID userID, tessel::Alarm::AlarmType type);

private:
    // ---- Device reports (PublicClientControllerDevices.cpp). Handing a maker-device manager to InitAlarmListener,
    // StartListenAlarm while one is set (the modules exist then), and every report of the manager afterwards (a device
    // added, removed or changed, logins and logouts included), reach the GUI thread queued, reports close together as
    // one: SignalSupportDeviceTypeUpdated() while a maker-device manager is set, then SignalACSDataChanged(n) when the
    // number n of its access-control devices (category 102) differs from the one last announced (a failed listing
    // changes nothing). Handing over no maker-device manager, or releasing the listener, announces 0 at once when it
    // was more.
    void WatchDevices(tessel::IAbstractNorvDeviceManager* norv);
    // Any thread.
    void PostDeviceReport();
    void ReportDevices();
    void UpdateACSDeviceCount();

    std::unique_ptr<Vistrel::CControllerDeviceWatch> m_pDeviceWatch;
    std::atomic<bool> m_bDeviceReportPending{false};
    // Follows the saved tool bar layout of the system manager that InitController hands over, so that open play
    // windows take it (SignalCustomPlayWindowToolBarChanged, on the GUI thread).
    std::unique_ptr<Vistrel::CControllerToolbarWatch> m_pToolbarWatch;
    int m_iACSDeviceCount = 0;

public:
    // ---- Control panel (PublicClientControllerPanel.cpp). The personnel manager, or null when there is none
    // (Vistrel/Sim.h); it lives as long as the process.
    CPersonelManager* GetPersonelManager() const;
    // The card manager, or null when there is none (Vistrel/Sim.h); it lives as long as the process.
    CCardManager* GetCardManager() const;

    // ---- Set-up guides (ControllerGuides.cpp). The attendance and organisation managers, or null when the
    // installation has none (Vistrel/Sim.h); they live as long as the process.
    CAttendanceManager* GetAttendanceManager() const;
    COrgnizationExManager* GetOrgnizationExManager() const;
    // Emits SignalShowDealAlarmFrame(). Journal: "ShowDealAlarmFrame".
    void ShowDealAlarmFrame();

signals:
    // The access-control scene changed; the control panel lays itself out again. Raised through Vistrel/Sim.h.
    void SignalACSSenceChanged();
    // The control panel forgets the tile it last marked. Raised through Vistrel/Sim.h.
    void ClearPanel();
    // The device-manager plug-ins are about to go: pages drop what they hold of them. Raised first thing by
    // UninitAlarmListener, and through Vistrel/Sim.h.
    void SignalAboutToUnintPlugin();
};
