/*
 * Finds snapshots in the local index by camera or group and time range, and shows those still on
 * disk as thumbnails. SearchPicture passes the records to ShowPicList, which gets one list key per
 * thumbnail, and SetPrivateData files each record's details in m_dataModel under that key. The
 * later actions start from keys: the viewer reads the path back from the model, and printing reads
 * the same fields from the selection model. m_iResultCount and m_lstKeys tie these steps together,
 * so the count is set before the list is filled and the keys are taken before the details are
 * stored.
 */
#include "ui/MainWindow/Title/DisplayWnd/SnapShotDisplayPicture.h"

#include "ui/Public/PublicWidget/MutiPrintDialog.h"
#include "ui_Explorer.h"

#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/SnapShotDialog.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFileInfo>

namespace
{
constexpr int kRightBackUpSnapshot = 13;
constexpr int kLogPreviewSnapshot = 900;
constexpr int kLogBackUpSnapshot = 1100;

tessel::CLocalFile* Index()
{
    return Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalFile();
}
} // namespace

CSnapShotDisplayPicture::CSnapShotDisplayPicture(Ui::CExplorer& form, QWidget* parent) : CBaseDisplayCtrl(form, parent)
{
    connect(m_pPicList, &OxelGUIToolkit::CPicLabelList::SignalLabelDbClicked, this,
            &CSnapShotDisplayPicture::OnLabelDbClicked);
}

void CSnapShotDisplayPicture::SetPictureGroup()
{
    m_form.m_plabelName->setText(tr("Local Snapshot Files"));
    ClearShown();
    // Ends the range at the last second of today, so snapshots taken later today still fall inside
    // it.
    m_form.m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    m_iResultCount = 0;
    // With no records this returns before it touches the thumbnails or m_lstKeys; emptying the
    // page is left to ClearShown above.
    ShowPicList({});
}

void CSnapShotDisplayPicture::SearchPicture()
{
    unsigned int start = 0;
    unsigned int stop = 0;
    if (!ReadTimeRange(start, stop))
    {
        return;
    }
    unsigned int id = 0;
    const Target target = ReadTarget(id, tr("No group or camera is selected."));
    // Leaving here, as with a refused time range, keeps the previous results on the page, since
    // ClearShown comes later.
    if (target == Target::Stop)
    {
        return;
    }
    std::vector<tessel::PictureFileStruct> records;
    tessel::CLocalFile* index = Index();
    if (index != nullptr && target == Target::Camera)
    {
        index->FindPictureFilesByCameraID(records, id, static_cast<long>(start), static_cast<long>(stop));
    }
    else if (index != nullptr && target == Target::Group)
    {
        index->FindPictureFilesByGroupID(records, id, static_cast<long>(start), static_cast<long>(stop));
    }
    // Pictures deleted outside the client are not shown.
    std::vector<tessel::PictureFileStruct> existing;
    for (const tessel::PictureFileStruct& record : records)
    {
        if (QFileInfo::exists(OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str())))
        {
            existing.push_back(record);
        }
    }
    // Counts the files found on disk, not the records: 10 records with 3 files gone give 7.
    // ShowPicList stops its loop at this number, so it must be set first.
    m_iResultCount = static_cast<int>(existing.size());
    ClearShown();
    ShowPicList(existing);
    SelectFirstPage();
}

void CSnapShotDisplayPicture::ShowPicList(const std::vector<tessel::PictureFileStruct>& records)
{
    QStringList paths;
    QStringList tips;
    for (int i = 0; i < m_iResultCount && i < static_cast<int>(records.size()); ++i)
    {
        paths.append(OxelGUIToolkit::ConvertToUnicode(records[i].FilePath.c_str()));
        tips.append(GetPicTooltip(records[i]));
    }
    if (paths.isEmpty())
    {
        return;
    }
    // Paths, tips and records share one order, so the key at position i belongs to record i;
    // SetPrivateData relies on that.
    m_lstKeys = m_pPicList->AddPics(paths);
    m_pPicList->SetLabelTips(tips);
    SetPrivateData(records);
}

QString CSnapShotDisplayPicture::GetPicTooltip(const tessel::PictureFileStruct& record) const
{
    // A size of 0 is shown as 1 KB; other sizes are shown as recorded.
    const unsigned int size = record.FileSize == 0 ? 1 : record.FileSize;
    return tr("Name:") + QLatin1Char(' ') + OxelGUIToolkit::ConvertToUnicode(record.FileName.c_str()) +
           QLatin1Char('\n') + tr("Path:") + QLatin1Char(' ') +
           OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str()) + QLatin1Char('\n') + tr("Size(KB):") +
           QString::number(size) + QLatin1Char('\n') + tr("Create Time:") + QLatin1Char(' ') +
           TimeText(static_cast<qint64>(record.OccurTime));
}

