#pragma once
// One indexed clip saved on the local disk.

#include <ctime>
#include <string>

namespace tessel
{
struct VideoFileStruct
{
    int ID = 0; // given by the database
    int CameraID = -1;
    std::string FileName;
    std::string FilePath;
    std::string PicturePath; // the clip's preview picture
    time_t OccurTime = 0;    // when the file was created
    time_t BeginTime = 0;
    time_t EndTime = 0;
    unsigned int FileSize = 0;
};
} // namespace tessel
