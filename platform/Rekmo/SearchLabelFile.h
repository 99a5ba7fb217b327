#pragma once
// Tags of one camera: named marks on its recordings, kept by the simulated device per channel. A search
// gives them as files of kind 0 (begin and end the tag's time, the name the tag's); indices are positions
// in that list, which insertion, renaming and deletion keep in step with the device.
// Journal: "SearchLabelFiles" (camera name, files), "InsertLabelFile" (time), "ModifyLabelFile" (index),
// "DeleteLabelFiles" (index).

#include <Rekmo/BaseSearchFile.h>

#include <ctime>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CSearchLabelFile : public CBaseSearchFile
{
public:
    // The tags within the record files whose name holds the text (every tag for an empty text).
    bool SearchLabelFiles(const tessel::ICamera* camera, std::vector<CPlaybackFile*> recordFiles,
                          const std::string& text);
    // A tag on the camera of the playback stream (or of the last search); an empty name becomes the time
    // ("yyyy-MM-dd hh:mm:ss"). Its position in the list, or unsigned -1 with the last error.
    unsigned int InsertLabelFile(long time, int streamHandle, const std::string& name);
    bool ModifyLabelFile(unsigned int index, const std::string& name);
    bool DeleteLabelFiles(unsigned int index);
};
} // namespace Rekmo
