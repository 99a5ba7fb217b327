/*
 * Fills the local file index with demo snapshots and one record of a camera. Read takes the wishes
 * from the site file, and Apply finds the camera, writes the snapshots and indexes them. The
 * record is either written and indexed by Apply itself or handed back, in which case the caller
 * runs WriteClip and, if that succeeds, IndexClip. WriteClip works only on the clip and the disk,
 * which is what lets it run away from the index.
 */
#include "plugins/SimDevicePlugin/SimLocalFilesSeed.h"

#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Local/ILocalFile.h>
#include <PluginAPI/Plugin/IGroupManager.h>
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/ISystemConfig.h>

#include <Medrion/SimStream.h>
#include <Tamber/Log.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamReader>

#include <climits>
#include <vector>

namespace SimDevice
{
namespace
{
const char kLogCategory[] = "SimDevicePlugin";
constexpr int kWidth = 352;
constexpr int kHeight = 288;

unsigned int SizeKB(const QString& path)
{
    // Rounds up, so a file of 1 byte counts as 1 and one of 1025 bytes as 2; a missing file gives
    // 0.
    return static_cast<unsigned int>((QFileInfo(path).size() + 1023) / 1024);
}

std::string Local(const QString& text)
{
    // The same local 8-bit encoding in which Apply reads the configured folders, so paths survive
    // the way there and back.
    return text.toLocal8Bit().toStdString();
}

bool FindCamera(const SeedLocalFiles& files, const tessel::IGroupManager& groups, unsigned int& cameraID)
{
    std::vector<tessel::GroupStruct> all;
    if (!groups.GetAllGroupStructs(all))
    {
        return false;
    }
    for (const tessel::GroupStruct& group : all)
    {
        if (QString::fromStdString(group.strGroupName) != files.device)
        {
            continue;
        }
        std::vector<tessel::CameraStruct> cameras;
        groups.GetCameraStructsByGroupID(cameras, group.uiGroupID);
        for (const tessel::CameraStruct& camera : cameras)
        {
            // The tree names a device's cameras "<channel>_<device>".
            const QString name = QString::fromStdString(camera.strCameraName);
            // Both the plain name and the tree's form match: camera "Door" of device "NVR" is
            // found as "Door" or "Door_NVR". The first match wins, and cameraID is written only
            // then.
            if (name == files.camera || name == files.camera + QLatin1Char('_') + files.device)
            {
                cameraID = camera.uiCameraID;
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool CSimLocalFilesSeed::Read(const QString& path, SeedLocalFiles& files)
{
    // Cleared first, so nothing of an earlier site remains when the file cannot be read.
    files = SeedLocalFiles();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("SimSite"))
    {
        return false;
    }
    while (xml.readNextStartElement())
    {
        if (xml.name() == QLatin1String("LocalFiles"))
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            files.device = attributes.value(QLatin1String("Device")).toString();
            files.camera = attributes.value(QLatin1String("Camera")).toString();
            // Missing numbers read as 0 and switch that kind of file off; larger ones are cut, so
            // 50 snapshots become 20 and a clip of 900 seconds becomes 600.
            files.snapshots = qBound(0, attributes.value(QLatin1String("Snapshots")).toInt(), 20);
            files.clipSeconds = qBound(0, attributes.value(QLatin1String("Clip")).toInt(), 600);
            // The first LocalFiles element decides, and without both names there is no camera to
            // look for.
            return !files.device.isEmpty() && !files.camera.isEmpty();
        }
        xml.skipCurrentElement();
    }
    return false;
}

int CSimLocalFilesSeed::Apply(const SeedLocalFiles& files, const tessel::IGroupManager& groups,
                              tessel::ILocalFile& index, tessel::ISystemManager* systemManager,
                              std::optional<SeedClip>* pending)
{
    const tessel::ISystemConfig* config = systemManager != nullptr ? systemManager->GetSystemConfig() : nullptr;
    unsigned int cameraID = 0;
    if (config == nullptr || !FindCamera(files, groups, cameraID))
    {
        TLOG_WARN(kLogCategory, "No local files seeded: camera %s of %s not found", files.camera.toUtf8().constData(),
                  files.device.toUtf8().constData());
        return 0;
    }
    std::vector<tessel::PictureFileStruct> pictures;
    std::vector<tessel::VideoFileStruct> clips;
    // The range covers all times from 0 on, so one indexed picture or video of the camera, however
    // old, is enough to keep a second run from adding the demo files again.
    index.FindPictureFilesByCameraID(pictures, cameraID, 0, LONG_MAX);
    index.FindVideoFilesByCameraID(clips, cameraID, 0, LONG_MAX);
    if (!pictures.empty() || !clips.empty())
    {
        return 0;
    }
    const QString captures = QString::fromLocal8Bit(config->GetCaptureSavedPath().c_str());
    const QString videos = QString::fromLocal8Bit(config->GetVideoSavedPath().c_str());
    const QDateTime now = QDateTime::currentDateTime();
    int written = 0;
    MedrionSim::Picture picture;
    picture.channelName = files.camera;
    // Counts down so that the oldest comes first: three snapshots lie 3, 2 and 1 minutes before
    // now. One that fails is skipped and neither indexed nor counted.
    for (int i = files.snapshots; i >= 1; --i)
    {
        picture.time = now.addSecs(-60 * i);
        QString path;
        if (!MedrionSim::MakeFilePath(captures, files.camera, picture.time, QStringLiteral("jpg"), path) ||
            !MedrionSim::SaveImage(MedrionSim::RenderPicture(kWidth, kHeight, picture), path))
        {
            continue;
        }
        index.AddPictureFile(cameraID, Local(QFileInfo(path).fileName()), Local(path),
                             static_cast<long>(picture.time.toSecsSinceEpoch()), SizeKB(path));
        ++written;
    }
    if (files.clipSeconds > 0)
    {
        SeedClip clip;
        clip.uiCameraID = cameraID;
        clip.camera = files.camera;
        // Ends before the first snapshot so that the two do not overlap: with 3 snapshots and 120
        // seconds the record runs from 6 to 4 minutes before now.
        clip.end = now.addSecs(-60 * (files.snapshots + 1)).toSecsSinceEpoch();
        clip.begin = clip.end - files.clipSeconds;
        if (MedrionSim::MakeFilePath(videos, files.camera, QDateTime::fromSecsSinceEpoch(clip.begin),
                                     QStringLiteral("mp4"), clip.path))
        {
            // Swaps the four characters of ".mp4" for ".jpg", so the cover lies beside the record
            // under the same name.
            clip.cover = clip.path.left(clip.path.size() - 4) + QStringLiteral(".jpg");
            // A record handed back is not in the returned number. If the site asks for none or no
            // path can be made, the caller's optional stays as it was.
            if (pending != nullptr)
            {
                *pending = clip;
            }
            else if (WriteClip(clip))
            {
                IndexClip(clip, index);
                ++written;
            }
        }
    }
    TLOG_INFO(kLogCategory, "Demo local files written: %d", written);
    return written;
}

bool CSimLocalFilesSeed::WriteClip(const SeedClip& clip)
{
    // Under a passing name until whole: the folder is open to the operator's file dialogs meanwhile.
    const QString passing = clip.path + QStringLiteral(".part");
    if (!MedrionSim::WriteRecordFile(passing, clip.camera, clip.begin, clip.end, kWidth, kHeight))
    {
        return false;
    }
    // QFile::rename does not overwrite, so a file already at that path makes this fail; the
    // finished part file is then removed and the clip reported as not written.
    if (!QFile::rename(passing, clip.path))
    {
        QFile::remove(passing);
        return false;
    }
    MedrionSim::Picture picture;
    picture.channelName = clip.camera;
    picture.time = QDateTime::fromSecsSinceEpoch(clip.begin);
    // Drawn for the moment the record begins. The result is not checked: a record without its
    // cover still counts as written.
    MedrionSim::SaveImage(MedrionSim::RenderPicture(kWidth, kHeight, picture), clip.cover);
    return true;
}

void CSimLocalFilesSeed::IndexClip(const SeedClip& clip, tessel::ILocalFile& index)
{
    // Call only after WriteClip has succeeded, since the size is read from the file on disk.
    index.AddVideoFile(clip.uiCameraID, Local(QFileInfo(clip.path).fileName()), Local(clip.path), Local(clip.cover),
                       static_cast<long>(clip.end), static_cast<long>(clip.begin), static_cast<long>(clip.end),
                       SizeKB(clip.path));
    TLOG_INFO(kLogCategory, "Demo record written and indexed: %s", Local(clip.path).c_str());
}
} // namespace SimDevice
