/*
 * Fills the System menu and carries out its commands. The longer jobs share one pattern: the slot
 * checks the operator's right and asks for what it needs, then hands a task to the wait watcher,
 * and the task leaves its outcome in m_iTaskResult and m_strTaskError, which the slot reads to
 * tell the operator. The key password travels the same way, through m_strKeyPassword. Exchange
 * with the other clients rests on stored login records, and a signal from the database backup can
 * open the backup settings.
 */
#include "ui/MainWindow/Title/SystemMenu.h"

#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Entity/OtherClientUser.h"
#include "logical/Entity/OtherClientUserManager.h"
#include "logical/NetworkComm/BroadcastCtrl.h"
#include "logical/ProcessComm/VideoWallProcessCommMgr.h"
#include "ui/DeviceConfig/DeviceCfgBusiness.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/AutoBackupDlg.h"
#include "ui/MainWindow/OtherClientUserLoginWidget.h"
#include "ui/MainWindow/Title/BroadcastMgr.h"
#include "ui/MainWindow/Title/KeyPasswordDialog.h"
#include "ui/MainWindow/Title/MenuWindowPlacement.h"
#include "ui/UserManage/UserSwitchWnd.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/AbstractAreaModel.h>
#include <Vistrel/DBExportOperation.h>
#include <Vistrel/DBImportOperation.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>

#include <vector>

namespace Tessel
{
namespace
{
constexpr int kRightCloseSoftware = 400;
constexpr int kRightImportConfig = 404;
constexpr int kRightExportConfig = 405;
constexpr int kLogExportConfig = 1102;
constexpr int kLogImportConfig = 1103;
// Area IDs are cast to unsigned before they are compared with this, so an ID of -1 matches it as
// well.
constexpr unsigned int kInvalidAreaID = 0xFFFFFFFF;

// The hook lives in a function static and is handed out by reference, so SetFileDialogHook and
// AskFile work on the same object, and one hook serves all menus of the process.
CSystemMenu::FileDialogHook& FileDialogs()
{
    static CSystemMenu::FileDialogHook hook;
    return hook;
}

QString AskFile(bool save, QWidget* parent, const QString& caption, const QString& filter)
{
    // A hook that has been set replaces the real dialog completely; it gets neither the parent nor
    // the starting directory.
    if (FileDialogs())
    {
        return FileDialogs()(save, caption, filter);
    }
    return AskFileOverMenuOpener(save, parent, caption, QStringLiteral("."), filter);
}

CPublicClientController* Facade()
{
    // The result can be null when no controller exists, and the callers here test it before use.
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

void WriteOtherLog(int type)
{
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteOtherLog(CPublicClientController::LogType(type));
    }
}

const QString kLoadingPicture = QStringLiteral(":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif");

QString LastErrorText()
{
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfo() : QString();
}

// findChild searches the whole tree below root and gives the first match, so at most one window of
// the type is closed per call.
template <class T> void CloseFirstOf(QObject* root)
{
    if (T* found = root->findChild<T*>())
    {
        found->close();
    }
}

using UserRef = tessel::COtherClientUserManager::UserRef;

tessel::COtherClientUserManager* OtherClients()
{
    return Tamber::CSingleton<tessel::COtherClientUserManager>::Instance();
}

// The login widget's answer, filled from the stored record when there is one; false when it was not accepted.
bool RunLogin(QWidget* parent, tessel::COtherClientUserLoginWidget::Mode mode, const UserRef& filled,
              std::string& userName, std::string& password, bool& autoLogin)
{
    // With an empty record the fields are not filled in beforehand. When the login is not
    // accepted, the three output values stay as the caller set them, because they are written only
    // after exec has returned 1.
    tessel::COtherClientUserLoginWidget login(parent);
    login.SetMode(mode);
    if (filled)
    {
        login.SetUserInfo(OxelGUIToolkit::ConvertToUnicode(filled->GetUserName().c_str()),
                          OxelGUIToolkit::ConvertToUnicode(filled->GetPassword().c_str()), filled->IsAutoLogin());
    }
    if (login.exec() != 1)
    {
        return false;
    }
    QString name;
    QString secret;
    login.GetUserInfo(name, secret, autoLogin);
    userName = OxelGUIToolkit::ConvertFromUnicode(name);
    password = OxelGUIToolkit::ConvertFromUnicode(secret);
    return true;
}

// The import that tells, as the operation deletes it, which key file the archive carried and why it failed.
class CNotedImport final : public tessel::CDBImportImpl
{
public:
    // Both references are written again in the destructor, so what they refer to must outlive the
    // import. ImportTask binds them to members of the menu, which are still there when the slot
    // reads them after the task.
    CNotedImport(int& keyFile, QString& reason) : m_keyFile(keyFile), m_reason(reason)
    {
        m_keyFile = static_cast<int>(KeyFile::None);
    }
    ~CNotedImport() override
    {
        // The base part is still whole while this body runs, so its state can be read here for the
        // last time.
        m_keyFile = static_cast<int>(GetKeyFile());
        m_reason = GetLastErrorMsg();
    }
    CNotedImport(const CNotedImport&) = delete;
    CNotedImport& operator=(const CNotedImport&) = delete;

private:
    int& m_keyFile;
    QString& m_reason;
};

constexpr auto kRegisterMode = tessel::COtherClientUserLoginWidget::REGISTER_MODE;
constexpr auto kLoginMode = tessel::COtherClientUserLoginWidget::LOGIN_MODE;
} // namespace

CSystemMenu::CSystemMenu(QAction* lockAction, QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&System"));
    // The lock action is made by the caller and only shown here; addAction does not take ownership
    // of an existing action.
    if (lockAction != nullptr)
    {
        addAction(lockAction);
    }
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/SwitchUser.png")), tr("Switch User"), this,
              &CSystemMenu::OnSwitchUser);
    addSeparator();
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/ImportSql.png")), tr("Import Client Config File"),
              this, &CSystemMenu::OnImportConfigFile);
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/ExportSql.png")), tr("Export Client Config File"),
              this, &CSystemMenu::OnExportConfigFile);

    // The connection is made only if the controller already exists when the menu is built; one
    // created later is not picked up. Qt drops both connections below when the menu is destroyed.
    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalDoorControl, this, &CSystemMenu::OnDoorControl);
    }
    connect(Tamber::CSingleton<tessel::CDataBaseBackup>::Instance(), &tessel::CDataBaseBackup::SignalInvalidBackupInfo,
            this, &CSystemMenu::OnAutoBackupPathInvalid);
}

