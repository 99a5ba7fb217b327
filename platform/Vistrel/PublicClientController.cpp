/*
 * Gives the client's pages one object for reaching the plug-in managers, rights, logs, shared
 * models and settings. InitController takes the system-wide managers and InitAlarmListener the
 * device ones; StartListenAlarm then lets alarms through, and the two Uninit calls undo this, as
 * the destructor does. The managers are borrowed raw pointers, so teardown drops observers and
 * models before the manager they were built on. Alarm events and tool bar reports are posted to
 * the controller's own thread, where a generation count drops alarms of an earlier listening
 * period. Rights, log rows and look-ups are answered by helper objects.
 */
#include <Vistrel/PublicClientController.h>

#include <DaxoSDK/Sim.h>
#include <Vistrel/AlarmInputLogicModel.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/ControllerLookups.h>
#include <Vistrel/ControllerRemovalWatch.h>
#include <Vistrel/ControllerRights.h>
#include <Vistrel/DoorLogicModel.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/EncodeLogicModel.h>
#include <Vistrel/ErrorTable.h>
#include <Vistrel/ICalvorDeviceMgrModel.h>
#include <Vistrel/INorvDeviceManagerModel.h>
#include <Vistrel/IQueltAccountMgrModel.h>
#include <Vistrel/ITransportThirdPartyDeviceMgrModel.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/NorvObserverRegistration.h>
#include <Vistrel/RegionLogicModel.h>
#include <Vistrel/SimHooks.h>
#include <Vistrel/StreamMediaServerMgrModel.h>
#include <Vistrel/SupportFlags.h>

#include <PluginAPI/Alarm/AlarmFacadeLookup.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/AlarmInputStruct.h>
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/ChannelControllerStruct.h>
#include <PluginAPI/Entity/DoorStruct.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Entity/RegionStruct.h>
#include <PluginAPI/Local/ILocalFile.h>
#include <PluginAPI/Local/LogcalLog.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>
#include <PluginAPI/Plugin/IAlarmCenter.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/ILocalDataManager.h>
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IEmailConfig.h>
#include <PluginAPI/System/ISystemConfig.h>
#include <PluginAPI/System/IToolbarConfig.h>
#include <PluginAPI/System/IUserConfig.h>
#include <PluginAPI/System/ToolbarConfigObserver.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>

#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QMetaType>
#include <QtCore/QThread>

#include <ctime>
#include <functional>
#include <mutex>
#include <utility>

namespace Vistrel
{
// The operation and system log rows of the facade, written through the local records' log writer with the
// logged-in user and the time of the call. Rows carry names and IDs only: no password, key or stream key.
class CControllerLogs
{
public:
    // What one operation row names.
    struct Object
    {
        std::string strDeviceName;
        tessel::Device::DeviceCategory eDeviceCategory = tessel::Device::CATEGORY_NONE;
        std::string strGroupName;
        std::string strElementName;
        tessel::LocalLog::ElementType eElementType = tessel::LocalLog::ELEMENT_NONE;
        // Stays -1 in rows about something that has no number here, such as a device or a user
        // account.
        int iElementID = -1;
        std::string strDetail;
        // The clip or snapshot the operation made, as the local file index numbers it.
        int iVideoFileID = -1;
        int iPictureFileID = -1;
    };

    // Null takes them back; returns once no write is using the former ones.
    void Set(tessel::ILogcalLog* log, tessel::IUserConfig* users);

    // False when there is no log writer.
    bool WriteSystem(int type);
    bool WriteOperation(int type, const Object& object);

private:
    // The logged-in user, or (-1, "") when nobody is.
    void CurrentUser(int& id, std::string& name) const;

    // Guards both pointers and is held through the whole write, the log writer's own call
    // included; that is how Set can wait for running writes. The mutex is not recursive, so a log
    // writer that wrote another row through this class from inside its call would deadlock.
    std::mutex m_mutex;
    tessel::ILogcalLog* m_pLog = nullptr;
    tessel::IUserConfig* m_pUsers = nullptr;
};

void CControllerLogs::Set(tessel::ILogcalLog* log, tessel::IUserConfig* users)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pLog = log;
    m_pUsers = users;
}

// Expects the caller to hold m_mutex: both writers call it inside their lock, and locking again
// here would deadlock.
void CControllerLogs::CurrentUser(int& id, std::string& name) const
{
    id = -1;
    name.clear();
    unsigned int userID = 0;
    tessel::UserRole::Type role = tessel::UserRole::OPERATOR;
    if (m_pUsers != nullptr && m_pUsers->GetCurrenUserInfo(userID, name, role))
    {
        id = static_cast<int>(userID);
    }
    else
    {
        // A failed query may have put text into the name already, so it is emptied again and the
        // row shows -1 with no name.
        name.clear();
    }
}

bool CControllerLogs::WriteSystem(int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pLog == nullptr)
    {
        return false;
    }
    tessel::SystemLogStruct row;
    row.Type = static_cast<tessel::SystemLogStruct::LogType>(type);
    row.OccurTime = std::time(nullptr);
    CurrentUser(row.UserID, row.UserName);
    m_pLog->AddSystemLog(row);
    return true;
}

// Copies the object into the row field by field and adds the time and the user itself, so a caller
// can supply neither. What a caller left alone goes in with its default, such as -1 for both file
// IDs. The type number is cast without a range check.
bool CControllerLogs::WriteOperation(int type, const Object& object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pLog == nullptr)
    {
        return false;
    }
    tessel::OperationLogStruct row;
    row.Type = static_cast<tessel::OperationLogStruct::LogType>(type);
    row.OccurTime = std::time(nullptr);
    row.DeviceName = object.strDeviceName;
    row.DeviceCategory = object.eDeviceCategory;
    row.GroupName = object.strGroupName;
    row.ElementName = object.strElementName;
    row.ElementType = object.eElementType;
    row.ElementID = object.iElementID;
    row.DetailInfo = object.strDetail;
    row.VideoFileID = object.iVideoFileID;
    row.PictureFileID = object.iPictureFileID;
    CurrentUser(row.UserID, row.UserName);
    m_pLog->AddOperationLog(row);
    return true;
}

// Tells the facade of every report of the maker-device manager: a device added, removed or changed, its logins and
// logouts included. The reports come on the manager's threads; onReport must only note or post work.
class CControllerDeviceWatch : private tessel::IAbstractNorvDeviceManagerObserver
{
public:
    // The function must not be empty: it is called without a test, and an empty one would throw on
    // the thread that brings the report.
    explicit CControllerDeviceWatch(std::function<void()> onReport) : m_fnReport(std::move(onReport)) {}
    ~CControllerDeviceWatch() override;
    CControllerDeviceWatch(const CControllerDeviceWatch&) = delete;
    CControllerDeviceWatch& operator=(const CControllerDeviceWatch&) = delete;

    // Null stops watching; once it has returned no report of the former manager arrives.
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv);

private:
    void UpdateAbstractNorvDeviceManagerState(const tessel::IAbstractNorvDeviceManagerObserver::Param& param) override;

    std::function<void()> m_fnReport;
    CNorvObserverRegistration m_norv{this};
};

CControllerDeviceWatch::~CControllerDeviceWatch()
{
    // Watching ends here, before the members are destroyed, so that no report can call m_fnReport
    // once it is gone.
    SetNorvDeviceManager(nullptr);
}

void CControllerDeviceWatch::SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv)
{
    m_norv.Set(norv);
}

void CControllerDeviceWatch::UpdateAbstractNorvDeviceManagerState(
    const tessel::IAbstractNorvDeviceManagerObserver::Param& /*param*/)
{
    m_fnReport();
}

// Tells the facade of every saved change of the play windows' tool bar layout. The reports come on the notification
// thread; onChange must only post work.
class CControllerToolbarWatch : private tessel::IToolbarConfigObserver
{
public:
    explicit CControllerToolbarWatch(std::function<void()> onChange) : m_fnChange(std::move(onChange)) {}
    ~CControllerToolbarWatch() override { SetToolbarConfig(nullptr); }
    CControllerToolbarWatch(const CControllerToolbarWatch&) = delete;
    CControllerToolbarWatch& operator=(const CControllerToolbarWatch&) = delete;

