#pragma once
// The intelligent-alarm information of a channel record, copied whole with the record: what the face
// comparison windows show of a match. The behaviour analysis alarms set only the flag.

#include <string>

namespace tessel
{
struct IntelAlarmInfoStruct
{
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
    unsigned char byRes = 0xFF; // 255 until a factory gives it a value
};
} // namespace tessel
