#pragma once
// Capability library: JSON configuration calls: face comparison and face check-in searches.

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FDLibFCSearchPackageByJsonResult.h>
#include <Cravel/FDLibFCSearchPackageByTaskID.h>
#include <Cravel/FDLibSearchDescription.h>
#include <Cravel/FDLibSearchResult.h>
#include <Cravel/ImagesCmpDescription.h>
#include <Cravel/ImagesCmpResult.h>
#include <Cravel/PersonQueue.h>

#include <string>

struct tagDAXO_XML_CONFIG_OUTPUT;

namespace Cravel
{
class JsonConfigApp
{
public:
    // The share of equal bytes of the two model data (1 for equal data); false with error 17 when either
    // is empty.
    static bool GetImagesComparision(ImagesCmpDescription request, ImagesCmpResult& result, unsigned int& status,
                                     int loginID);
    // The device's check-in records of the request's libraries, by start index and page size: "OK" for the last
    // page, "MORE" before it, "NO MATCH" for none (CravelSim::SetFaceCheckIn).
    static bool GetFDLibFCSearchByJson(FDLibSearchDescription request, FDLibSearchResult& result, unsigned int& status,
                                       int loginID);
    // A task that packs the search's records; its progress, then the package's URL at the device.
    static bool GetFDLibFCSearchDataPackageTaskID(FDLibSearchDescription request,
                                                  FDLibFCSearchPackageByJsonResult& result, unsigned int& status,
                                                  int loginID);
    static bool GetFDLibFCSearchDataPackage(const std::string& taskID, FDLibFCSearchPackageByTaskID& result,
                                            unsigned int& status, int loginID);
    // As ConfigCapXML::GetFCDataPackage, for a capture search; the text also lists the channels.
    static bool GetFCDataPackageByJson(CaptureSearchDescription description, tagDAXO_XML_CONFIG_OUTPUT& output,
                                       unsigned int& status, int loginID);
    // The queue statistics of the description's regions and levels on the channel; the code in error (0 on
    // success). The result's series replace what it held.
    static bool SearchPersonQueueCounting(const PersonQueueCountingDescription& description,
                                          PersonQueueCountingResult& result, unsigned int& error, int loginID,
                                          int channel);
    static bool SearchPersonQueueTime(const PersonQueueTimeDescription& description, PersonQueueTimeResult& result,
                                      unsigned int& error, int loginID, int channel);
};
} // namespace Cravel