CSystemMenu::~CSystemMenu() = default;

void CSystemMenu::SetFileDialogHook(FileDialogHook hook)
{
    FileDialogs() = std::move(hook);
}

void CSystemMenu::OnSynTask() {}

// Ends running broadcasts and voice talks, with the operator's consent, before the switch dialog
// appears. They stay ended even if that dialog is then cancelled.
void CSystemMenu::OnSwitchUser()
{
    QWidget* window = OxelGUIToolkit::GetParentWindow(this);
    CPublicClientController* facade = Facade();
    tessel::CBroadcastCtrl* broadcast = Tamber::CSingleton<tessel::CBroadcastCtrl>::Instance();
    // One running talk or broadcast is enough for the question. Any answer other than 1 leaves
    // both running and gives up the switch.
    if ((facade != nullptr && facade->IsVoiceTalk()) || broadcast->IsBroadcasting())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Switch User"), tr("Some device is proceeding broadcast or voice talk, Stop it now?"), window) != 1)
        {
            return;
        }
        OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->ReSetQueue();
        broadcast->StopBroadcast();
        Vistrel::CLogicModel* groups = OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
        // No list of open talks is at hand here, so the stop is sent for every camera of every
        // area with a valid ID, whether it is talking or not.
        if (groups != nullptr && facade != nullptr)
        {
            std::vector<Vistrel::CAbstractAreaModel> areas;
            groups->GetAllAreaModels(areas);
            for (const Vistrel::CAbstractAreaModel& area : areas)
            {
                if (static_cast<unsigned int>(area.GetAreaID()) == kInvalidAreaID)
                {
                    continue;
                }
                QVector<tessel::ICamera*> cameras;
                groups->GetAllCamerasByAreaID(cameras, static_cast<unsigned int>(area.GetAreaID()));
                for (tessel::ICamera* camera : cameras)
                {
                    facade->StopVoiceTalk(camera, std::string(), nullptr);
                }
            }
        }
    }

    CUserSwitchWnd switchWnd(window);
    if (switchWnd.exec() != QDialog::Accepted)
    {
        return;
    }
    // The viewers stand over the window the menu belongs to (the log viewer under its File menu), none under
    // this menu itself.
    QObject* root = window != nullptr ? static_cast<QObject*>(window) : this;
    // Reached only after an accepted switch, so a cancelled one leaves the viewers open.
    CloseFirstOf<LoadLogFile>(root);
    CloseFirstOf<CBasePlayWnd>(root);
    CloseFirstOf<OxelGUIToolkit::CSnapShotDialog>(root);
}

