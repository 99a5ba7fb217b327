#pragma once
// The local files of the demo site: snapshots and a record of one camera, written when the site is first
// imported and entered in the client's local file index, so that the local file browsers have something to
// show (<LocalFiles> of SimSite.xml).

#include <QtCore/QString>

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

class CSimLocalFilesSeed
{
public:
    // False when the site names no local files.
    static bool Read(const QString& path, SeedLocalFiles& files);
    // Writes the files into the capture and video folders and indexes them; nothing when the camera is unknown
    // or the index already holds files of it. The number of files written.
    static int Apply(const SeedLocalFiles& files, const tessel::IGroupManager& groups, tessel::ILocalFile& index,
                     tessel::ISystemManager* systemManager);
};
} // namespace SimDevice