    // Null stops watching; once it has returned no report of the former configuration arrives.
    void SetToolbarConfig(tessel::IToolbarConfig* config)
    {
        // Setting the same configuration again must not register this observer twice. After a
        // failed registration m_pConfig is null, so the same pointer gets past this test and
        // registration is tried once more.
        if (config == m_pConfig)
        {
            return;
        }
        if (m_pConfig != nullptr)
        {
            m_pConfig->SyncUnregisterObserver(this);
        }
        // Kept only when the registration succeeded, so that the unregistering above is done just
        // for a configuration that knows this observer.
        m_pConfig = config != nullptr && config->RegisterObserver(this) ? config : nullptr;
    }

private:
    void UpdateToolbarConfigState(const tessel::IToolbarConfigObserver::Param& /*param*/) override { m_fnChange(); }

    std::function<void()> m_fnChange;
    tessel::IToolbarConfig* m_pConfig = nullptr;
};
} // namespace Vistrel

using Vistrel::CControllerLogs;

namespace
{
// The base of the camera rows, those with a file as well as those without. The detail is free
// text; the snapshot and video logs put the file's path there.
CControllerLogs::Object CameraObject(const tessel::CameraStruct& camera, const std::string& detail)
{
    CControllerLogs::Object object;
    object.strDeviceName = camera.strDeviceName;
    object.eDeviceCategory = camera.eDeviceCategory;
    object.strGroupName = camera.strGroupName;
    object.strElementName = camera.strCameraName;
    object.eElementType = tessel::LocalLog::ELEMENT_CAMERA;
    object.iElementID = static_cast<int>(camera.uiCameraID);
    object.strDetail = detail;
    return object;
}

CControllerLogs::Object DeviceObject(const std::string& deviceName, tessel::Device::DeviceCategory category)
{
    CControllerLogs::Object object;
    object.strDeviceName = deviceName;
    object.eDeviceCategory = category;
    return object;
}

// Serves a record that has strDeviceName and eDeviceCategory. Group, name and ID are passed
// separately because the records spell those members differently: an alarm input has strGroupName
// where a door has GroupName.
template <class Record>
CControllerLogs::Object ElementObject(const Record& record, const std::string& groupName, const std::string& name,
                                      tessel::LocalLog::ElementType type, unsigned int id)
{
    CControllerLogs::Object object = DeviceObject(record.strDeviceName, record.eDeviceCategory);
    object.strGroupName = groupName;
    object.strElementName = name;
    object.eElementType = type;
    object.iElementID = static_cast<int>(id);
    return object;
}

// The stored e-mail settings of the system manager the source holds; the password only with server
// authentication, as the sending needs it.
bool ReadEmailSettings(const std::atomic<tessel::ISystemManager*>& source, CEmailManager::EmailSettings& settings)
{
    // One load serves the whole read. When the controller clears the source in the meantime, the
    // pointer does not turn null between the test and its use.
    const tessel::ISystemManager* manager = source.load();
    const tessel::IEmailConfig* email = manager != nullptr ? manager->GetEmailConfig() : nullptr;
    if (email == nullptr)
    {
        return false;
    }
    settings.strServer = email->GetSMTPAddress();
    settings.wPort = email->GetSMTPPort();
    settings.strFrom = email->GetEmailFrom();
    settings.strTo = email->GetEmialTo();
    settings.bSSL = email->IsEnableSSL();
    settings.bSTARTTLS = email->IsEnableSTARTTLS();
    settings.bServerAuth = email->IsEnableSmtpServerVerify();
    // Without server authentication the user name and the password are left as the caller passed
    // them in; they are not emptied.
    if (settings.bServerAuth)
    {
        settings.strUserName = email->GetSMTPUserName();
        settings.strPassword = email->GetSMTPPassowrd();
    }
    return true;
}

// Qt finds the type of a queued signal argument by the name spelt in the signal, so a type needs
// an entry for each spelling in use; the alarm type has two. The entries must exist before the
// first queued delivery, hence the call at the start of the constructor.
void RegisterMetaTypes()
{
    qRegisterMetaType<time_t>("time_t");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<tessel::StrGUID>("tessel::StrGUID");
    qRegisterMetaType<tessel::Alarm::AlarmType>("Alarm::AlarmType");
    // The device-offline notice crosses threads.
    qRegisterMetaType<tessel::Alarm::AlarmType>("tessel::Alarm::AlarmType");
    qRegisterMetaType<tessel::UserID>("tessel::UserID");
}
} // namespace

// The helpers are made here and kept until destruction, so the methods use them without a null
// test, even before InitController; what comes and goes are the managers inside them. The removal
// watch's callback reaches for m_pLookups, which therefore has to exist before the first report.
CPublicClientController::CPublicClientController(QObject* parent)
    : QObject(parent), m_pRights(std::make_unique<Vistrel::CControllerRights>()),
      m_pLogs(std::make_unique<Vistrel::CControllerLogs>()),
      m_pLookups(std::make_unique<Vistrel::CControllerLookups>()),
      m_pSupport(std::make_unique<Vistrel::CSupportFlags>()),
      m_pRemovalWatch(std::make_unique<Vistrel::CControllerRemovalWatch>([this]() { m_pLookups->Sweep(); }))
{
    RegisterMetaTypes();
    // The look-ups ask for the release of retired copies through this callback. It only schedules
    // the release, as the code that caused the retirement may still be using such a copy further
    // up the call stack.
    m_pLookups->SetRetiredCallback([this]() { ScheduleReleaseRetired(); });
    m_pDeviceWatch = std::make_unique<Vistrel::CControllerDeviceWatch>([this]() { PostDeviceReport(); });
    m_pToolbarWatch = std::make_unique<Vistrel::CControllerToolbarWatch>(
        [this]()
        {
            // The layout is read on the GUI thread, where it is changed; a report that arrives after the system
            // manager left has nothing to tell.
            QMetaObject::invokeMethod(
                this,
                [this]()
                {
                    if (m_pSystemManager != nullptr)
                    {
                        emit SignalCustomPlayWindowToolBarChanged(GetToolbarConfig());
                    }
                },
                Qt::QueuedConnection);
        });
}

CPublicClientController::~CPublicClientController()
{
    // Goes past UninitController, so that a plain destruction writes no journal line. After an
    // earlier UninitController this second pass finds the pointers null and the listener
    // unregistered.
    ReleaseController();
}

// Called last by both InitAlarmListener and ReleaseAlarmListener, when the models, the look-ups
// and the support flags already show the new state.
void CPublicClientController::WatchDevices(tessel::IAbstractNorvDeviceManager* norv)
{
    m_pDeviceWatch->SetNorvDeviceManager(norv);
    if (norv != nullptr)
    {
        // The device models now follow another manager: a module built before the event loop runs still hears it.
        PostDeviceReport();
    }
    else
    {
        // Without a manager no further report will come to trigger this, so it is done directly.
        UpdateACSDeviceCount();
    }
}

// ---- Life

void CPublicClientController::SetAlarmListener(std::shared_ptr<tessel::IAlarmListener> listener)
{
    // The alarm centre never keeps the address of a listener this no longer holds.
    if (m_bListenerRegistered && m_pAlarmCenter != nullptr)
    {
        // The former listener leaves the centre while m_pAlarmListener still owns it. Moving the
        // new pointer in first could destroy an object the centre still calls.
        m_pAlarmCenter->UnregisterListener(m_pAlarmListener.get());
        // With a null listener, or when the centre refuses the new one, both flags end up false
        // and posted alarms are dropped until StartListenAlarm registers a listener. When nothing
        // was registered before, this block is skipped and the listener is merely kept for
        // StartListenAlarm.
        m_bListenerRegistered = listener != nullptr && m_pAlarmCenter->RegisterListener(listener.get());
        m_bListening = m_bListenerRegistered;
    }
    m_pAlarmListener = std::move(listener);
}