// Takes the operator through right, file and confirmation, then runs the import once or more,
// depending on the key file. A refusal at any of the first three steps returns before anything is
// run or logged.
void CSystemMenu::OnImportConfigFile()
{
    QWidget* parent = parentWidget();
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckOtherOperRight(kRightImportConfig, parent, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    const QString path = AskFile(false, this, tr("Please Select A Database File"),
                                 tr("Database Files") + QStringLiteral("(*.zip *.db *.mdb)"));
    // The empty path has to be tested first: ConfirmImport answers true for a path that is no
    // file, so a cancelled file dialog would otherwise start an import.
    if (path.isEmpty() || !ConfirmImport(path))
    {
        return;
    }
    using KeyFile = tessel::CDBImportImpl::KeyFile;
    // A sealed key file takes nothing over until its password is given: asked for until it opens it.
    for (;;)
    {
        // Each pass is a full import of the same path. The first normally runs with no password,
        // since both import and export empty m_strKeyPassword after their task; later passes use
        // the one just entered.
        RunTask(&CSystemMenu::ImportTask, path, parent);
        // Cleared right after the run, so a password serves one attempt and a refused one is not
        // tried again.
        m_strKeyPassword.clear();
        // m_iImportKeyFile is final at this point, because the import object writes it in its
        // destructor, during the task. PasswordNeeded and PasswordRefused go round again; every
        // other state leaves the loop, whether the import succeeded or not.
        const auto keyFile = static_cast<KeyFile>(m_iImportKeyFile);
        if (keyFile != KeyFile::PasswordNeeded && keyFile != KeyFile::PasswordRefused)
        {
            break;
        }
        CKeyPasswordDialog dialog(CKeyPasswordDialog::IMPORT_MODE, OxelGUIToolkit::GetParentWindow(this));
        if (keyFile == KeyFile::PasswordRefused)
        {
            dialog.ShowRefused();
        }
        if (dialog.exec() != QDialog::Accepted)
        {
            // Set after RunTask, which clears the text at its start, so this message replaces
            // whatever the last attempt left and is the one shown below.
            m_strTaskError = tr("No password was given for the key file of the archive, so nothing was imported.");
            break;
        }
        m_strKeyPassword = dialog.TakePassword();
    }
    if (m_iTaskResult == 0)
    {
        QString text = tr("Import databases successful. Please restart the software.");
        // The warning belongs to success only: the import has gone through, but without the key
        // file the encrypted fields may be unreadable here.
        if (static_cast<KeyFile>(m_iImportKeyFile) == KeyFile::None)
        {
            text += QLatin1Char('\n') +
                    tr("The file carries no key file, so its encrypted data (user names, device passwords, e-mail "
                       "account) can be read only by the installation that exported it.");
        }
        // The running client still works with what the import replaces: the word stays until it is read.
        Information()->ShowMessageInfo(tr("Information"), text, parent);
    }
    else
    {
        Information()->ShowLastErrorInfo(m_strTaskError, QString(), tr("Failed to import configuration file!"), parent);
    }
    // Logged for success and failure alike, and also when the operator gave no password, since an
    // attempt was made by then.
    WriteOtherLog(kLogImportConfig);
}

void CSystemMenu::OnExportConfigFile()
{
    QWidget* parent = parentWidget();
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckOtherOperRight(kRightExportConfig, parent, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    QString path = AskFile(true, this, tr("Export Database File"), tr("Config Files") + QStringLiteral("(*.zip)"));
    if (path.isEmpty())
    {
        return;
    }
    // The comparison is case-sensitive: "site" becomes "site.zip", and "site.ZIP" becomes
    // "site.ZIP.zip".
    if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseSensitive))
    {
        path += QStringLiteral(".zip");
    }
    // The key file goes into the archive only sealed with a password of the operator's.
    {
        // The dialog has its own block, so it is gone before the wait display comes up. Cancelling
        // it ends the export without a task and without a log entry.
        CKeyPasswordDialog dialog(CKeyPasswordDialog::EXPORT_MODE, OxelGUIToolkit::GetParentWindow(this));
        if (dialog.exec() != QDialog::Accepted)
        {
            return;
        }
        m_strKeyPassword = dialog.TakePassword();
    }
    RunTask(&CSystemMenu::ExportTask, path, parent);
    // The task has already handed the password to the export object, and the next import must not
    // start with it.
    m_strKeyPassword.clear();
    if (m_iTaskResult == 0)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Export databases successful."), parent);
    }
    else
    {
        Information()->ShowLastErrorInfo(m_strTaskError, QString(), tr("Failed to export configuration file!"), parent);
    }
    WriteOtherLog(kLogExportConfig);
}

