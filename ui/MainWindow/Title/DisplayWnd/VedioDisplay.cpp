/*
 * Finds clips in the local index by camera or group and time range, shows their cover pictures and
 * plays a clip on double-click. The thumbnails are .jpg files named after the clips, while
 * m_dataModel holds each clip's own path, record ID and camera under its list key. A search runs
 * through ShowPicList and SetPrivateData in that order, since the second needs the keys gained by
 * the first. PlayLocalFile goes from key to stored data, asks the index for the record again and
 * passes it to one player that is kept for later clips.
 */
#include "ui/MainWindow/Title/DisplayWnd/VedioDisplay.h"

#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui_Explorer.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>

namespace
{
constexpr int kRightBackUpRecord = 14;
constexpr int kLogBackUpRecord = 1101;

tessel::CLocalFile* Index()
{
    return Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->GetLocalFile();
}
} // namespace

CVedioDisplay::CVedioDisplay(Ui::CExplorer& form, QWidget* parent) : CBaseDisplayCtrl(form, parent)
{
    connect(m_pPicList, &OxelGUIToolkit::CPicLabelList::SignalLabelDbClicked, this, &CVedioDisplay::OnLabelDbClicked);
}

void CVedioDisplay::SetPictureGroup()
{
    m_form.m_plabelName->setText(tr("Local Clip Files"));
    ClearShown();
    m_form.m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    m_iResultCount = 0;
    ShowPicList({});
}

void CVedioDisplay::SearchPicture()
{
    unsigned int start = 0;
    unsigned int stop = 0;
    // Both early returns come before ClearShown, so a refused range or target leaves the last
    // results in place.
    if (!ReadTimeRange(start, stop))
    {
        return;
    }
    unsigned int id = 0;
    const Target target = ReadTarget(id, tr("No group or camera is selected"));
    if (target == Target::Stop)
    {
        return;
    }
    std::vector<tessel::VideoFileStruct> records;
    tessel::CLocalFile* index = Index();
    if (index != nullptr && target == Target::Camera)
    {
        index->FindVideoFilesByCameraID(records, id, static_cast<long>(start), static_cast<long>(stop));
    }
    else if (index != nullptr && target == Target::Group)
    {
        index->FindVideoFilesByGroupID(records, id, static_cast<long>(start), static_cast<long>(stop));
    }
    // Counts the index records without looking at the disk, and must be set before ShowPicList,
    // whose loop stops at it.
    m_iResultCount = static_cast<int>(records.size());
    ClearShown();
    ShowPicList(records);
    SelectFirstPage();
}

void CVedioDisplay::ShowPicList(const std::vector<tessel::VideoFileStruct>& records)
{
    QStringList paths;
    QStringList tips;
    for (int i = 0; i < m_iResultCount && i < static_cast<int>(records.size()); ++i)
    {
        // The cover lies beside the clip.
        paths.append(OxelGUIToolkit::ConvertToUnicode(records[i].FilePath.c_str())
                         .replace(QStringLiteral(".mp4"), QStringLiteral(".jpg")));
        tips.append(GetPicTooltip(records[i]));
    }
    // An empty result ends here, before the list is shown and new keys are taken.
    if (paths.isEmpty())
    {
        return;
    }
    m_lstKeys = m_pPicList->AddPics(paths);
    m_pPicList->SetLabelTips(tips);
    m_pPicList->show();
    SetPrivateData(records);
}

QString CVedioDisplay::GetPicTooltip(const tessel::VideoFileStruct& record) const
{
    // FileSize is in KB. The floor keeps a small clip from reading 0.00: 1536 gives 1.50, while 5
    // gives about 0.005 and is raised to 0.01.
    const double megabytes = std::max(0.01, record.FileSize / 1024.0);
    return tr("Name:") + QLatin1Char(' ') + OxelGUIToolkit::ConvertToUnicode(record.FileName.c_str()) +
           QLatin1Char('\n') + tr("Path:") + QLatin1Char(' ') +
           OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str()) + QLatin1Char('\n') + tr("Size(MB):") +
           QString::number(megabytes, 'f', 2) + QLatin1Char('\n') + tr("Create Time:") + QLatin1Char(' ') +
           TimeText(static_cast<qint64>(record.OccurTime));
}