// Each argument may be null, which switches off the part that depends on it: without local data no
// log rows are written, without a system manager the settings answer their fallbacks. Alarms do
// not flow yet; that takes InitAlarmListener and StartListenAlarm.
void CPublicClientController::InitController(tessel::ISystemManager* systemManager,
                                             tessel::ILocalDataManager* localData, tessel::IAlarmCenter* alarmCenter,
                                             tessel::IGroupManager* groupManager)
{
    Journal::Record("InitController");
    m_pSystemManager = systemManager;
    m_pToolbarWatch->SetToolbarConfig(systemManager != nullptr ? systemManager->GetToolbarConfig() : nullptr);
    m_pAlarmCenter = alarmCenter;
    m_pEmailSource->store(systemManager);
    if (systemManager != nullptr)
    {
        // The reader handed to the e-mail manager shares ownership of the atomic source instead of
        // capturing this, so it can still be called after the controller is gone.
        // ReleaseController stores null in the source, and from then on the reader answers false.
        std::shared_ptr<std::atomic<tessel::ISystemManager*>> source = m_pEmailSource;
        OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance()->SetSettingsReader(
            [source](CEmailManager::EmailSettings& settings) { return ReadEmailSettings(*source, settings); });
    }
    tessel::IUserConfig* users = systemManager != nullptr ? systemManager->GetUserConfig() : nullptr;
    m_pRights->SetUserConfig(users);
    m_pLogs->Set(localData != nullptr ? localData->GetLocalLog() : nullptr, users);
    m_liveView.SetLocalFile(localData != nullptr ? localData->GetLocalFile() : nullptr);
    m_pLookups->SetGroupManager(groupManager);
    m_pRemovalWatch->SetGroupManager(groupManager);
    // The four group models keep the manager they were built with, so another manager makes them
    // stale; the getters build new ones on demand. With the same manager they stay, and so do the
    // pointers that pages hold. The comparison needs the former value, which is why
    // m_pGroupManager is set after it.
    if (groupManager != m_pGroupManager)
    {
        m_pEncodeModel.reset();
        m_pAlarmInputModel.reset();
        m_pRegionModel.reset();
        m_pDoorModel.reset();
    }
    m_pGroupManager = groupManager;
}

// Takes the device managers, each of which may be null when its plug-in is not there; the journal
// line notes just that for each. Models of a former set are dropped before the new pointers are
// stored, because a getter returns an existing model without looking at the manager behind it.
void CPublicClientController::InitAlarmListener(tessel::IAbstractNorvDeviceManager* norv,
                                                tessel::ISMSManager* streamServer,
                                                tessel::IAbstractTransportThirdPartyDeviceManager* transport,
                                                tessel::IAbstractQueltManager* quelt,
                                                tessel::IAbstractCalvorDeviceManager* calvor,
                                                tessel::IAbstractUpgradeServerManager* upgradeServer)
{
    Journal::Record("InitAlarmListener", norv != nullptr, streamServer != nullptr, transport != nullptr,
                    quelt != nullptr, calvor != nullptr, upgradeServer != nullptr);
    m_pLookups->SetNorvDeviceManager(norv);
    m_pQueltManager = quelt;
    m_pRemovalWatch->SetNorvDeviceManager(norv);
    // The slot is reached without an object, so code that does not know this controller can find
    // the look-ups there until ReleaseAlarmListener takes them out.
    tessel::CAlarmFacadeLookupSlot::Set(m_pLookups.get());
    Vistrel::CSupportFlags::Managers managers;
    managers.bNorv = norv != nullptr;
    managers.bStreamMedia = streamServer != nullptr;
    managers.bTransport = transport != nullptr;
    managers.bQuelt = quelt != nullptr;
    managers.bCalvor = calvor != nullptr;
    managers.bUpgradeServer = upgradeServer != nullptr;
    m_pCalvorModel.reset();
    ReleaseDeviceModels();
    // ReleaseDeviceModels has just nulled these three managers, so they are set after it. In the
    // reverse order the getters would find no manager and answer null.
    m_pTransportManager = transport;
    m_pQueltManager = quelt;
    m_pSMSManager = streamServer;
    if (calvor != nullptr)
    {
        // Built at once rather than on the first request like the other device models. Its
        // predecessor was reset above, so no two of them exist side by side.
        Vistrel::CalvorDeviceParam param;
        param.bDevice = true;
        param.bZone = true;
        m_pCalvorModel = std::make_unique<Vistrel::CICalvorDeviceMgrModel>(param, calvor);
    }
    // Signalled once m_pSupport holds the new flags, so that a receiver asking an IsSupport method
    // from its slot gets the new answer.
    if (m_pSupport->Set(managers))
    {
        emit SignalSupportDeviceTypeUpdated();
    }
    WatchDevices(norv);
}

void CPublicClientController::StartListenAlarm()
{
    Journal::Record("StartListenAlarm");
    // The modules are built by now; the devices may all have logged in before anyone listened.
    if (GetNorvDeviceManager() != nullptr)
    {
        PostDeviceReport();
    }
    // Without a centre or a listener there is nothing to register, and a second call must not
    // register the same listener again. The device report above is posted in these cases too.
    if (m_pAlarmCenter == nullptr || m_pAlarmListener == nullptr || m_bListenerRegistered)
    {
        return;
    }
    // Set before registering: the centre may deliver from another thread at once, and
    // PostAlarmEvent would drop an event that came while the flag was still false. The result of
    // the registration then corrects it.
    m_bListening = true;
    m_bListenerRegistered = m_pAlarmCenter->RegisterListener(m_pAlarmListener.get());
    m_bListening = m_bListenerRegistered;
}

void CPublicClientController::UninitAlarmListener()
{
    Journal::Record("UninitAlarmListener");
    // The plug-ins unload right after this call: every page lets go of its device models and copies while their
    // managers still stand.
    emit SignalAboutToUnintPlugin();
    m_pQueltManager = nullptr;
    ReleaseAlarmListener();
}

// Shared by UninitAlarmListener and ReleaseController, so it can run twice in a row; the second
// time no listener is registered and the managers are null already. The alarm centre and the
// listener object are kept, so that InitAlarmListener and StartListenAlarm can begin a new period.
void CPublicClientController::ReleaseAlarmListener()
{
    // Raised first, so that alarms already waiting in the event queue are dropped even when
    // listening starts again before they run: one posted under generation 4 then meets 5 and is
    // not signalled.
    ++m_uiListenGeneration;
    m_bListening = false;
    if (m_bListenerRegistered && m_pAlarmCenter != nullptr)
    {
        m_pAlarmCenter->UnregisterListener(m_pAlarmListener.get());
    }
    m_bListenerRegistered = false;
    tessel::CAlarmFacadeLookupSlot::Reset(m_pLookups.get());
    m_pRemovalWatch->SetNorvDeviceManager(nullptr);
    // The removal watch and the models let go of the manager before the look-ups do.
    // GetNorvDeviceMgrModel takes its manager from the look-ups, so a request after the next line
    // gets null instead of a fresh model.
    ReleaseDeviceModels();
    m_pLookups->SetNorvDeviceManager(nullptr);
    m_pCalvorModel.reset();
    if (m_pSupport->Set(Vistrel::CSupportFlags::Managers()))
    {
        emit SignalSupportDeviceTypeUpdated();
    }
    WatchDevices(nullptr);
}

void CPublicClientController::UninitController()
{
    Journal::Record("UninitController");
    ReleaseController();
}