// Resets and reboots one device through its login. Each step before the task returns quietly if it
// can't go on, and only a failed or successful task is reported.
void CSystemMenu::OnRestoreDefaultPara()
{
    QWidget* window = OxelGUIToolkit::GetIndependentWindow(this, "QMenu");
    CPublicClientController* facade = Facade();
    if (facade == nullptr || !facade->CheckOtherOperRight(kRightCloseSoftware, window, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("The default parameters will be restored after rebooting. Continue?"), window) != 1)
    {
        return;
    }
    tessel::IAbstractNorvDeviceManager* devices =
        Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIAbstractNorvDeviceManager();
    if (devices == nullptr)
    {
        return;
    }
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    if (!devices->GetDeviceStructs(records) || records.empty())
    {
        return;
    }
    // Only the first record counts: its user ID is the login that the reset and the reboot both
    // use. The empty test above keeps front() valid.
    const int loginID = records.front().iUserID;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSystemMenu::RestoreDefaultTask, loginID, window, kLoadingPicture, tr("Processing..."));
    if (m_iTaskResult != 0)
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(tr("Failed to restore the default parameters!"));
        return;
    }
    // The mark is stored only after both device calls have succeeded, so a failed attempt leaves
    // the settings as they were.
    QSettings settings(QStringLiteral("TesselKelva"), QString());
    settings.setValue(QStringLiteral("RestoreDefaultPara"), true);
    Information()->ShowInformationAtScreenRightBottom(tr("Succeeded to restore the default parameters."));
}

// Starts a file task behind the wait display. The callers read the result members as soon as this
// returns, so they depend on Run coming back only once the task is done.
void CSystemMenu::RunTask(void (CSystemMenu::*task)(QString), const QString& path, QWidget* parent)
{
    // Preset to failure, so a task that never gets to set its result is not taken for the success
    // of an earlier one.
    m_iTaskResult = -1;
    m_strTaskError.clear();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(this, task, path, parent,
                                                                                kLoadingPicture, tr("Processing..."));
}

bool CSystemMenu::ConfirmImport(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
    {
        // Nothing to replace anything with: the import says why.
        return true;
    }
    // The two-argument arg replaces both markers in one pass. With two chained calls, a file name
    // that itself contains "%2" would receive the date.
    const QString text =
        tr("The import replaces this client's user accounts, devices, groups and settings with those in \"%1\" "
           "(saved %2). What was added or changed since then is lost when the software restarts.\n\nImport the "
           "file?")
            .arg(file.fileName(), file.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Import Client Config File"), text,
                                                         OxelGUIToolkit::GetParentWindow(this)) == 1;
}

