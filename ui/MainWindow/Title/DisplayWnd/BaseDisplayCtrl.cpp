#include "ui/MainWindow/Title/DisplayWnd/BaseDisplayCtrl.h"

#include "ui/MainWindow/Title/DisplayWnd/CopyFileThread.h"
#include "ui/resources/TreeViewWidget.h"
#include "ui_Explorer.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PageInfo.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Quarro/SQLite3.h>
#include <Tamber/DiskDriveUtil.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>
#include <Vistrel/ShowNoPrivilegeWay.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>

namespace
{
const char kLogCategory[] = "LocalFiles";
constexpr unsigned long kEmailLimit = 5UL * 1024 * 1024;
constexpr unsigned int kNoKey = static_cast<unsigned int>(-1);
constexpr int kRoleCameraID = 676;
constexpr int kRoleGroupID = 666;

CBaseDisplayCtrl::FileDialogHook& FileDialogs()
{
    static CBaseDisplayCtrl::FileDialogHook hook;
    return hook;
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CBaseDisplayCtrl::CBaseDisplayCtrl(Ui::CExplorer& form, QWidget* parent)
    : QFrame(parent), m_form(form), m_pPicList(new OxelGUIToolkit::CPicLabelList(QSize(172, 120), this))
{
    m_pPicList->setObjectName("m_pPicList");
    m_pPicList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pPicList, 2, 0);
    m_pPicList->SetModel(&m_dataModel);
    connect(m_pPicList, &OxelGUIToolkit::CPicLabelList::SignalSetPageInfo, this, &CBaseDisplayCtrl::OnSetPageInfo);
    connect(m_pPicList, &OxelGUIToolkit::CPicLabelList::SignalLabelClicked, this, &CBaseDisplayCtrl::OnLabelClicked);
    connect(m_form.pPageInfo, &OxelGUIToolkit::CPageInfo::SignalShowPage, m_pPicList,
            &OxelGUIToolkit::CPicLabelList::OnShowPage, Qt::QueuedConnection);
}

CBaseDisplayCtrl::~CBaseDisplayCtrl() = default;

void CBaseDisplayCtrl::SetFileDialogHook(FileDialogHook hook)
{
    FileDialogs() = std::move(hook);
}

void CBaseDisplayCtrl::OnSetPageInfo(unsigned int pages, unsigned int page)
{
    m_form.pPageInfo->SetPageInfo(pages);
    m_form.pPageInfo->ShowSelectedPage(page);
}

void CBaseDisplayCtrl::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
    {
        m_pPicList->SetNoSelectedPic();
    }
}

void CBaseDisplayCtrl::ClickedPicWnd()
{
    OnLabelClicked();
}