void CPublicClientController::ReleaseController()
{
    // Comes first because unregistering the listener needs m_pAlarmCenter, which is cleared at the
    // end.
    ReleaseAlarmListener();
    m_pEncodeModel.reset();
    m_pAlarmInputModel.reset();
    m_pRegionModel.reset();
    m_pDoorModel.reset();
    // From here on SharedModel builds nothing and the group getters answer null. The models above
    // went first, since they were built on this pointer.
    m_pGroupManager = nullptr;
    m_pRemovalWatch->SetGroupManager(nullptr);
    m_pLookups->Clear();
    m_pLookups->SetGroupManager(nullptr);
    m_pRights->SetUserConfig(nullptr);
    // Waits for a row that is just being written, so the log writer is no longer in use here once
    // this has returned.
    m_pLogs->Set(nullptr, nullptr);
    m_liveView.Clear();
    m_pToolbarWatch->SetToolbarConfig(nullptr);
    m_pSystemManager = nullptr;
    m_pEmailSource->store(nullptr);
    m_pAlarmCenter = nullptr;
}

void CPublicClientController::InitRemoteConfig(int value)
{
    Journal::Record("InitRemoteConfig", value);
}

void CPublicClientController::UninitRemoteConfig()
{
    Journal::Record("UninitRemoteConfig");
}

// ---- Alarm events

void CPublicClientController::PostAlarmEvent(std::shared_ptr<Vistrel::CClientAlarmEventPool> pool)
{
    // Tested here to spare the post, and again on delivery, since listening may stop while the
    // call waits in the queue.
    if (!m_bListening)
    {
        return;
    }
    // Qt moves an object only from the thread it lives in, so the pool must belong to the calling
    // thread and have no parent. After this line it belongs to the controller's thread and the
    // caller should leave it alone.
    pool->moveToThread(thread());
    const unsigned int generation = m_uiListenGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, pool, generation]()
        {
            if (m_bListening && generation == m_uiListenGeneration)
            {
                // Receivers get a bare pointer. The closure's share keeps the pool alive while the
                // slots run; a receiver that wants the data later has to copy it during the
                // signal.
                emit SignalClientAlarmEvent(pool.get());
            }
        },
        Qt::QueuedConnection);
}

void CPublicClientController::SetAlarmNameSource(std::function<QString(tessel::Alarm::AlarmType)> source)
{
    std::lock_guard<std::mutex> lock(m_alarmNameMutex);
    m_alarmNameSource = std::move(source);
}

QString CPublicClientController::GetAlarmTypeName(tessel::Alarm::AlarmType type) const
{
    std::function<QString(tessel::Alarm::AlarmType)> source;
    {
        std::lock_guard<std::mutex> lock(m_alarmNameMutex);
        // The function is copied out and called without the lock, so a slow source holds nobody up
        // and may itself call SetAlarmNameSource. A call under way can therefore still finish with
        // the former source after a new one was set. Without a source the name is empty.
        source = m_alarmNameSource;
    }
    return source ? source(type) : QString();
}

// Takes the same route as PostAlarmEvent, with values in place of a pool. The texts are copied
// into the closure, so the caller's references may end as soon as this returns. An address posted
// before a teardown is dropped by the same generation test.
void CPublicClientController::PostAlarmUrl(unsigned int alarmID, unsigned int pulseNo, const std::string& channelGUID,
                                           const std::string& url, long time, unsigned int urlType)
{
    if (!m_bListening)
    {
        return;
    }
    const unsigned int generation = m_uiListenGeneration;
    const QString text = QString::fromStdString(url);
    QMetaObject::invokeMethod(
        this,
        [this, alarmID, pulseNo, channelGUID, text, time, urlType, generation]()
        {
            if (m_bListening && generation == m_uiListenGeneration)
            {
                emit SignalClientAlarmEventUrl(alarmID, pulseNo, channelGUID, text, static_cast<time_t>(time), urlType);
            }
        },
        Qt::QueuedConnection);
}

// ---- Rights

bool CPublicClientController::Refused(bool allowed, int right, unsigned int objectID, QWidget* parent,
                                      Vistrel::ShowNoPrivilegeWay way)
{
    // A check without a numbered object comes in as 0xFFFFFFFF and is journalled as -1. Other IDs
    // are widened before printing, so 4000000000 stays positive. Granted checks are journalled as
    // well as refused ones.
    Journal::Record("CheckRight", right, objectID == 0xFFFFFFFF ? -1 : static_cast<long long>(objectID),
                    static_cast<int>(way));
    if (!allowed && way == Vistrel::NO_PRIVILEGE_TELL)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            Vistrel::CInformationMgr::NoPermissionText(), parent, false, false, false);
    }
    // True means that the action must not go on; the Check methods negate it again for their
    // callers. Whether the user was told makes no difference to the answer.
    return !allowed;
}

bool CPublicClientController::CheckOtherOperRight(int right, QWidget* parent, Vistrel::ShowNoPrivilegeWay way)
{
    return !Refused(m_pRights->CheckClient(right), right, 0xFFFFFFFF, parent, way);
}

bool CPublicClientController::CheckCameraOperRight(int right, unsigned int cameraID, const std::string& /*cameraName*/,
                                                   QWidget* parent, Vistrel::ShowNoPrivilegeWay way)
{
    return !Refused(m_pRights->CheckCamera(right, cameraID), right, cameraID, parent, way);
}

// Access-control objects are checked against the camera grants under the same number. A number of
// -1 turns into 0xFFFFFFFF on the way, which Refused journals as -1 again.
bool CPublicClientController::CheckAcsOperRight(int right, int number, QWidget* parent, Vistrel::ShowNoPrivilegeWay way)
{
    return !Refused(m_pRights->CheckCamera(right, static_cast<unsigned int>(number)), right,
                    static_cast<unsigned int>(number), parent, way);
}

bool CPublicClientController::CheckAlarmHostOperRight(int right, int number, QWidget* parent,
                                                      Vistrel::ShowNoPrivilegeWay way)
{
    return CheckAcsOperRight(right, number, parent, way);
}

bool CPublicClientController::CheckServerOperRight(int right, const std::string& pluginID,
                                                   const std::string& deviceGUID,
                                                   tessel::Device::DeviceCategory /*category*/,
                                                   const std::string& /*name*/, QWidget* parent,
                                                   Vistrel::ShowNoPrivilegeWay way)
{
    // Stays true when the page names the plug-in: the grants are then asked with that ID as it is,
    // and the device is not looked up.
    bool known = true;
    std::string plugin = pluginID;
    // A page that names no plug-in asks for the grant on the device itself, which the grants keep under the
    // device's plug-in.
    if (plugin.empty())
    {
        tessel::IAbstractNorvDeviceManager* norv = m_pLookups->GetNorvDeviceManager();
        tessel::AbstractNorvDeviceStruct record;
        // Without a manager, a GUID or a matching record the answer is a refusal and the grants
        // are not asked, as there is no plug-in to ask them under.
        known = norv != nullptr && !deviceGUID.empty() && norv->GetDeviceStructByGUID(record, deviceGUID);
        plugin = record.strPluginID;
    }
    return !Refused(known && m_pRights->CheckDevice(right, plugin, deviceGUID), right, 0xFFFFFFFF, parent, way);
}

// Passes the plug-in ID on as given; an empty one is not filled in from the device record as in
// the GUID form. Here the device has a number, so the journal line can name it.
bool CPublicClientController::CheckServerOperRight(int right, const std::string& pluginID, unsigned int deviceID,
                                                   tessel::Device::DeviceCategory /*category*/,
                                                   const std::string& /*name*/, QWidget* parent,
                                                   Vistrel::ShowNoPrivilegeWay way)
{
    return !Refused(m_pRights->CheckDevice(right, pluginID, deviceID), right, deviceID, parent, way);
}

// ---- Logs

void CPublicClientController::WriteSystemLog(int type)
{
    // The journal line is written whether or not there is a log writer. The result of the write is
    // dropped, here and in the other Write methods, so a row that cannot be written does not stop
    // the action it describes.
    Journal::Record("WriteLog", type, -1);
    m_pLogs->WriteSystem(type);
}

// For actions without an object: the row carries the type, the time and the user, and the rest
// keeps its defaults.
void CPublicClientController::WriteOtherLog(LogType type)
{
    Journal::Record("WriteLog", static_cast<int>(type), -1);
    m_pLogs->WriteOperation(type, CControllerLogs::Object());
}