void CSystemMenu::ImportTask(QString path)
{
    // The operation takes over the import object, so nothing here deletes it. Its constructor sets
    // m_iImportKeyFile to None, which keeps the state of the previous attempt from steering the
    // loop in OnImportConfigFile.
    auto* impl = new CNotedImport(m_iImportKeyFile, m_strTaskError);
    impl->SetKeyPassword(m_strKeyPassword);
    Vistrel::CDBImportOperation import(impl);
    import.SetImportedFile(path);
    m_iTaskResult = import.Exec();
    // The import's own reason first; the last error for the failures that set only that.
    if (m_iTaskResult == 0)
    {
        m_strTaskError.clear();
    }
    else if (m_strTaskError.isEmpty())
    {
        m_strTaskError = LastErrorText();
    }
}

void CSystemMenu::ExportTask(QString path)
{
    // As with the import, the object is handed to the operation and not deleted here. The password
    // must be set before Exec.
    auto* impl = new tessel::CDBExportImpl();
    impl->SetKeyPassword(m_strKeyPassword);
    Vistrel::CDBExportOperation exportOperation(impl);
    exportOperation.SetExportedFile(path);
    m_iTaskResult = exportOperation.Exec();
    // The last error is read straight after Exec, while it still belongs to this export; after
    // success the text is empty.
    m_strTaskError = m_iTaskResult == 0 ? QString() : LastErrorText();
}

void CSystemMenu::RestoreDefaultTask(int loginID)
{
    CDeviceCfgBusiness business;
    // The reboot is tried only when the reset returned 0, as the first failure ends the
    // expression. A reset of 0 followed by a reboot of 5 gives -1, and only 0 from both gives 0.
    m_iTaskResult = business.ResetDevice(loginID) != 0 || business.RebootDevice(loginID) != 0 ? -1 : 0;
}

void CSystemMenu::OnImportDataFromACSClient()
{
    // A record from an earlier login fills the fields in advance, and the operator still has to
    // confirm them.
    const UserRef stored = OtherClients()->FindOtherClientByClientType(tessel::COtherClientUserManager::ACS_CLIENT);
    std::string userName;
    std::string password;
    bool autoLogin = false;
    if (!RunLogin(parentWidget(), kLoginMode, stored, userName, password, autoLogin))
    {
        return;
    }
    // An existing record is changed in place and a new one is created only if there was none, so
    // repeated logins don't pile up records for this client.
    if (stored)
    {
        stored->ModifyClientInfo(userName, password, autoLogin);
    }
    else
    {
        OtherClients()->CreateOtherClientUser(tessel::COtherClientUserManager::ACS_CLIENT, userName, password,
                                              autoLogin);
    }
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CSystemMenu::OnSynTask, OxelGUIToolkit::GetIndependentWindow(this, "QMenu"), kLoadingPicture,
        tr("Synchronizing..."));
}