void CBaseDisplayCtrl::OnSearch()
{
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CBaseDisplayCtrl::SetShowInfo(const QString& /*text*/) {}

void CBaseDisplayCtrl::Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

QString CBaseDisplayCtrl::TimeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

bool CBaseDisplayCtrl::ReadTimeRange(unsigned int& start, unsigned int& stop)
{
    const QDateTime from = m_form.m_pEditStartDateTime->dateTime();
    const QDateTime to = m_form.m_pEditStopDateTime->dateTime();
    if (to < from)
    {
        Notice(QObject::tr("The start time should be earlier than  end time."));
        return false;
    }
    if (from.addMonths(1) < to)
    {
        Notice(QObject::tr("Only support the snapshot query within one month period."));
        return false;
    }
    start = static_cast<unsigned int>(from.toSecsSinceEpoch());
    stop = static_cast<unsigned int>(to.toSecsSinceEpoch());
    return true;
}

CBaseDisplayCtrl::Target CBaseDisplayCtrl::ReadTarget(unsigned int& id, const QString& noSelection)
{
    const QModelIndex index = m_form.m_pGroupTreeViewWidget->CurrentGroupViewIndex();
    if (!index.isValid())
    {
        Notice(noSelection);
        return Target::Stop;
    }
    auto* model = qobject_cast<Vistrel::CLogicModel*>(m_form.m_pGroupTreeViewWidget->GetModel());
    if (model == nullptr)
    {
        return Target::Stop;
    }
    const bool camera = index.parent().isValid();
    const QVariant value = index.data(camera ? kRoleCameraID : kRoleGroupID);
    const int read = value.isValid() ? value.toInt() : -1;
    if (read == -1)
    {
        return Target::Empty;
    }
    id = static_cast<unsigned int>(read);
    if (camera ? model->FindCameraByCameraID(id) == nullptr : !model->FindAreaByAreaID(id))
    {
        return Target::Stop;
    }
    return camera ? Target::Camera : Target::Group;
}

void CBaseDisplayCtrl::ClearShown()
{
    m_pPicList->DelPics(m_lstKeys);
    m_lstKeys.clear();
    m_dataModel.Clear();
    m_form.pPageInfo->HideAllPage();
}

void CBaseDisplayCtrl::SelectFirstPage()
{
    if (m_iResultCount > 0)
    {
        m_form.pPageInfo->ShowSelectedPage(1);
    }
}

QList<unsigned int> CBaseDisplayCtrl::SelectedKeys()
{
    return m_pPicList->GetSelectedPics(&m_selectionModel);
}

QStringList CBaseDisplayCtrl::SelectedPaths(const QList<unsigned int>& keys) const
{
    QStringList paths;
    for (unsigned int key : keys)
    {
        paths.append(m_selectionModel.GetItem(key).GetPairData(KEY_PATH).toString());
    }
    return paths;
}

bool CBaseDisplayCtrl::MayBackUp(const QList<unsigned int>& keys, int right)
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr)
    {
        return false;
    }
    bool allowed = true;
    for (unsigned int key : keys)
    {
        const unsigned int cameraID = m_selectionModel.GetItem(key).GetPairData(KEY_CAMERA_ID).toUInt();
        tessel::ICamera* camera = facade->GetICameraByID(cameraID);
        if (camera == nullptr)
        {
            return false;
        }
        // Every camera is checked, so the operator hears of each refusal.
        if (!facade->CheckCameraOperRight(right, cameraID, camera->GetCameraName(), this, Vistrel::NO_PRIVILEGE_TELL))
        {
            allowed = false;
        }
    }
    return allowed;
}

bool CBaseDisplayCtrl::RemoveSelected(const QString& noSelection, const std::function<void(unsigned int)>& remove,
                                      const char* errorFormat)
{
    const QList<unsigned int> keys = SelectedKeys();
    if (keys.isEmpty())
    {
        Notice(noSelection);
        return false;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete File"),
                                                      tr("Are you sure you want to delete selected files?"), this) != 1)
    {
        return false;
    }
    QList<unsigned int> removed;
    for (unsigned int key : keys)
    {
        try
        {
            remove(m_selectionModel.GetItem(key).GetPairData(KEY_RECORD_ID).toUInt());
            removed.append(key);
        }
        catch (const Quarro::CSQlite3Error&)
        {
            // The record stays in the index, so its thumbnail stays too.
            TLOG_ERROR(kLogCategory, errorFormat, static_cast<int>(key));
        }
    }
    const unsigned int next = m_pPicList->GetNextPicLsh(keys.last());
    m_pPicList->DelPics(removed);
    for (unsigned int key : removed)
    {
        m_lstKeys.removeAll(key);
    }
    if (next != kNoKey && !removed.contains(next))
    {
        m_pPicList->SetPicSelected(next, true);
    }
    else if (m_pPicList->GetFirstPicLsh() != kNoKey)
    {
        m_pPicList->SetPicSelected(m_pPicList->GetFirstPicLsh(), true);
    }
    return true;
}

bool CBaseDisplayCtrl::EmailSelected(const QString& noSelection, const QString& tooLarge, const QString& subject,
                                     const QString& body)
{
    const QList<unsigned int> keys = SelectedKeys();
    if (keys.isEmpty())
    {
        Notice(noSelection);
        return false;
    }
    const QStringList paths = SelectedPaths(keys);
    if (GetTotalFilesSize(paths) > kEmailLimit)
    {
        Notice(tooLarge);
        return false;
    }
    CPublicClientController* facade = Facade();
    if (facade != nullptr && facade->CheckEmailConfigEmpty())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Email configuration"), tr("The email configuration is empty, do you want to config it?"), this) !=
            1)
        {
            return false;
        }
        facade->ShowEMailConfigWindow(this);
    }
    CSendEmailDlg dialog(this, paths, subject, body);
    dialog.exec();
    return true;
}