void CPublicClientController::WriteUserManageLog(LogType type, const std::string& userName)
{
    Journal::Record("WriteLog", static_cast<int>(type), -1);
    CControllerLogs::Object object;
    // The account the action was about goes into the detail, as the row's user fields are filled
    // with the account that is logged in.
    object.strDetail = userName;
    m_pLogs->WriteOperation(type, object);
}

// The camera rows without a file come through here, from live view to the record and event
// configuration, so that the journal line and the row always name the same camera.
void CPublicClientController::WriteOperation(int type, const tessel::CameraStruct& camera, const std::string& detail)
{
    Journal::Record("WriteLog", type, static_cast<long long>(camera.uiCameraID));
    m_pLogs->WriteOperation(type, CameraObject(camera, detail));
}

void CPublicClientController::WriteLiveViewLog(LogType type, const tessel::CameraStruct& camera)
{
    WriteOperation(type, camera, std::string());
}

void CPublicClientController::WritePlaybackLog(LogType type, const tessel::CameraStruct& camera)
{
    WriteOperation(type, camera, std::string());
}

namespace
{
// The log types under which a file may get a new index entry: IndexPicture takes 204 and 806,
// IndexVideo takes 206. They are compared with the numbers of LogType and have to stay in step
// with them.
constexpr int kLogLiveViewSnapshot = 204;
constexpr int kLogLiveViewRecord = 206;
constexpr int kLogLocalPlaySnapshot = 806;

// The index keeps sizes in kilobytes.
unsigned int FileSizeKB(const QString& path)
{
    // Rounds up, so that a file with any content counts as at least 1: 1 byte gives 1024 / 1024 =
    // 1, 1024 bytes give 2047 / 1024 = 1 and 1025 bytes give 2048 / 1024 = 2. A file that does not
    // exist has size 0 and gives 0.
    return static_cast<unsigned int>((QFileInfo(path).size() + 1023) / 1024);
}
} // namespace

void CPublicClientController::WriteSnapshotLog(LogType type, const tessel::CameraStruct& camera,
                                               const QString& picturePath)
{
    CControllerLogs::Object object = CameraObject(camera, picturePath.toStdString());
    // Indexed before the row is written, since the row carries the index number; -1 stands for a
    // picture without one.
    object.iPictureFileID = IndexPicture(type, camera, picturePath);
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(camera.uiCameraID));
    m_pLogs->WriteOperation(type, object);
}

void CPublicClientController::WriteVideoLog(LogType type, std::time_t time, const tessel::CameraStruct& camera,
                                            const QString& videoPath, const QString& picturePath, std::time_t begin,
                                            std::time_t end)
{
    CControllerLogs::Object object = CameraObject(camera, videoPath.toStdString());
    // IndexVideo takes the three times together after the paths, in the order time, begin, end,
    // unlike this method. All are std::time_t, so the compiler would not notice a swap. The log
    // row itself is stamped with the moment of the write, not with any of the three.
    object.iVideoFileID = IndexVideo(type, camera, videoPath, picturePath, time, begin, end);
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(camera.uiCameraID));
    m_pLogs->WriteOperation(type, object);
}

// Answers the picture's number in the local file index, or -1. An entry that exists is used
// whatever the log type, so logging the same path twice makes no second entry; a new entry is made
// just for the two snapshot types.
int CPublicClientController::IndexPicture(int type, const tessel::CameraStruct& camera, const QString& path)
{
    tessel::ILocalFile* files = m_liveView.GetLocalFile();
    // The look-up and the adding must use the same conversion of the path, or a file would not be
    // found again. The log detail is made with toStdString instead, so the two texts need not be
    // equal.
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(path);
    if (files == nullptr || local.empty())
    {
        return -1;
    }
    tessel::PictureFileStruct known;
    if (files->FindPictureFileByPath(known, local))
    {
        return known.ID;
    }
    // Only the snapshots the client takes become local files.
    if (type != kLogLiveViewSnapshot && type != kLogLocalPlaySnapshot)
    {
        return -1;
    }
    const QFileInfo info(path);
    const unsigned int id =
        files->AddPictureFile(camera.uiCameraID, OxelGUIToolkit::ConvertFromUnicode(info.fileName()), local,
                              static_cast<long>(std::time(nullptr)), FileSizeKB(path));
    // An ID of 0 from the index counts as no file, which log rows write as -1.
    return id == 0 ? -1 : static_cast<int>(id);
}

int CPublicClientController::IndexVideo(int type, const tessel::CameraStruct& camera, const QString& path,
                                        const QString& picturePath, std::time_t time, std::time_t begin,
                                        std::time_t end)
{
    tessel::ILocalFile* files = m_liveView.GetLocalFile();
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(path);
    if (files == nullptr || local.empty())
    {
        return -1;
    }
    // The start and the end of one clip are logged with the same file: one index row serves both. The row is
    // made when the record is finished, so that it carries the file's whole size.
    tessel::VideoFileStruct known;
    if (files->FindVideoFileByPath(known, local))
    {
        return known.ID;
    }
    // A path that is not indexed yet gives -1 under any type but 206. With 206 the file is added,
    // and later rows naming the same path get the number of that entry.
    if (type != kLogLiveViewRecord)
    {
        return -1;
    }
    const QFileInfo info(path);
    const unsigned int id =
        files->AddVideoFile(camera.uiCameraID, OxelGUIToolkit::ConvertFromUnicode(info.fileName()), local,
                            OxelGUIToolkit::ConvertFromUnicode(picturePath), static_cast<long>(time),
                            static_cast<long>(begin), static_cast<long>(end), FileSizeKB(path));
    return id == 0 ? -1 : static_cast<int>(id);
}

// The group's number goes into the element ID while the element type stays ELEMENT_NONE;
// WriteGroupManageLog builds its rows the same way. Whoever reads such a row has to tell from the
// log type that the number is a group's.
void CPublicClientController::WriteGroupCycleLog(LogType type, const std::string& groupName, unsigned int groupID)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(groupID));
    CControllerLogs::Object object;
    object.strGroupName = groupName;
    object.iElementID = static_cast<int>(groupID);
    m_pLogs->WriteOperation(type, object);
}

// The device is given by name and category alone, so the element fields keep their defaults. The
// exception event configuration rows come through here too.
void CPublicClientController::WriteServerOperLog(LogType type, const std::string& deviceName,
                                                 tessel::Device::DeviceCategory category)
{
    Journal::Record("WriteLog", static_cast<int>(type), -1);
    m_pLogs->WriteOperation(type, DeviceObject(deviceName, category));
}

// The category is fixed to ACS_DEVICE. The object is known by its name and element type, as no
// number is passed in: the element ID stays -1.
void CPublicClientController::WriteAccessControllerOperateLog(LogType type, const std::string& deviceName,
                                                              const std::string& objectName,
                                                              tessel::LocalLog::ElementType elementType,
                                                              const std::string& detail)
{
    Journal::Record("WriteLog", static_cast<int>(type), -1);
    CControllerLogs::Object object = DeviceObject(deviceName, tessel::Device::ACS_DEVICE);
    object.strElementName = objectName;
    object.eElementType = elementType;
    object.strDetail = detail;
    m_pLogs->WriteOperation(type, object);
}

void CPublicClientController::WriteGroupManageLog(LogType type, const tessel::GroupStruct& group)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(group.uiGroupID));
    CControllerLogs::Object object;
    object.strGroupName = group.strGroupName;
    object.iElementID = static_cast<int>(group.uiGroupID);
    m_pLogs->WriteOperation(type, object);
}

void CPublicClientController::WriteEncodeCameraManageLog(LogType type, const tessel::CameraStruct& camera)
{
    WriteOperation(type, camera, std::string());
}

// Also writes the event configuration rows of alarm inputs, so a change to the row's layout shows
// in both kinds.
void CPublicClientController::WriteAlarmInputManageLog(LogType type, const tessel::AlarmInputStruct& input)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(input.uiAlarmInputID));
    m_pLogs->WriteOperation(type, ElementObject(input, input.strGroupName, input.strAlarmInputName,
                                                tessel::LocalLog::ELEMENT_ALARM_INPUT, input.uiAlarmInputID));
}

