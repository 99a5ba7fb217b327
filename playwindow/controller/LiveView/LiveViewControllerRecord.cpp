// The live view's snapshots and manual records.

#include "playwindow/controller/LiveView/LiveViewController.h"

#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/LiveView/LiveViewControllerSupport.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/CustomCaptureDialog.h"
#include "playwindow/ui/LiveViewMenuMgr.h"

#include <PluginAPI/Local/PictureFileStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Medrion/PlayLocalFile.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PrintCaptureDialog.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/TimeUtil.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SendEmailDlg.h>
#include <Vistrel/SystemStatusMonitor.h>
#include <zux/zux.h>

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace
{
constexpr const char* kLogCategory = "LiveView";
constexpr qint64 kLargestMailedPicture = 0x500000; // 5 MiB
constexpr int kSnapshotNameLength = 64;
constexpr int kManualRecordType = 6;

QString CaptureTimeText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The capture time the local file index keeps for the picture; -1 when it keeps none.
std::time_t CaptureTimeOf(const std::string& picturePath)
{
    tessel::PictureFileStruct record;
    record.ID = -1;
    record.OccurTime = -1;
    if (CPublicClientController* facade = LiveViewSupport::Facade())
    {
        facade->FindPictureFileByPath(picturePath, record);
    }
    return record.OccurTime;
}

// The final names of a finished record file: "<A>_<S>.<X>" becomes "<A>_<begin>_<end>_<S>.<X>" with the cover
// "<A>_<begin>_<end>_<S>.jpg". Only the file name counts: its folders may hold "_" and "." of their own.
struct RecordNames
{
    std::string record;
    std::string cover;
};

bool MakeRecordNames(const std::string& path, const std::string& begin, const std::string& end, RecordNames& names)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t underscore = path.rfind('_');
    const std::size_t dot = path.rfind('.');
    if (underscore == std::string::npos || underscore < nameStart || dot == std::string::npos || dot < nameStart)
    {
        return false;
    }
    names.record = path.substr(0, underscore) + "_" + begin + "_" + end + path.substr(underscore);
    const std::size_t newDot = names.record.rfind('.');
    names.cover = names.record.substr(0, newDot) + ".jpg";
    return true;
}
} // namespace

using namespace LiveViewSupport;

bool CLiveViewController::Snapshot()
{
    tessel::ICamera* camera = PreviewedCamera();
    return camera != nullptr && LiveViewSnapshot(camera);
}

bool CLiveViewController::TakeSnapshot(tessel::ICamera* camera, QString& path)
{
    if (camera == nullptr || !CheckRight(3, camera))
    {
        return false;
    }
    const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    if (monitor != nullptr && !monitor->IsSnapshotSpaceEnough())
    {
        Information()->ShowInfoAtRightBottomANDAddEvent(QObject::tr("The disk free space is not enough."),
                                                        m_pPlayWindow);
        return false;
    }
    CPublicClientController* facade = Facade();
    if (!m_pPreview->Snapshot())
    {
        ShowLastError(m_pPlayWindow, facade != nullptr ? facade->GetErrorInfo() : QString(), camera,
                      tr("Snapshot failed."));
        return false;
    }
    path = OxelGUIToolkit::ConvertToUnicode(m_pPreview->GetLastSnapshotPath().c_str());
    return true;
}

bool CLiveViewController::LiveViewSnapshot(tessel::ICamera* camera)
{
    QString path;
    if (!TakeSnapshot(camera, path))
    {
        return false;
    }
    CPublicClientController* facade = Facade();
    Information()->ShowSnapshotAtScreenRightBottom(path, m_pPlayWindow);
    if (facade != nullptr)
    {
        facade->WriteSnapshotLog(tessel::OperationLogStruct::PREVIEW_SNAPSHOT, camera->ToStruct(), path);
    }
    return true;
}

bool CLiveViewController::PrintSnapshot()
{
    tessel::ICamera* camera = PreviewedCamera();
    if (camera == nullptr || !LiveViewSnapshot(camera))
    {
        return false;
    }
    const std::string picture = m_pPreview->GetLastSnapshotPath();
    OxelGUIToolkit::CPrintCaptureDialog dialog(m_pPlayWindow);
    dialog.SetName(CameraName(camera));
    dialog.SetPixmapPath(OxelGUIToolkit::ConvertToUnicode(picture.c_str()));
    dialog.SetTime(CaptureTimeText(CaptureTimeOf(picture)));
    dialog.LoadPrint();
    dialog.exec();
    return true;
}

bool CLiveViewController::EMailSnapshot()
{
    tessel::ICamera* camera = PreviewedCamera();
    if (camera == nullptr || !LiveViewSnapshot(camera))
    {
        return false;
    }
    CPublicClientController* facade = Facade();
    if (facade == nullptr ||
        !facade->CheckOtherOperRight(200, m_pPlayWindow, Vistrel::ShowNoPrivilegeWay::NO_PRIVILEGE_TELL))
    {
        return false;
    }
    const std::string picture = m_pPreview->GetLastSnapshotPath();
    const QString picturePath = OxelGUIToolkit::ConvertToUnicode(picture.c_str());
    const std::time_t captured = CaptureTimeOf(picture);
    if (QFileInfo(picturePath).size() > kLargestMailedPicture)
    {
        Information()->ShowInformationAtScreenRightBottom(tr("The size of file(s) should be less than 5M."),
                                                          m_pPlayWindow, false, false, false);
        return false;
    }
    if (facade->CheckEmailConfigEmpty())
    {
        if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                                          m_pPlayWindow) != 1)
        {
            return false;
        }
        facade->ShowEMailConfigWindow(m_pPlayWindow);
    }
    const QString body = tr("Camera Name:") + QStringLiteral(" ") + CameraName(camera) + QStringLiteral("\n") +
                         tr("Create Time:") + QStringLiteral(" ") + CaptureTimeText(captured);
    CSendEmailDlg dialog(m_pPlayWindow, QStringList{picturePath}, tr("Email Snapshot"), body);
    dialog.exec();
    return true;
}

