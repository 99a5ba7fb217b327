#pragma once
// Capability library: what a device's face libraries and capture searches offer the picture searches, and which
// person fields its face libraries take.

#include <string>
#include <vector>

namespace Cravel
{
class FaceDataLibraryCap
{
public:
    explicit FaceDataLibraryCap(const std::string& description = std::string());
    // The device's face library capability (the search flags from its entry's "faceLibrary", the person fields
    // from CravelSim::SetFaceLibraries); false (status 0, the error code as the network library's last error) when
    // the login is unknown or the device has neither, or when the device is set to refuse.
    static bool GetFaceDataLibraryCapability(FaceDataLibraryCap& cap, unsigned int& status, int loginID);
    bool supportFCSearchByORVIX = false;    // face searches over the HTTP interface
    bool supportMultiChannelSearch = false; // a face search may cover several channels
    bool bResultCountToShow = false;        // the number of results to show may be given
    bool supportDataPackage = false;        // data packages of a result range
    bool bComparisonDialog = false;         // comparison results open the comparison dialog
    bool searchPositionFromZero = false;    // result positions count from 0
    bool supportPictureExport = false;
    bool supportCaptureSearchByORVIX = false; // the all-faces search over the HTTP interface

    // The face picture libraries and the person fields a face added to them may carry.
    bool bSupportFaceLib = false;
    bool bName = false;
    bool bPhoneNumber = false;
    bool bSex = false;
    bool bBornTime = false;
    bool bProvince = false;
    bool bCity = false;
    bool bCertificateType = false;
    bool bCertificateNumber = false;
    bool bPersonInfoExtend = false;
    int iNameMaxLen = 0;
    unsigned int uiCertificateNumberMin = 0;
    unsigned int uiCertificateNumberMax = 0;
    std::vector<std::string> vecCertificateTypes; // the ID type keywords the device takes
};

class FDLibCapAbility
{
public:
    explicit FDLibCapAbility(const std::string& description = std::string());
    // The channel's face library ability and the device's face library capability, as GetFaceDataLibraryCapability.
    static bool GetFDLibCapAbility(FDLibCapAbility& ability, FaceDataLibraryCap& cap, unsigned int& status, int loginID,
                                   int channel, const std::string& request);
    bool bRes = false;
    bool bImportPictureByORVIX = false; // the search picture is imported over the HTTP interface
};

// The option lists of the JSON capture search; only whether each is empty matters.
class CaptureSearchCapbility
{
public:
    explicit CaptureSearchCapbility(const std::string& description = std::string());
    std::vector<std::string> vecAgeGroups;
    std::vector<std::string> vecGenders;
    std::vector<std::string> vecGlasses;
    std::vector<std::string> vecSmiles;
};
} // namespace Cravel