void CPublicClientController::WriteRegionManageLog(LogType type, const tessel::RegionStruct& region)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(region.uiRegionID));
    m_pLogs->WriteOperation(type, ElementObject(region, region.strGroupName, region.strRegionName,
                                                tessel::LocalLog::ELEMENT_ZONE, region.uiRegionID));
}

void CPublicClientController::WriteDoorManageLog(LogType type, const tessel::DoorStruct& door)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(door.DoorID));
    m_pLogs->WriteOperation(
        type, ElementObject(door, door.GroupName, door.DoorName, tessel::LocalLog::ELEMENT_ACS_DOOR, door.DoorID));
}

// The element type is ELEMENT_NONE although the row has an ID, so a reader cannot tell from the
// type what the number belongs to; the name and the log type have to do that.
void CPublicClientController::WriteChannelControllerManageLog(LogType type,
                                                              const tessel::ChannelControllerStruct& controller)
{
    Journal::Record("WriteLog", static_cast<int>(type), static_cast<long long>(controller.ChannelControllerID));
    m_pLogs->WriteOperation(type, ElementObject(controller, controller.GroupName, controller.ChannelControllerName,
                                                tessel::LocalLog::ELEMENT_NONE, controller.ChannelControllerID));
}

// The nickname takes the place of the device name, and the category marks the row as one of a
// stream media server.
void CPublicClientController::WriteStreamMediaServerManageLog(LogType type, const std::string& nickName)
{
    Journal::Record("WriteLog", static_cast<int>(type), -1);
    m_pLogs->WriteOperation(type, DeviceObject(nickName, tessel::Device::STREAM_MEDIA_SERVER));
}

void CPublicClientController::WriteRecordConfigLog(const tessel::CameraStruct& camera)
{
    WriteOperation(kRecordConfigLogType, camera, std::string());
}

void CPublicClientController::WriteCameraEventConfigLog(const tessel::CameraStruct& camera)
{
    WriteOperation(kEventConfigLogType, camera, std::string());
}

// The cast lets the shared method carry the event configuration type; the region and server forms
// below do the same. The type becomes a plain number again before the row is filled.
void CPublicClientController::WriteAlarmInputEventConfigLog(const tessel::AlarmInputStruct& input)
{
    WriteAlarmInputManageLog(static_cast<LogType>(kEventConfigLogType), input);
}

void CPublicClientController::WriteRegionEventConfigLog(const tessel::RegionStruct& region)
{
    WriteRegionManageLog(static_cast<LogType>(kEventConfigLogType), region);
}

void CPublicClientController::WriteServerExceptionEventConfigLog(const std::string& deviceName,
                                                                 tessel::Device::DeviceCategory category)
{
    WriteServerOperLog(static_cast<LogType>(kEventConfigLogType), deviceName, category);
}

// ---- Errors

QString CPublicClientController::GetErrorInfo() const
{
    // Module and code come from one read, so they belong to the same error. Ask right after the
    // failure: another library call in between may replace the last error.
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    return Vistrel::CErrorTable::Text(error.module, error.code);
}

QString CPublicClientController::GetErrorInfoByCode(int module, int code) const
{
    return Vistrel::CErrorTable::Text(module, code);
}

// Gives the same text as GetErrorInfoByCode for the same pair.
QString CPublicClientController::GetErrorMessageByCode(int module, int code) const
{
    return Vistrel::CErrorTable::Text(module, code);
}

// ---- Look-ups

tessel::ICamera* CPublicClientController::GetICameraByID(unsigned int cameraID)
{
    // The look-ups own what they return. A retired copy is released in a later event of the GUI
    // thread, so a caller there can use the pointer until its current event ends but should ask
    // again by ID rather than keep it. This holds for the other answers of m_pLookups below as
    // well.
    return m_pLookups->GetCamera(cameraID);
}

tessel::ICamera* CPublicClientController::GetICameraByGuid(const std::string& channelGUID, const std::string& pluginID)
{
    return m_pLookups->GetCameraByGuid(channelGUID, pluginID);
}

tessel::ICamera* CPublicClientController::GetICameraByDeviceAndChannelNo(const std::string& deviceGUID,
                                                                         tessel::Device::DeviceCategory category,
                                                                         int channelNo)
{
    return m_pLookups->GetCameraByDeviceAndChannelNo(deviceGUID, category, channelNo);
}

tessel::IAlarmInput* CPublicClientController::GetIAlarmInputByID(unsigned int alarmInputID)
{
    return m_pLookups->GetAlarmInput(alarmInputID);
}

tessel::IRegion* CPublicClientController::GetIRegionInputByID(unsigned int regionID)
{
    return m_pLookups->GetRegion(regionID);
}

tessel::IRegion* CPublicClientController::GetIRegionByDeviceAndRegionNo(const std::string& deviceGUID,
                                                                        tessel::Device::DeviceCategory category,
                                                                        unsigned int regionNo)
{
    return m_pLookups->GetRegionByDeviceAndRegionNo(deviceGUID, category, regionNo);
}

tessel::IAbstractDevice* CPublicClientController::GetIDeviceByGUID(const std::string& deviceGUID)
{
    return m_pLookups->GetDeviceByGUID(deviceGUID);
}

tessel::IAbstractDevice* CPublicClientController::GetIDeviceByID(unsigned int deviceID,
                                                                 tessel::Device::DeviceCategory category)
{
    // The transport and cloud managers hand out records: their models keep the objects, on the GUI thread.
    if (category == tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE)
    {
        // Null on another thread, and also until GetThirdPartyMgrModel has built the model:
        // looking a device up does not build it. The cloud devices below follow the same rule with
        // GetQueltAccountMgrModel.
        return m_pTransportModel && QThread::currentThread() == thread()
                   ? m_pTransportModel->FindDeviceByDeviceID(deviceID)
                   : nullptr;
    }
    if (category == tessel::Device::QUELT_DEVICE)
    {
        return m_pQueltModel && QThread::currentThread() == thread() ? m_pQueltModel->FindDeviceByDeviceID(deviceID)
                                                                     : nullptr;
    }
    return m_pLookups->GetDeviceByID(deviceID, category);
}

tessel::IAbstractNorvDeviceManager* CPublicClientController::GetNorvDeviceManager() const
{
    return m_pLookups->GetNorvDeviceManager();
}

int CPublicClientController::AlarmTypeToEventType(tessel::Alarm::AlarmType type) const
{
    return m_pLookups->AlarmTypeToEventType(static_cast<int>(type));
}

bool CPublicClientController::IsZeroChannel(const tessel::ICamera* camera) const
{
    // A null camera counts as no zero channel, so the result of a look-up can be passed straight
    // in.
    return camera != nullptr && camera->GetChannelType() == kZeroChannelType;
}

// Builds the model on the first request and hands the same one to later callers. The controller
// owns it: the pointer ends when InitController brings another group manager or when the
// controller is released. Without a group manager the answer is null, and a later call tries
// again. There is no lock, so the group getters belong on one thread.
template <class Model>
Vistrel::CLogicModel* CPublicClientController::SharedModel(std::unique_ptr<Vistrel::CLogicModel>& model)
{
    if (!model && m_pGroupManager != nullptr)
    {
        model = std::make_unique<Model>(m_pGroupManager);
    }
    return model.get();
}

Vistrel::CLogicModel* CPublicClientController::GetEncodeGroupMgrModel()
{
    return SharedModel<Vistrel::CEncodeLogicModel>(m_pEncodeModel);
}

Vistrel::CLogicModel* CPublicClientController::GetAlarmInputGroupMgrModel()
{
    return SharedModel<Vistrel::CAlarmInputLogicModel>(m_pAlarmInputModel);
}

Vistrel::CLogicModel* CPublicClientController::GetRegionGroupMgrModel()
{
    return SharedModel<Vistrel::CRegionLogicModel>(m_pRegionModel);
}