bool CLiveViewController::CustomSnapshot()
{
    tessel::ICamera* camera = PreviewedCamera();
    QString path;
    if (!TakeSnapshot(camera, path))
    {
        return false;
    }
    CPublicClientController* facade = Facade();
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = separator < 0 ? path : path.mid(separator + 1);

    OxelPlayWindow::CCustomCaptureDialog dialog(m_pPlayWindow);
    dialog.SetTitle(tr("Custom Snapshot"));
    dialog.SetText(fileName);
    OxelGUIToolkit::CRegExpValidator validator(kSnapshotNameLength, &dialog);
    dialog.SetValidator(&validator);
    dialog.SetSnapShotFileInfo(path, fileName);
    if (dialog.exec() != 1)
    {
        // The picture stays under its first name unless the dialog's own cancel removed it.
        return false;
    }
    const QString newPath = dialog.GetNewPath();
    m_pPreview->SetLastSnapshotPath(OxelGUIToolkit::ConvertFromUnicode(newPath));
    Information()->ShowSnapshotAtScreenRightBottom(newPath, m_pPlayWindow);
    if (facade != nullptr)
    {
        facade->WriteSnapshotLog(tessel::OperationLogStruct::PREVIEW_SNAPSHOT, camera->ToStruct(), newPath);
    }
    return true;
}

bool CLiveViewController::StartManualRecord()
{
    tessel::ICamera* camera = PreviewedCamera();
    if (camera == nullptr || !CheckRight(4, camera))
    {
        return false;
    }
    if (m_pPreview->IsRecord() || m_pPreview->StartRecord())
    {
        return true;
    }
    const CPublicClientController* facade = Facade();
    int module = 0;
    int code = 0;
    if (facade != nullptr)
    {
        facade->GetErrorCode(module, code);
    }
    ShowLastError(m_pPlayWindow, facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString(), camera,
                  QObject::tr("start recording failed."));
    return false;
}

void CLiveViewController::StopManualRecord()
{
    if (m_pPreview->IsRecord())
    {
        m_pPreview->StopRecord();
    }
}

bool CLiveViewController::IsManualRecord() const
{
    return m_pPreview->IsRecord();
}

int CLiveViewController::GetRecordType() const
{
    return m_pPreview->IsRecord() ? kManualRecordType : -1;
}

void CLiveViewController::SetRecordState()
{
    if (m_pMenuMgr != nullptr && PreviewedCamera() != nullptr)
    {
        m_pMenuMgr->SetRecordState(m_pPreview->IsRecord());
    }
}

void CLiveViewController::OnRecordSpaceNotEnough()
{
    // The library reports it with state 5, which tells the operator.
}

void CLiveViewController::SetRecordFinishFileState(const CLiveViewEvent& event)
{
    tessel::ICamera* camera = m_pPlugin != nullptr ? m_pPlugin->ConverIdToPointer(event.GetCameraID()) : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    RenameFinishedRecord(camera, event.GetText());
}

void CLiveViewController::RenameFinishedRecord(tessel::ICamera* camera, const std::string& recordPath)
{
    Medrion::CPlayLocalFile player;
    if (!player.StartPlay(recordPath, nullptr, std::string()))
    {
        // Kept under its own name: a recording is never thrown away.
        TLOG_ERROR(kLogCategory, "打开下载的文件失败：%s", recordPath.c_str());
        player.StopPlay();
        return;
    }
    const std::time_t begin = player.GetBegTime();
    const std::time_t end = player.GetEndTime();
    RecordNames names;
    if (!MakeRecordNames(recordPath, Tamber::TimeUtil::TimeT2StrShortDatetime(begin),
                         Tamber::TimeUtil::TimeT2StrShortDatetime(end), names))
    {
        TLOG_WARN(kLogCategory, "The record file %s keeps its name: it has no \"_\" or no extension.",
                  recordPath.c_str());
        player.StopPlay();
        return;
    }
    if (!player.SnapshotByCBFunc(names.cover, Medrion::SnapshotType(0)))
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        TLOG_ERROR(kLogCategory, "Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s", error.module, error.code,
                   names.cover.c_str());
    }
    player.StopPlay();
    ZUX_DeleteFile(names.record.c_str());
    if (ZUX_RenameFile(recordPath.c_str(), names.record.c_str()) == -1)
    {
        TLOG_ERROR(kLogCategory, "The record file %s could not be renamed to %s; it keeps its name.",
                   recordPath.c_str(), names.record.c_str());
        return;
    }
    const QString record = OxelGUIToolkit::ConvertToUnicode(names.record.c_str());
    const QString cover = OxelGUIToolkit::ConvertToUnicode(names.cover.c_str());
    if (CPublicClientController* facade = Facade())
    {
        const tessel::CameraStruct row = camera->ToStruct();
        facade->WriteVideoLog(tessel::OperationLogStruct::START_PREVIEW_RECORD, m_tRecordStart, row, record, cover,
                              begin, end);
        facade->WriteVideoLog(tessel::OperationLogStruct::STOP_PREVIEW_RECORD, std::time(nullptr), row, record, cover,
                              begin, end);
    }
    m_tRecordStart = std::time(nullptr);
    Information()->ShowInformationAtScreenRightBottom(record, m_pPlayWindow, true, false, false);
    emit SignalRecordFinishFileState();
}
