#pragma once
// The local files of the demo site: snapshots and a record of one camera, written when the site is first
// imported and entered in the client's local file index, so that the local file browsers have something to
// show (<LocalFiles> of SimSite.xml).

#include <QtCore/QString>

#include <optional>

namespace tessel
{
class IGroupManager;
class ILocalFile;
class ISystemManager;
} // namespace tessel

namespace SimDevice
{
struct SeedLocalFiles
{
    QString device; // the group named after the device
    QString camera;
    int snapshots = 0;   // pictures a minute apart, the last a minute before the seed
    int clipSeconds = 0; // one record of that length, ending a minute before the first snapshot
};

// The record of the seed, to be written and then indexed: rendering it takes the longest by far.
struct SeedClip
{
    unsigned int uiCameraID = 0;
    QString camera;
    QString path;
    QString cover;
    qint64 begin = 0;
    qint64 end = 0;
};

class CSimLocalFilesSeed
{
public:
    // False when the site names no local files.
    static bool Read(const QString& path, SeedLocalFiles& files);
    // Writes the files into the capture and video folders and indexes them; nothing when the camera is unknown
    // or the index already holds files of it. The number of files written. With `clip`, the record is not
    // written but handed back there (when the site asks for one) for WriteClip and IndexClip.
    static int Apply(const SeedLocalFiles& files, const tessel::IGroupManager& groups, tessel::ILocalFile& index,
                     tessel::ISystemManager* systemManager, std::optional<SeedClip>* clip = nullptr);
    // Writes the record and its cover picture; no index, no client object: any thread.
    static bool WriteClip(const SeedClip& clip);
    // Enters a written record in the index.
    static void IndexClip(const SeedClip& clip, tessel::ILocalFile& index);
};
} // namespace SimDevice