bool CBaseDisplayCtrl::SaveAsFiles(QStringList sources, bool pictures, bool overwrite)
{
    QStringList targets;
    if (!GetSaveAsInfo(sources, targets, pictures))
    {
        return false;
    }
    const unsigned long bytes = GetTotalFilesSize(sources);
    if (CheckHDSpace(QFileInfo(targets.first()).absolutePath(), bytes) != 0)
    {
        Notice(tr("Hard disk space is not enough."));
        return false;
    }
    QStringList existing;
    if (IsFileExist(targets, existing) &&
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Some files are already exist, do you want overwrite them?"), this) != 1)
    {
        return false;
    }
    OxelGUIToolkit::CChaseDialog chase(this, QStringLiteral(":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                                       tr("Writing..."), true);
    connect(this, &CBaseDisplayCtrl::StopSaveChase, &chase, &OxelGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    {
        CCopyFileThread thread;
        thread.SetFileInfo(sources, targets, overwrite);
        connect(&thread, &CCopyFileThread::SendSaveFinish, this, &CBaseDisplayCtrl::OnSaveAsFinished);
        connect(&chase, &OxelGUIToolkit::CChaseDialog::SignalCancel, &thread, &CCopyFileThread::OnStopCopyFileThread,
                Qt::DirectConnection);
        thread.start(QThread::InheritPriority);
        chase.exec();
    }
    // The report posted by the worker is handled before the wait's objects go.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return true;
}

bool CBaseDisplayCtrl::GetSaveAsInfo(QStringList sources, QStringList& targets, bool pictures)
{
    targets.clear();
    if (sources.isEmpty())
    {
        return false;
    }
    if (sources.size() == 1)
    {
        const QString filter = pictures ? tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)")
                                        : tr("Video Files") + QStringLiteral(" (*.mp4)");
        QString name = FileDialogs() ? FileDialogs()(false, sources.first())
                                     : QFileDialog::getSaveFileName(this, tr("Save as"), sources.first(), filter,
                                                                    nullptr, QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty())
        {
            return false;
        }
        if (QFileInfo(name).suffix().isEmpty())
        {
            name += pictures ? QStringLiteral(".jpg") : QStringLiteral(".mp4");
        }
        targets.append(name);
        return true;
    }
    QString folder =
        FileDialogs()
            ? FileDialogs()(true, sources.first())
            : QFileDialog::getExistingDirectory(this, tr("Save as"), sources.first(),
                                                QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite);
    if (folder.isEmpty())
    {
        return false;
    }
    if (!folder.endsWith(QLatin1Char('/')))
    {
        folder += QLatin1Char('/');
    }
    for (const QString& source : sources)
    {
        targets.append(folder + QFileInfo(source).fileName());
    }
    return true;
}

unsigned long CBaseDisplayCtrl::GetTotalFilesSize(QStringList files)
{
    unsigned long total = 0;
    for (const QString& file : files)
    {
        const QFileInfo info(file);
        total += info.exists() ? static_cast<unsigned long>(info.size()) : 0UL;
    }
    return total;
}

int CBaseDisplayCtrl::CheckHDSpace(const QString& folder, unsigned long bytes)
{
    const QString root = QStorageInfo(folder).rootPath();
    Tamber::U_LARGE_PART total = 0;
    Tamber::U_LARGE_PART free = 0;
    if (Tamber::DiskDriveUtil::GetLocalDriveSpace(OxelGUIToolkit::ConvertFromUnicode(root.isEmpty() ? folder : root),
                                                  total, free) != 0)
    {
        return 0;
    }
    return free < static_cast<Tamber::U_LARGE_PART>(bytes) ? 2 : 0;
}

bool CBaseDisplayCtrl::IsFileExist(QStringList files, QStringList& existing)
{
    existing.clear();
    for (const QString& file : files)
    {
        if (QFileInfo::exists(file))
        {
            existing.append(file);
        }
    }
    return !existing.isEmpty();
}

void CBaseDisplayCtrl::OnSaveAsFinished(bool result, const QStringList& failed)
{
    emit StopSaveChase();
    Notice(result ? tr("Save as successed.") : GetFailedFileInfo(failed));
}

QString CBaseDisplayCtrl::GetFailedFileInfo(QStringList failed)
{
    QString text = tr("Files:");
    for (const QString& file : failed)
    {
        text += QLatin1Char('\n') + QFileInfo(file).fileName();
    }
    return text + QLatin1Char('\n') + tr("Save as failed!");
}