Vistrel::CLogicModel* CPublicClientController::GetDoorGroupMgrModel()
{
    return SharedModel<Vistrel::CDoorLogicModel>(m_pDoorModel);
}

// Built on demand like the group models, but dropped by ReleaseDeviceModels. That also clears the
// manager, so a request that comes after the teardown gets null rather than a model over a plug-in
// that has left.
Vistrel::CITransportThirdPartyDeviceMgrModel* CPublicClientController::GetThirdPartyMgrModel()
{
    if (!m_pTransportModel && m_pTransportManager != nullptr)
    {
        Vistrel::TransportThirdPartyDeviceNodeParam param;
        param.bDevice = true;
        m_pTransportModel = std::make_unique<Vistrel::CITransportThirdPartyDeviceMgrModel>(param, m_pTransportManager);
    }
    return m_pTransportModel.get();
}

Vistrel::CINorvDeviceManagerModel* CPublicClientController::GetNorvDeviceMgrModel()
{
    // The manager comes from the look-ups, not from a member here. A model that exists is returned
    // without comparing its manager with this one, so whoever changes the manager must drop the
    // model, as InitAlarmListener and ReleaseAlarmListener do.
    tessel::IAbstractNorvDeviceManager* norv = m_pLookups->GetNorvDeviceManager();
    if (!m_pNorvModel && norv != nullptr)
    {
        Vistrel::NorvDeviceNodeParam param;
        param.bDevice = true;
        m_pNorvModel = std::make_unique<Vistrel::CINorvDeviceManagerModel>(param, norv);
    }
    return m_pNorvModel.get();
}

Vistrel::CIQueltAccountMgrModel* CPublicClientController::GetQueltAccountMgrModel()
{
    if (!m_pQueltModel && m_pQueltManager != nullptr)
    {
        Vistrel::QueltAccountParam param;
        param.bDevice = true;
        param.bChannel = true;
        m_pQueltModel = std::make_unique<Vistrel::CIQueltAccountMgrModel>(param, m_pQueltManager.load());
    }
    return m_pQueltModel.get();
}

Vistrel::CStreamMediaServerMgrModel* CPublicClientController::GetStreamMediaServerMgrModel()
{
    if (!m_pSMSModel && m_pSMSManager != nullptr)
    {
        m_pSMSModel = std::make_unique<Vistrel::CStreamMediaServerMgrModel>(m_pSMSManager);
    }
    return m_pSMSModel.get();
}

// The models go first and the managers after them, so no model outlasts the pointer kept for it.
// With the managers null the getters cannot build again, except for m_pNorvModel, whose manager
// sits in the look-ups: InitAlarmListener sets that one beforehand, ReleaseAlarmListener clears it
// afterwards.
void CPublicClientController::ReleaseDeviceModels()
{
    m_pTransportModel.reset();
    m_pNorvModel.reset();
    m_pQueltModel.reset();
    m_pSMSModel.reset();
    m_pTransportManager = nullptr;
    m_pQueltManager = nullptr;
    m_pSMSManager = nullptr;
}

void CPublicClientController::ScheduleReleaseRetired()
{
    // After the current GUI-thread event: a caller there may still use the copy it was given.
    if (m_bReleaseScheduled.exchange(true))
    {
        // One queued run releases everything retired until then, so a further request has nothing
        // to add.
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this]()
        {
            // Cleared before the release, so that a copy retired while ReleaseRetired runs posts
            // another run. Cleared afterwards, that request would be swallowed and the copy would
            // stay until some later retirement.
            m_bReleaseScheduled = false;
            m_pLookups->ReleaseRetired();
        },
        Qt::QueuedConnection);
}

// ---- Settings and flags

int CPublicClientController::GetPlayWindowScaleType() const
{
    // Each setting has a fallback for the time without a system configuration: -1 here, 0 for the
    // snapshot picture type and false for the yes-or-no settings. Callers can therefore ask before
    // InitController and after the release.
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr ? static_cast<int>(config->GetDisplayScale()) : -1;
}

// Tells the receivers without storing anything, so GetPlayWindowScaleType goes on answering the
// saved setting. The first signal carries the new type, the second only says that it changed.
void CPublicClientController::SetPlayWindowScaleTypeFromOptImage(int type)
{
    emit SignalPlayWindowScaleType(type);
    emit SignalScaleTypeChanged();
}

int CPublicClientController::GetSnapshotPicType() const
{
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr ? static_cast<int>(config->GetSnapshotPicType()) : 0;
}

bool CPublicClientController::IsEnablePreviewAfterWindowMinimized() const
{
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr && config->IsEnablePreviewAfterWindowMinimized();
}

bool CPublicClientController::IsEnableDisconnectMultiStreams() const
{
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr && config->IsEnableDisconnectMultiStreams();
}

bool CPublicClientController::IsShowPlayWindowToolbar() const
{
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr && config->IsEnableToolBar();
}

bool CPublicClientController::CheckEmailConfigEmpty() const
{
    const tessel::IEmailConfig* email = m_pSystemManager != nullptr ? m_pSystemManager->GetEmailConfig() : nullptr;
    // One empty text of the three is enough for true. Port, encryption and login are not looked
    // at, so false does not mean that a mail can be sent.
    return email == nullptr || email->GetSMTPAddress().empty() || email->GetEmailFrom().empty() ||
           email->GetEmialTo().empty();
}

void CPublicClientController::AlarmSoundChanged()
{
    emit SignalSelfAlarmSoundChanged();
}

namespace
{
// The client's own switch for a device family, which is separate from whether its manager was
// given. The IsSupport methods that ask it need both.
bool FamilySwitchedOn(int category)
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->IsDeviceMgrEnabled(category);
}
} // namespace

bool CPublicClientController::SetEnableDeviceMgr(tessel::Device::DeviceCategory category, bool enable)
{
    Journal::Record("SetEnableDeviceMgr", static_cast<int>(category), enable ? 1 : 0);
    // The signal follows only when the setting was taken, so receivers that ask the IsSupport
    // methods again find the new switch in place. Otherwise the caller gets false and nobody is
    // told.
    if (!OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SetDeviceMgrEnabled(category, enable))
    {
        return false;
    }
    emit SignalSupportDeviceTypeUpdated();
    return true;
}

bool CPublicClientController::IsSupportEncodeDevice() const
{
    return m_pSupport->Get().bNorv;
}

bool CPublicClientController::IsSupportAlarmHost() const
{
    VistrelSim::SupportAnswers answers;
    // Answers set through the simulation hooks win over the managers. Without them alarm hosts are
    // supported when the maker-device manager is there; access control and channel controllers
    // depend on that same manager.
    if (VistrelSim::Hooks::SupportAnswersSet(answers))
    {
        return answers.bAlarmHost;
    }
    return m_pSupport->Get().bNorv;
}

bool CPublicClientController::IsSupportAccessControl() const
{
    VistrelSim::SupportAnswers answers;
    if (VistrelSim::Hooks::SupportAnswersSet(answers))
    {
        return answers.bAccessControl;
    }
    return m_pSupport->Get().bNorv;
}

bool CPublicClientController::IsSupportChannelController() const
{
    VistrelSim::SupportAnswers answers;
    if (VistrelSim::Hooks::SupportAnswersSet(answers))
    {
        return answers.bChannelController;
    }
    return m_pSupport->Get().bNorv;
}

bool CPublicClientController::IsSupportCalvor() const
{
    VistrelSim::SupportAnswers answers;
    if (VistrelSim::Hooks::SupportAnswersSet(answers))
    {
        return answers.bCalvor;
    }
    // Both are needed: the manager given to InitAlarmListener and the client's switch. After a
    // teardown the flags are reset, so the answer is false whatever the switch says.
    return m_pSupport->Get().bCalvor && FamilySwitchedOn(104);
}