void CVedioDisplay::SetPrivateData(const std::vector<tessel::VideoFileStruct>& records)
{
    for (int i = 0; i < m_lstKeys.size() && i < static_cast<int>(records.size()); ++i)
    {
        const tessel::VideoFileStruct& record = records[i];
        OxelGUIToolkit::CMultiPairData item = m_dataModel.GetItem(m_lstKeys.at(i));
        // The clip's own path goes in, not the cover path given to the list.
        item.InsertPairData(KEY_PATH, OxelGUIToolkit::ConvertToUnicode(record.FilePath.c_str()));
        item.InsertPairData(KEY_NAME, OxelGUIToolkit::ConvertToUnicode(record.FileName.c_str()));
        item.InsertPairData(KEY_RECORD_ID, static_cast<unsigned int>(record.ID));
        item.InsertPairData(KEY_CAMERA_ID, static_cast<unsigned int>(record.CameraID));
        m_dataModel.AddItem(m_lstKeys.at(i), item);
    }
}

void CVedioDisplay::OnLabelDbClicked(unsigned int key)
{
    if (m_lstKeys.contains(key))
    {
        PlayLocalFile(key);
    }
}

void CVedioDisplay::PlayLocalFile(unsigned int key)
{
    const OxelGUIToolkit::CMultiPairData item = m_dataModel.GetItem(key);
    // For the .mp4 path stored by SetPrivateData the swap changes nothing; it would turn a cover
    // path into the clip's.
    const QString path = item.GetPairData(KEY_PATH).toString().replace(QStringLiteral(".jpg"), QStringLiteral(".mp4"));
    tessel::VideoFileStruct record;
    tessel::CLocalFile* index = Index();
    // The record may have left the index since the search, so it is fetched again by ID; it also
    // supplies the camera ID below.
    if (index == nullptr || !index->FindVideoFile(record, item.GetPairData(KEY_RECORD_ID).toUInt()))
    {
        Notice(path + QLatin1Char(' ') + tr("is not exist."));
        return;
    }
    if (m_pPlayer.isNull())
    {
        // The player is created on the main window, not on this page, so it can stay open after
        // the browser has gone; the QPointer shows when it was destroyed.
        m_pPlayer = new CBasePlayWnd(
            OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance()->GetMainWidow(), false);
    }
    // Camera and file name are set before OnStartPlay, which takes no arguments.
    m_pPlayer->m_iCameraID = record.CameraID;
    m_pPlayer->SetPlayFileName(OxelGUIToolkit::ConvertFromUnicode(path));
    m_pPlayer->raise();
    m_pPlayer->show();
    m_pPlayer->OnStartPlay();
}

bool CVedioDisplay::GetIDsByCameraID(int& groupID, int& /*unused*/, int cameraID)
{
    tessel::CGroupManager::GroupRef group;
    tessel::CGroupManager::CameraRef camera;
    // A camera found without a group counts as failure. groupID is written only on success, and
    // the second parameter is never touched.
    if (!Tamber::CSingleton<tessel::CGroupManager>::Instance()->FindGroupAndCameraByID(
            group, camera, static_cast<unsigned int>(cameraID)) ||
        !group)
    {
        return false;
    }
    groupID = static_cast<int>(group->ToStruct().uiGroupID);
    return true;
}

bool CVedioDisplay::SaveAs()
{
    const QList<unsigned int> keys = SelectedKeys();
    if (keys.isEmpty())
    {
        Notice(tr("Please choose a clip."));
        return false;
    }
    // Right, copy and log follow in this order, so a refused or failed copy returns false
    // unlogged.
    if (!MayBackUp(keys, kRightBackUpRecord))
    {
        return false;
    }
    if (!SaveAsFiles(SelectedPaths(keys), false, true))
    {
        return false;
    }
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->WriteOtherLog(static_cast<CPublicClientController::LogType>(kLogBackUpRecord));
    }
    return true;
}

bool CVedioDisplay::RemovePicture()
{
    return RemoveSelected(
        tr("Please choose a clip."),
        [](unsigned int id)
        {
            if (tessel::CLocalFile* index = Index())
            {
                index->RemoveVideoFile(id);
            }
        },
        "[dbError: Remove Clip File %d Failed.]");
}

bool CVedioDisplay::SendEmailWithFile()
{
    return EmailSelected(tr("Please choose a clip."), tr("The size of file(s) should be less then 5M."),
                         tr("Clip File"), tr("Vedio"));
}
