#pragma once
// One indexed snapshot saved on the local disk.

#include <ctime>
#include <string>

namespace tessel
{
struct PictureFileStruct
{
    int ID = 0; // given by the database
    int CameraID = -1;
    std::string FileName;
    std::string FilePath;
    time_t OccurTime = 0; // when the file was created
    unsigned int FileSize = 0;
};
} // namespace tessel