bool CPublicClientController::IsSupportTransportThirdPartyDevice() const
{
    VistrelSim::SupportAnswers answers;
    // The set answers can leave this one open: 1 gives true and 0 gives false, while a negative
    // value falls through to the manager and the switch. A number above 1 counts as no.
    if (VistrelSim::Hooks::SupportAnswersSet(answers) && answers.iTransport >= 0)
    {
        return answers.iTransport == 1;
    }
    return m_pSupport->Get().bTransport && FamilySwitchedOn(7);
}

bool CPublicClientController::IsSupportQuelt() const
{
    return m_pSupport->Get().bQuelt && FamilySwitchedOn(100);
}

bool CPublicClientController::IsSupportUpgradeServer() const
{
    return m_pSupport->Get().bUpgradeServer && FamilySwitchedOn(105);
}

// Depends on the manager alone; neither the set answers nor the client's switch are asked.
bool CPublicClientController::IsSupportStreamMediaServer() const
{
    return m_pSupport->Get().bStreamMedia;
}

void CPublicClientController::GetSupportDeviceTypeList(std::list<tessel::Device::DeviceCategory>& types) const
{
    VistrelSim::SupportAnswers answers;
    if (VistrelSim::Hooks::SupportAnswersSet(answers))
    {
        // The caller's list is replaced, not added to. The set list is taken whole and not matched
        // with the single questions, of which the encode, Quelt, upgrade server and stream media
        // ones do not read the set answers.
        types = answers.types;
        return;
    }
    types = m_pSupport->DeviceTypes();
}

// ---- Other calls

void CPublicClientController::ShowEMailConfigWindow(QWidget* parent)
{
    // No window is made here: a receiver of the signal opens it, and without one nothing happens.
    emit SignalShowEmailConfig(parent);
}

void CPublicClientController::SetImportProcess(int state)
{
    Journal::Record("SetImportProcess", state);
    m_iImportProcess = state;
}

void CPublicClientController::SetRemoteLocateToNode(int page, int node)
{
    Journal::Record("SetRemoteLocateToNode", page, node);
    m_iRemotePage = page;
    m_iRemoteNode = node;
}

void CPublicClientController::SetRemoteDisplayMode(int mode, int pages, bool readOnly)
{
    Journal::Record("SetRemoteDisplayMode", mode, pages, readOnly ? 1 : 0);
    m_iRemoteDisplayMode = mode;
    m_iRemoteDisplayPages = pages;
    m_bRemoteReadOnly = readOnly;
}

bool CPublicClientController::ShowRemoteConfig(const std::string& deviceGUID, QWidget* parent, int channelNo,
                                               bool bReserved1, bool bReserved2)
{
    Journal::Record("ShowRemoteConfig", deviceGUID, channelNo, bReserved1 ? 1 : 0, bReserved2 ? 1 : 0);
    tessel::IAbstractNorvDeviceManager* norv = GetNorvDeviceManager();
    tessel::AbstractNorvDeviceStruct record;
    // Without a manager or for an unknown GUID no window appears and the caller gets false. The
    // journal line above is there all the same, so a failed request can be traced.
    if (norv == nullptr || !norv->GetDeviceStructByGUID(record, deviceGUID))
    {
        return false;
    }
    // The basic record only: the login parameters hold the password. A value the device did not give has no
    // line, rather than a label with nothing after it.
    QStringList lines;
    // Address and port go in with one call of arg, which fills both places in a single pass. With
    // two calls in a row an address such as "fe80::1%2" would have its own "%2" replaced by the
    // port.
    lines << tr("Name: %1").arg(QString::fromStdString(record.strDeviceName))
          << tr("Address: %1:%2").arg(QString::fromStdString(record.strIPAddress), QString::number(record.usPort));
    if (!record.strSN.empty())
    {
        lines << tr("Serial number: %1").arg(QString::fromStdString(record.strSN));
    }
    if (!record.strSoftwareVersion.empty())
    {
        lines << tr("Version: %1").arg(QString::fromStdString(record.strSoftwareVersion));
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowMessageInfo(
        tr("Remote Configuration"), lines.join(QLatin1Char('\n')), parent);
    return true;
}

bool CPublicClientController::ShowQueltRemoteConfig(int queltChannelID, QWidget* parent)
{
    Journal::Record("ShowQueltRemoteConfig", queltChannelID);
    // The cloud service keeps the channel's configuration; the client can only point the operator there.
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowMessageInfo(
        tr("Remote Configuration"), tr("Channel %1 is configured on %2.").arg(queltChannelID).arg(GetQueltTrans()),
        parent);
    // True for any channel number, as the channel is not looked up before the message is shown.
    return true;
}

int CPublicClientController::GetUserIDByDevice(const tessel::IAbstractDevice* device) const
{
    tessel::AbstractNorvDeviceStruct record;
    // A device that cannot give this record is treated as one without a login. Negative IDs are
    // levelled to -1 below: -5 becomes -1, while 0 is returned as it is.
    if (device == nullptr || !device->ToStruct(record))
    {
        return -1;
    }
    return record.iUserID < 0 ? -1 : record.iUserID;
}

bool CPublicClientController::ShowRemoteConfig(int loginID, const QString& /*userName*/, QWidget* parent)
{
    tessel::IAbstractNorvDeviceManager* norv = GetNorvDeviceManager();
    tessel::AbstractNorvDeviceStruct record;
    // A login the manager knows leads to the same window as its GUID, with channel 0, and that
    // call writes the journal line. Only a login the manager does not know goes on to the device
    // library below.
    if (norv != nullptr && norv->GetDeviceStructForLoginID(record, loginID))
    {
        return ShowRemoteConfig(record.strDeviceGUID, parent, 0, false, false);
    }
    // A login made directly with the device library (a recorder's channel device): the library's own
    // information of that login. The user name is never journalled.
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    // Written before the test, so that a login unknown to the library leaves a line too, ending in
    // 0.
    Journal::Record("ShowRemoteConfig:login", loginID, device ? 1 : 0);
    if (!device)
    {
        return false;
    }
    const QString text = tr("Address: %1:%2\nSerial number: %3")
                             .arg(QString::fromStdString(device->address), QString::number(device->port),
                                  QString::fromStdString(device->serialNumber));
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowMessageInfo(tr("Remote Configuration"),
                                                                                        text, parent);
    return true;
}

// ---- Landed calls

QString CPublicClientController::GetQueltTrans() const
{
    // Fixed text that is not run through tr, so ShowQueltRemoteConfig shows it alike in each
    // language.
    return QStringLiteral("Quelt");
}

void CPublicClientController::SendDeviceOfflineAlarm(long userID, int alarmType)
{
    Journal::Record("SendDeviceOfflineAlarm", userID, alarmType);
    // Both numbers are cast without a range check. A receiver on another thread gets them through
    // the event queue, which works because RegisterMetaTypes has registered the two types.
    emit SignalSendDevicOfflineAlarm(static_cast<tessel::UserID>(userID),
                                     static_cast<tessel::Alarm::AlarmType>(alarmType));
}

void CPublicClientController::StopVoiceTalkByUserID(long userID, bool stopAll)
{
    Journal::Record("StopVoiceTalkByUserID", userID, stopAll ? 1 : 0);
}

namespace
{
// One pointer for the whole process rather than one for each controller, so all instances give the
// same answer. It is borrowed, and ReleaseController leaves it alone: whoever set it has to set
// null before the object goes. The atomic covers the pointer itself, not calls still running on
// the object.
std::atomic<Vistrel::INorvDeviceManagerPluginAPI*> g_norvDeviceManagerPluginAPI{nullptr};
} // namespace

Vistrel::INorvDeviceManagerPluginAPI* CPublicClientController::GetNorvDeviceManagerPluginAPI() const
{
    return g_norvDeviceManagerPluginAPI.load();
}

void CPublicClientController::SetNorvDeviceManagerPluginAPI(Vistrel::INorvDeviceManagerPluginAPI* api)
{
    g_norvDeviceManagerPluginAPI.store(api);
}

void CPublicClientController::SetHasVideoIntercomPlugin(bool has)
{
    Journal::Record("SetHasVideoIntercomPlugin", has ? 1 : 0);
    m_bHasVideoIntercomPlugin = has;
}