// Sends this client's data to the video wall once a login for it is known. Without an
// administrator there, one is registered; with one, the stored or entered login must pass
// IsSurperAdmin. In every branch the transfer is the last step and follows a check or a
// registration.
void CSystemMenu::OnExportDataToVideoWallClient()
{
    QWidget* parent = parentWidget();
    CVideoWallProcessCommMgr* videoWall = Tamber::CSingleton<CVideoWallProcessCommMgr>::Instance();
    constexpr auto kVideoWall = tessel::COtherClientUserManager::VIDEO_WALL_CLIENT;
    std::string userName;
    std::string password;
    bool autoLogin = false;

    if (!videoWall->IsHasSurperAdmin())
    {
        if (!RunLogin(parent, kRegisterMode, UserRef(), userName, password, autoLogin))
        {
            return;
        }
        // Registered on the video wall before anything is stored here, so a failed registration
        // leaves no local record of an account that does not exist.
        if (!videoWall->RegisterSurperAdmin(userName, password))
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Register User failed"), parent);
            return;
        }
        // A record can be left over from before although the video wall has no administrator now,
        // so it is updated if present and created otherwise.
        const UserRef stored = OtherClients()->FindOtherClientByClientType(kVideoWall);
        const bool kept =
            stored
                ? stored->ModifyClientInfo(userName, password, autoLogin)
                : static_cast<bool>(OtherClients()->CreateOtherClientUser(kVideoWall, userName, password, autoLogin));
        // The transfer waits until the login is stored; if that fails, nothing is sent.
        if (kept)
        {
            videoWall->TransferDataToVideoWall();
        }
        return;
    }

    const UserRef stored = OtherClients()->FindOtherClientByClientType(kVideoWall);
    if (!stored)
    {
        if (!RunLogin(parent, kLoginMode, UserRef(), userName, password, autoLogin))
        {
            return;
        }
        // The entered login is checked before it is stored, so a mistyped password does not become
        // the stored one.
        if (!videoWall->IsSurperAdmin(userName, password))
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Username or password is not Valid."), parent);
            return;
        }
        if (OtherClients()->CreateOtherClientUser(kVideoWall, userName, password, autoLogin))
        {
            videoWall->TransferDataToVideoWall();
        }
        return;
    }
    if (!stored->IsAutoLogin())
    {
        return;
    }
    // Stored data may be out of date, for example after a password change on the video wall, so it
    // is checked on each use. If it passes, the transfer runs without a dialog; if not, the login
    // opens with the old values filled in.
    if (videoWall->IsSurperAdmin(stored->GetUserName(), stored->GetPassword()))
    {
        videoWall->TransferDataToVideoWall();
        return;
    }
    if (!RunLogin(parent, kLoginMode, stored, userName, password, autoLogin))
    {
        return;
    }
    if (!videoWall->IsSurperAdmin(userName, password))
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Username or password is not Valid."), parent);
        return;
    }
    // Looked up anew because the login dialog has been open since the first search. If the record
    // is gone by then, nothing is changed or transferred.
    const UserRef again = OtherClients()->FindOtherClientByClientType(kVideoWall);
    if (again && again->ModifyClientInfo(userName, password, autoLogin))
    {
        videoWall->TransferDataToVideoWall();
    }
}

void CSystemMenu::OnDoorControl(unsigned int /*nEntity*/, int /*nType*/, bool /*bOpen*/) {}

// Reports either outcome, not only errors: the flag picks the text.
void CSystemMenu::OnShowError(bool bSucc)
{
    Information()->ShowInformationAtScreenRightBottom(
        bSucc ? tr("Import ACS data succeeded.") : tr("Import ACS data failed."), parentWidget());
}

void CSystemMenu::OnAutoBackParamsConfig()
{
    // The dialog is created on first use and kept for later calls, so there is one per menu.
    if (m_pAutoBackupDlg.isNull())
    {
        m_pAutoBackupDlg = new CAutoBackupDlg(OxelGUIToolkit::GetIndependentWindow(this));
    }
    // Runs on every call, so a dialog that is reused, or still open, is filled again before it is
    // shown.
    m_pAutoBackupDlg->InitData();
    // The warning comes while the menu is closed: Qt would place the settings over the closed menu.
    if (!m_pAutoBackupDlg->isVisible())
    {
        CentreOverMenuOpener(*m_pAutoBackupDlg, this);
    }
    m_pAutoBackupDlg->show();
}

// Reached through the backup's signal, connected in the constructor. The text comes from the
// sender, and only the answer 1 goes on to the settings; any other just closes the warning.
void CSystemMenu::OnAutoBackupPathInvalid(QString strInfo)
{
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), strInfo, OxelGUIToolkit::GetIndependentWindow(this),
            QPixmap(QStringLiteral(":/AccessControl/Icon/Images/AccessControl/Icon/Info.png"))) == 1)
    {
        OnAutoBackParamsConfig();
    }
}
} // namespace Tessel
