#pragma once
// The intelligent-alarm information of a channel record, copied whole with the record: what the face
// comparison windows show of a match and the targets of a mixed-target alarm. The behaviour analysis alarms set
// only the flag. A copy copies the lists and picture entries, never the picture bytes, which stay the alarm's.

#include <Vistrel/AlarmPictureBufferInfo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vistrel
{
// Clothes and vehicle colours as devices report them; 0 and any other value is no colour.
enum E_IAPD_COLOR : std::uint32_t
{
    IAPD_COLOR_UNKNOWN = 0,
    IAPD_COLOR_WHITE = 1,
    IAPD_COLOR_SILVER = 2,
    IAPD_COLOR_GREY = 3,
    IAPD_COLOR_BLACK = 4,
    IAPD_COLOR_RED = 5,
    IAPD_COLOR_DARK_BLUE = 6,
    IAPD_COLOR_BLUE = 7,
    IAPD_COLOR_YELLOW = 8,
    IAPD_COLOR_GREEN = 9,
    IAPD_COLOR_BROWN = 10,
    IAPD_COLOR_PINK = 11,
    IAPD_COLOR_PURPLE = 12,
    IAPD_COLOR_DARK_GREY = 13,
    IAPD_COLOR_CYAN = 14,
    IAPD_COLOR_ORANGE = 15,
    IAPD_COLOR_VIOLET = 16,
};

struct IntelAlarmInfoStruct
{
    // One detected face.
    struct IntelAlarmFaceInfo
    {
        bool bWithHuman = false; // belongs to a human of the same alarm
        unsigned char bSaveBackground = 0;
        std::uint32_t nAge = 0;
        std::uint32_t nGender = 0;                // 1 male, 2 female
        std::uint32_t nGlasses = 0;               // 1 highlighted icon, 2 plain
        AlarmPictureBufferInfo struBackgroundPic; // its first rectangle frames the face
        AlarmPictureBufferInfo struSubPic;        // the cut-out face
    };

    // One human body or non-motor-vehicle rider; for every code 0 and unlisted values show no icon.
    struct IntelAlarmHumanInfo
    {
        unsigned char bWithFace = 0;
        unsigned char bFaceInBackground = 0; // the face is the background's second rectangle
        unsigned char bSaveBackground = 0;
        unsigned char bThreeWheel = 0;
        E_IAPD_COLOR eTopsColor = IAPD_COLOR_UNKNOWN;
        E_IAPD_COLOR eBottomsColor = IAPD_COLOR_UNKNOWN;
        std::uint32_t nGender = 0;
        std::uint32_t nGlasses = 0;
        std::uint32_t nBackpack = 0;
        std::uint32_t nCarry = 0;
        std::uint32_t nHat = 0;
        std::uint32_t nMask = 0;
        std::uint32_t nSleeve = 0;  // 1 short, 2 long
        std::uint32_t nBottoms = 0; // 1 short trousers, 2 long trousers, 3 skirt
        std::uint32_t nHair = 0;    // 1 short, 2 long
        std::uint32_t nNation = 0;
        std::uint32_t nRes = 0;                   // a code devices send that nothing shows
        std::uint32_t nPassenger = 0;             // 1 alone, 2 with passenger
        std::uint32_t nAgeGroup = 0;              // 1 to 9
        AlarmPictureBufferInfo struBackgroundPic; // its first rectangle frames the body
        AlarmPictureBufferInfo struSubPic;        // the cut-out body
    };

    // One motor vehicle.
    struct IntelAlarmVehicleInfo
    {
        unsigned char bSaveBackground = 0;
        std::int32_t nMainBrand = 0;
        std::int32_t nSubBrand = 0;
        std::string strRes; // a text devices send that nothing shows
        std::uint32_t nVehicleType = 0;
        E_IAPD_COLOR eVehicleColor = IAPD_COLOR_UNKNOWN;
        std::string strPlate;                          // UTF-8, empty when none
        AlarmPictureBufferInfo struBackgroundPic;      // its first rectangle frames the vehicle
        AlarmPictureBufferInfo struSubPic;             // the close-up
        AlarmPictureBufferInfo struPlateBackgroundPic; // its first rectangle frames the plate
        AlarmPictureBufferInfo struPlateSubPic;        // the plate close-up
    };

    bool bValid = false; // set by a factory once it has filled the record
    // The face cut out of the scene, as fractions of the scene's width and height.
    float fFaceX = 0.0F;
    float fFaceY = 0.0F;
    float fFaceWidth = 0.0F;
    float fFaceHeight = 0.0F;
    std::string strScenePicUrl;
    std::string strLibraryPicUrl;
    std::string strSimilarity; // percent, without the sign
    std::string strName;
    std::string strSex; // the matched person's
    std::string strAge;
    std::string strProvince;
    std::string strCity;
    std::string strCertificateType;
    std::string strCertificateNumber;
    std::string strBirthDate;
    std::string strFDName; // the face picture library
    std::string strThreshold;
    std::string strExtendLine1; // "name:value" of the person-information extension entries
    std::string strExtendLine2;
    std::string strExtendLine3;
    std::string strExtendLine4;
    std::string strAgeGroup; // the captured person's
    std::string strGlasses;
    std::string strSnapSex;
    std::string strFDSecondText;
    // Left empty by the face comparison details builder; other producers fill them.
    std::string strCompareResult;
    std::string strSmile;
    std::string strMask;
    // Set only by producers that know a stranger was matched; the leading flag is set for every comparison.
    unsigned char byMatchFlag = 0;
    // The targets of a mixed-target alarm, each list in the order the alarm reports them.
    std::vector<IntelAlarmFaceInfo> vecFaceInfo;
    std::vector<IntelAlarmHumanInfo> vecHumanInfo;
    std::vector<IntelAlarmHumanInfo> vecNonMotorInfo; // riders with their vehicles
    std::vector<IntelAlarmVehicleInfo> vecVehicleInfo;
    // A frequently appeared person: the device's key of the person's record, for the detail search, and how
    // often the person appeared.
    std::string strRecordDataIndex;
    std::int32_t iFrequency = 0;
    unsigned char byRes = 0xFF; // 255 until a factory gives it a value
};
} // namespace Vistrel
