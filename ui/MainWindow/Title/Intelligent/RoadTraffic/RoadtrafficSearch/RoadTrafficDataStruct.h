#pragma once
// The pictures one road traffic search found, with the login of the device or storage server that holds them (the
// downloads ask that login by file name).

#include <DaxoSDK/DaxoFindPicture.h>

#include <vector>

namespace Tessel
{
struct RoadTrafficDataStruct
{
    std::vector<DAXO_FIND_PICTURE> vecPictures; // in the order the device answered
    int nLoginID = -1;

    void Clear()
    {
        vecPictures.clear();
        nLoginID = -1;
    }
};
} // namespace Tessel