// Pairs keys with records by position and stops at the shorter of the two lists.
void CSnapShotDisplayPicture::SetPrivateData(const std::vector<tessel::PictureFileStruct>& records)
{
    for (int i = 0; i < m_lstKeys.size() && i < static_cast<int>(records.size()); ++i)
    {
        const tessel::PictureFileStruct& record = records[i];
        OxelGUIToolkit::CMultiPairData item = m_dataModel.GetItem(m_lstKeys.at(i));
        item.InsertPairData(KEY_PATH, OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str()));
        item.InsertPairData(KEY_NAME, OxelGUIToolkit::ConvertToUnicode(record.FileName.c_str()));
        item.InsertPairData(KEY_RECORD_ID, static_cast<unsigned int>(record.ID));
        item.InsertPairData(KEY_CAMERA_ID, static_cast<unsigned int>(record.CameraID));
        // Kept as a number so that OnPrint can format it with TimeText.
        item.InsertPairData(KEY_TIME, static_cast<qint64>(record.OccurTime));
        m_dataModel.AddItem(m_lstKeys.at(i), item);
    }
}

void CSnapShotDisplayPicture::OnLabelDbClicked(unsigned int key)
{
    if (m_lstKeys.contains(key))
    {
        ShowPicsMgr(key);
    }
}

void CSnapShotDisplayPicture::ShowPicsMgr(unsigned int key)
{
    const QString path = m_dataModel.GetItem(key).GetPairData(KEY_PATH).toString();
    // The file was there at search time but may have been deleted since.
    if (!QFileInfo::exists(path))
    {
        Notice(tr("Snapshot File does not exist."));
        return;
    }
    // One viewer is reused for later pictures; the QPointer turns null if the dialog is destroyed,
    // and then a new one is made.
    if (m_pViewer.isNull())
    {
        m_pViewer = new OxelGUIToolkit::CSnapShotDialog(this);
    }
    m_pViewer->SetSnapFile(path);
    m_pViewer->show();
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kLogPreviewSnapshot));
    }
}

bool CSnapShotDisplayPicture::SaveAs()
{
    const QList<unsigned int> keys = SelectedKeys();
    if (keys.isEmpty())
    {
        Notice(tr("Please choose a picture."));
        return false;
    }
    // The order matters: selection, right, copy, log. Each refusal ends the call with false, so
    // only a copy that succeeded reaches the log.
    if (!MayBackUp(keys, kRightBackUpSnapshot))
    {
        return false;
    }
    if (!SaveAsFiles(SelectedPaths(keys), true, true))
    {
        return false;
    }
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kLogBackUpSnapshot));
    }
    return true;
}

bool CSnapShotDisplayPicture::RemovePicture()
{
    return RemoveSelected(
        tr("Please choose a picture."),
        [](unsigned int id)
        {
            if (tessel::CLocalFile* index = Index())
            {
                index->RemovePictureFile(id);
            }
        },
        "[dbError: Remove Snapshot File %d Failed.]");
}

bool CSnapShotDisplayPicture::SendEmailWithFile()
{
    OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance();
    return EmailSelected(tr("Please choose a picture."), tr("The size of file(s) should be less than 5M."),
                         tr("Snapshot"), tr("Picture"));
}

void CSnapShotDisplayPicture::OnPrint()
{
    const QList<unsigned int> keys = SelectedKeys();
    if (keys.isEmpty())
    {
        Notice(tr("Please choose a picture."));
        return;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    QVector<SNAPSHOTFILE> files;
    QString missing;
    for (unsigned int key : keys)
    {
        // Read from the selection model, not m_dataModel, so it needs the camera, path, name and
        // time there under the same field names.
        const OxelGUIToolkit::CMultiPairData item = m_selectionModel.GetItem(key);
        tessel::ICamera* camera =
            facade != nullptr ? facade->GetICameraByID(item.GetPairData(KEY_CAMERA_ID).toUInt()) : nullptr;
        // The print entry needs the camera's name, so a picture whose camera is not found is left
        // out and not named in the notice. Without a facade that goes for every picture.
        if (camera == nullptr)
        {
            continue;
        }
        const QString path = item.GetPairData(KEY_PATH).toString();
        if (QFileInfo::exists(path))
        {
            SNAPSHOTFILE file;
            file.strCameraName = QString::fromStdString(camera->GetCameraName());
            file.strCaptureTime = TimeText(item.GetPairData(KEY_TIME).toLongLong());
            file.strFilePath = path;
            files.append(file);
        }
        else
        {
            missing += item.GetPairData(KEY_NAME).toString();
        }
    }
    if (!missing.isEmpty())
    {
        Notice(missing + QLatin1Char(' ') + tr("File does not exist."));
    }
    // Missing files do not stop the printing: the dialog opens with those that remain. It gets its
    // files before LoadPrint, and exec() blocks until it is closed.
    CMutiPrintDialog dialog(this);
    dialog.SetSnapShotFiles(files);
    dialog.LoadPrint();
    dialog.exec();
}
