#pragma once
// The record search of one camera over a span. The simulated device answers the segments of the channel's
// recording schedule, cut at every whole hour, as record files of its kind (recorders: kind 1, network
// recorders and cameras: kind 5), each with the segment's record type.
// Journal: "SearchRecordFiles" (camera name, begin, end), "FreeSession".

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/SearchCameraRecordFilesParam.h>

#include <cstdint>
#include <string>

namespace Rekmo
{
class CSearchFileCamera : public CBaseSearchFile
{
public:
    // False with the last error for a null or unknown camera, a closed login, a channel the device lacks
    // or a span that ends before it begins. Otherwise the search runs on the library's thread: started,
    // then succeeded, failed (device offline) or interrupted.
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param);
    // The bytes of the found files that lie within the span.
    std::uint64_t CalculateTotalSizeByTime(long begin, long end) const;
    // Simulated devices are no cloud devices: always empty.
    std::string GetQueltSession() const;
    void FreeSession();
};
} // namespace Rekmo
