#pragma once
// Device network library: the intelligent-analysis records of faces, thermometry, vehicles, ships and
// temperatures (little-endian, 8-byte pointers; only the named fields are read by the client). Pointers
// inside a record are valid only during the callback.

#include <cstddef>

// A captured face compared with the face picture libraries (command 0x2902), 536 bytes.
struct tagDAXO_VCA_FACESNAP_MATCH_ALARM
{
    unsigned char byRes0[4];
    float fSimilarity; // 0 to 1
    unsigned char byRes1[12];
    unsigned int dwFacePicLen; // captured face
    unsigned char byRes2[147];
    unsigned char byChannel;
    unsigned char byRes3;
    unsigned char bySex;      // captured person: 1 male, 2 female
    unsigned char byEyeGlass; // captured person: 1 wearing, 2 not wearing
    unsigned char byAge;      // 255 none
    unsigned char byRes4;
    unsigned char byAgeGroup; // 1 to 9
    unsigned char byRes5[22];
    char* pFacePicBuffer;
    unsigned char byRes6[12];
    unsigned char byListType; // 1 strangers
    unsigned char byRes7[3];
    unsigned char byMatchSex;        // matched person: 0 male, 1 female
    unsigned char byCertificateType; // 0 identity card, 2 officer's card
    char szBirthDate[10];
    char szName[32];
    unsigned char byRes8[8];
    int iNativePlace; // province * 10000 + city * 100 + district
    char szCertificateNumber[32];
    unsigned int dwPersonInfoExtendLen;
    unsigned char byRes9[4];
    char* pPersonInfoExtend; // XML, UTF-8
    unsigned char byRes10[48];
    unsigned int dwFDDescriptionLen;
    unsigned char byRes11[4];
    char* pFDDescription; // XML, UTF-8
    unsigned char byRes12[24];
    unsigned int dwModelPicLen; // library face, or the length of its URL
    unsigned char byRes13[28];
    unsigned short wThreshold;
    unsigned char byRes14[6];
    char* pModelPicBuffer;
    unsigned char byRes15[19];
    unsigned char byPicTransType; // 0 in memory, 1 URL
    unsigned int dwSnapPicLen;    // scene, or the length of its URL
    char* pSnapPicBuffer;
    float fFaceX; // face region in the scene, fractions
    float fFaceY;
    float fFaceWidth;
    float fFaceHeight;
    unsigned char byRes16[24];
};
static_assert(sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM) == 536, "face match record of 536 bytes");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, fSimilarity) == 4, "similarity at 4");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, dwFacePicLen) == 20, "face length at 20");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byChannel) == 171, "channel at 171");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, bySex) == 173, "gender at 173");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byEyeGlass) == 174, "glasses at 174");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byAge) == 175, "age at 175");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byAgeGroup) == 177, "age group at 177");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pFacePicBuffer) == 200, "face at 200");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byListType) == 220, "list type at 220");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byMatchSex) == 224, "matched gender at 224");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byCertificateType) == 225, "certificate type at 225");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, szBirthDate) == 226, "date of birth at 226");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, szName) == 236, "name at 236");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, iNativePlace) == 276, "native place at 276");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, szCertificateNumber) == 280, "certificate number at 280");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, dwPersonInfoExtendLen) == 312, "extension length at 312");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pPersonInfoExtend) == 320, "extension at 320");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, dwFDDescriptionLen) == 376, "library length at 376");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pFDDescription) == 384, "library document at 384");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, dwModelPicLen) == 416, "library face length at 416");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, wThreshold) == 448, "threshold at 448");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pModelPicBuffer) == 456, "library face at 456");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, byPicTransType) == 483, "transfer type at 483");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, dwSnapPicLen) == 484, "scene length at 484");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pSnapPicBuffer) == 488, "scene at 488");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, fFaceX) == 496, "face region at 496");
static_assert(offsetof(tagDAXO_VCA_FACESNAP_MATCH_ALARM, fFaceHeight) == 508, "face region ends at 512");

// The temperature of a face (command 0x4994), 856 bytes.
struct tagDAXO_FACE_THERMOMETRY_ALARM
{
    unsigned char byRes0[4];
    unsigned int dwChannel;
    unsigned char byRes1[44];
    unsigned char byDetectionType;   // 1 body thermometry, 0 other
    unsigned char byTemperatureUnit; // 0 Celsius, 1 Fahrenheit, 2 kelvin
    unsigned char byRes2[2];
    float fCurrentTemperature;
    float fAlarmTemperature; // triggering
    unsigned int dwPicLen;
    unsigned char byRes3[4];
    char* pPicBuffer;
    unsigned int dwPic2Len;
    unsigned char byRes4[4];
    char* pPic2Buffer;
    unsigned char byRes5[760];
};
static_assert(sizeof(tagDAXO_FACE_THERMOMETRY_ALARM) == 856, "face thermometry record of 856 bytes");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, byDetectionType) == 52, "detection type at 52");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, byTemperatureUnit) == 53, "unit at 53");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, fCurrentTemperature) == 56, "current at 56");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, fAlarmTemperature) == 60, "triggering at 60");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, dwPicLen) == 64, "first length at 64");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, pPicBuffer) == 72, "first picture at 72");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, dwPic2Len) == 80, "second length at 80");
static_assert(offsetof(tagDAXO_FACE_THERMOMETRY_ALARM, pPic2Buffer) == 88, "second picture at 88");

// A face event of a channel (command 0x1106), 296 bytes.
struct DAXO_FACEDETECT_ALARM
{
    unsigned char byRes0[215];
    unsigned char byChannel; // when wChannel is 0
    unsigned int dwPicDataLen;
    unsigned char byFaceDetectKind; // 0 abnormal, 1 normal, 2 several, 3 sunglasses, 4 phone
    unsigned char byRes1[11];
    unsigned short wChannel;
    unsigned char byRes2[54];
    char* pPicData;
};
static_assert(sizeof(DAXO_FACEDETECT_ALARM) == 296, "face detection record of 296 bytes");
static_assert(offsetof(DAXO_FACEDETECT_ALARM, byChannel) == 215, "byte channel at 215");
static_assert(offsetof(DAXO_FACEDETECT_ALARM, dwPicDataLen) == 216, "picture length at 216");
static_assert(offsetof(DAXO_FACEDETECT_ALARM, byFaceDetectKind) == 220, "kind at 220");
static_assert(offsetof(DAXO_FACEDETECT_ALARM, wChannel) == 232, "channel at 232");
static_assert(offsetof(DAXO_FACEDETECT_ALARM, pPicData) == 288, "picture at 288");

// A detected face with its picture (command 0x4010), 912 bytes.
struct DAXO_FACE_DETECTION
{
    unsigned char byRes0[12];
    unsigned int dwBackgroundPicLen;
    unsigned char byRes1[147];
    unsigned char byChannel; // when wChannel is 0
    unsigned char byRes2[482];
    unsigned short wChannel;
    unsigned char byRes3[256];
    char* pBackgroundPicBuffer;
};
static_assert(sizeof(DAXO_FACE_DETECTION) == 912, "face detection record with picture of 912 bytes");
static_assert(offsetof(DAXO_FACE_DETECTION, dwBackgroundPicLen) == 12, "picture length at 12");
static_assert(offsetof(DAXO_FACE_DETECTION, byChannel) == 163, "byte channel at 163");
static_assert(offsetof(DAXO_FACE_DETECTION, wChannel) == 646, "channel at 646");
static_assert(offsetof(DAXO_FACE_DETECTION, pBackgroundPicBuffer) == 904, "picture at 904");

// A captured face (command 0x1112), 296 bytes.
struct DAXO_FACESNAP_RESULT
{
    unsigned char byRes0[8];
    unsigned int dwAbsTime; // packed device time
    int iFaceID;
    int iFaceScore;
    unsigned char byRes1[187];
    unsigned char byChannel; // when wChannel is 0
    unsigned char byRes2[4];
    unsigned int dwFacePicLen;
    unsigned char byEventKind; // 0 capture, 1 detection
    unsigned char byRes3[3];
    unsigned char byAgeGroup; // 1 to 9
    unsigned char bySex;      // 1 male, 2 female
    unsigned char byEyeGlass; // 1 not wearing, 2 wearing
    unsigned char byRes4[13];
    float fStayDuration; // seconds
    unsigned char byRes5[18];
    unsigned short wChannel;
    unsigned char byRes6[28];
    char* pFacePicBuffer;
};
static_assert(sizeof(DAXO_FACESNAP_RESULT) == 296, "face capture record of 296 bytes");
static_assert(offsetof(DAXO_FACESNAP_RESULT, dwAbsTime) == 8, "capture time at 8");
static_assert(offsetof(DAXO_FACESNAP_RESULT, iFaceID) == 12, "face ID at 12");
static_assert(offsetof(DAXO_FACESNAP_RESULT, iFaceScore) == 16, "face score at 16");
static_assert(offsetof(DAXO_FACESNAP_RESULT, byChannel) == 207, "byte channel at 207");
static_assert(offsetof(DAXO_FACESNAP_RESULT, dwFacePicLen) == 212, "picture length at 212");
static_assert(offsetof(DAXO_FACESNAP_RESULT, byEventKind) == 216, "event kind at 216");
static_assert(offsetof(DAXO_FACESNAP_RESULT, byAgeGroup) == 220, "age group at 220");
static_assert(offsetof(DAXO_FACESNAP_RESULT, bySex) == 221, "gender at 221");
static_assert(offsetof(DAXO_FACESNAP_RESULT, byEyeGlass) == 222, "glasses at 222");
static_assert(offsetof(DAXO_FACESNAP_RESULT, fStayDuration) == 236, "dwell time at 236");
static_assert(offsetof(DAXO_FACESNAP_RESULT, wChannel) == 258, "channel at 258");
static_assert(offsetof(DAXO_FACESNAP_RESULT, pFacePicBuffer) == 288, "picture at 288");

// One picture of a plate result, 104 bytes.
struct DAXO_PLATE_PICTURE
{
    unsigned int dwDataLen;
    unsigned char byType;     // 1, 8 and 9 are scene pictures
    unsigned char byDataType; // 0 bytes in memory
    unsigned char byRes0[74];
    char* pBuffer;
    unsigned char byRes1[16];
};
static_assert(sizeof(DAXO_PLATE_PICTURE) == 104, "plate picture entry of 104 bytes");
static_assert(offsetof(DAXO_PLATE_PICTURE, byType) == 4, "kind at 4");
static_assert(offsetof(DAXO_PLATE_PICTURE, byDataType) == 5, "transfer mode at 5");
static_assert(offsetof(DAXO_PLATE_PICTURE, pBuffer) == 80, "data at 80");

// A recognised plate (command 0x3050), 944 bytes.
struct DAXO_PLATE_RESULT
{
    unsigned char byRes0[13];
    unsigned char byVehicleType;
    unsigned char bySceneID; // 0 none
    unsigned char byRes1[12];
    unsigned char byChanIndex; // channel, low byte
    unsigned char byRes2[2];
    unsigned char byChanIndexEx; // channel, high byte
    unsigned char byRes3[5];
    unsigned char byEntireBelieve; // 0 to 100
    unsigned char byRes4[59];
    char sLicense[37];          // up to the colour shade
    unsigned char byColorDepth; // 0 dark
    unsigned char byColor;
    unsigned char byRes5[7];
    unsigned char bySubLogo;
    unsigned char byModelYear;
    unsigned char byRes6[16];
    unsigned short wVehicleLogoRecog; // main brand, below 256 none
    unsigned char byRes7[110];
    unsigned char byDir;
    unsigned char byDetectType; // 0 to 4 vehicles, 5 mixed traffic
    unsigned char byRes8[42];
    unsigned int dwPicNum;
    DAXO_PLATE_PICTURE struPicInfo[6];
};
static_assert(sizeof(DAXO_PLATE_RESULT) == 944, "plate record of 944 bytes");
static_assert(offsetof(DAXO_PLATE_RESULT, byVehicleType) == 13, "vehicle kind at 13");
static_assert(offsetof(DAXO_PLATE_RESULT, bySceneID) == 14, "scene at 14");
static_assert(offsetof(DAXO_PLATE_RESULT, byChanIndex) == 27, "channel low byte at 27");
static_assert(offsetof(DAXO_PLATE_RESULT, byChanIndexEx) == 30, "channel high byte at 30");
static_assert(offsetof(DAXO_PLATE_RESULT, byEntireBelieve) == 36, "confidence at 36");
static_assert(offsetof(DAXO_PLATE_RESULT, sLicense) == 96, "plate at 96");
static_assert(offsetof(DAXO_PLATE_RESULT, byColorDepth) == 133, "shade at 133");
static_assert(offsetof(DAXO_PLATE_RESULT, byColor) == 134, "colour at 134");
static_assert(offsetof(DAXO_PLATE_RESULT, bySubLogo) == 142, "sub-brand at 142");
static_assert(offsetof(DAXO_PLATE_RESULT, byModelYear) == 143, "model year at 143");
static_assert(offsetof(DAXO_PLATE_RESULT, wVehicleLogoRecog) == 160, "main brand at 160");
static_assert(offsetof(DAXO_PLATE_RESULT, byDir) == 272, "direction at 272");
static_assert(offsetof(DAXO_PLATE_RESULT, byDetectType) == 273, "detection kind at 273");
static_assert(offsetof(DAXO_PLATE_RESULT, dwPicNum) == 316, "picture count at 316");
static_assert(offsetof(DAXO_PLATE_RESULT, struPicInfo) == 320, "pictures at 320");

// A plate found in a vehicle list (command 0x3059), 152 bytes.
struct DAXO_VEHICLE_LIST_ALARM
{
    unsigned char byRes0[4];
    unsigned char byListType; // 1 block list, 0 allow list
    unsigned char byVehicleType;
    unsigned char byColor;
    unsigned char byRes1;
    char sLicense[76]; // up to the channel
    unsigned int dwChannel;
    unsigned int dwPicDataLen;
    unsigned char byRes2[4];
    char* pPicData;
    unsigned char byRes3[48];
};
static_assert(sizeof(DAXO_VEHICLE_LIST_ALARM) == 152, "list match record of 152 bytes");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, byListType) == 4, "list at 4");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, byVehicleType) == 5, "type at 5");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, byColor) == 6, "colour at 6");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, sLicense) == 8, "plate at 8");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, dwChannel) == 84, "channel at 84");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, dwPicDataLen) == 88, "picture length at 88");
static_assert(offsetof(DAXO_VEHICLE_LIST_ALARM, pPicData) == 96, "picture at 96");

// One ship of a ship detection, 164 bytes.
struct DAXO_SHIP_INFO
{
    float fShipLength;
    float fShipHeight;
    float fShipWidth;
    float fShipSpeed;
    unsigned char byShipDirection; // 0 up, 1 down, 2 left, 3 right
    unsigned char byRes[147];
};
static_assert(sizeof(DAXO_SHIP_INFO) == 164, "ship entry of 164 bytes");
static_assert(offsetof(DAXO_SHIP_INFO, byShipDirection) == 16, "direction at 16");

// Ships crossing a camera's view (command 0x4521), 3728 bytes.
struct tagDAXO_SHIPSDETECTION_ALARM
{
    unsigned char byRes0[151];
    unsigned char byChannel; // when wChannel is 0
    unsigned char byRes1[4];
    unsigned int dwTriggerTime; // packed device time
    unsigned char byShipsNum;
    unsigned char byShipsNumHead;
    unsigned char byShipsNumEnd;
    unsigned char byRes2;
    DAXO_SHIP_INFO struShipInfo[20];
    unsigned int dwPicLen;
    unsigned int dwThermalPicLen;
    unsigned char byRes3[4];
    char* pPicBuffer;
    char* pThermalPicBuffer;
    unsigned short wChannel; // 0 absent
    unsigned char byRes4[254];
};
static_assert(sizeof(tagDAXO_SHIPSDETECTION_ALARM) == 3728, "ship record of 3728 bytes");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, byChannel) == 151, "byte channel at 151");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, dwTriggerTime) == 156, "time at 156");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, byShipsNum) == 160, "counts at 160");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, struShipInfo) == 164, "ships at 164");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, dwPicLen) == 3444, "first length at 3444");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, dwThermalPicLen) == 3448, "second length at 3448");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, pPicBuffer) == 3456, "first picture at 3456");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, pThermalPicBuffer) == 3464, "second picture at 3464");
static_assert(offsetof(tagDAXO_SHIPSDETECTION_ALARM, wChannel) == 3472, "channel at 3472");

// A region's temperature against its rule (command 0x5212), 248 bytes.
struct DAXO_THERMOMETRY_ALARM
{
    unsigned char byRes0[4];
    unsigned int dwChannel;
    unsigned char byRuleID; // region
    unsigned char byThermometryUnit;
    unsigned short wPresetNo;
    unsigned char byRes1[20];
    unsigned char byAlarmLevel;
    unsigned char byAlarmType; // rule kind
    unsigned char byAlarmRule; // comparison
    unsigned char byRes2[93];
    float fRuleTemperature;
    float fCurrTemperature;
    unsigned int dwPicLen;
    unsigned int dwThermalPicLen;
    unsigned char byRes3[8];
    char* pPicBuff;
    char* pThermalPicBuff;
    unsigned char byRes4[80];
};
static_assert(sizeof(DAXO_THERMOMETRY_ALARM) == 248, "temperature record of 248 bytes");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, dwChannel) == 4, "channel at 4");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, byRuleID) == 8, "region at 8");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, byThermometryUnit) == 9, "unit at 9");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, wPresetNo) == 10, "preset at 10");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, byAlarmLevel) == 32, "level at 32");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, byAlarmType) == 33, "rule kind at 33");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, byAlarmRule) == 34, "comparison at 34");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, fRuleTemperature) == 128, "triggering at 128");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, fCurrTemperature) == 132, "current at 132");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, dwPicLen) == 136, "first length at 136");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, dwThermalPicLen) == 140, "second length at 140");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, pPicBuff) == 152, "first picture at 152");
static_assert(offsetof(DAXO_THERMOMETRY_ALARM, pThermalPicBuff) == 160, "second picture at 160");

// The temperature difference of two regions against its rule (command 0x5211), 328 bytes.
struct DAXO_THERMOMETRY_DIFF_ALARM
{
    unsigned char byRes0[4];
    unsigned int dwChannel;
    unsigned char byAlarmID1; // first region
    unsigned char byAlarmID2; // second region
    unsigned short wPresetNo;
    unsigned char byAlarmLevel;
    unsigned char byAlarmType; // rule kind
    unsigned char byAlarmRule; // comparison
    unsigned char byRes1[185];
    float fRuleTemperatureDiff;
    float fCurTemperatureDiff;
    unsigned char byRes2[20];
    unsigned int dwPicLen;
    unsigned int dwThermalPicLen;
    unsigned char byRes3[4];
    char* pPicBuff;
    char* pThermalPicBuff;
    unsigned char byRes4[8];
    unsigned char byThermometryUnit;
    unsigned char byRes5[63];
};
static_assert(sizeof(DAXO_THERMOMETRY_DIFF_ALARM) == 328, "temperature difference record of 328 bytes");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, dwChannel) == 4, "channel at 4");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byAlarmID1) == 8, "first region at 8");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byAlarmID2) == 9, "second region at 9");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, wPresetNo) == 10, "preset at 10");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byAlarmLevel) == 12, "level at 12");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byAlarmType) == 13, "rule kind at 13");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byAlarmRule) == 14, "comparison at 14");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, fRuleTemperatureDiff) == 200, "triggering at 200");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, fCurTemperatureDiff) == 204, "current at 204");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, dwPicLen) == 228, "first length at 228");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, dwThermalPicLen) == 232, "second length at 232");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, pPicBuff) == 240, "first picture at 240");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, pThermalPicBuff) == 248, "second picture at 248");
static_assert(offsetof(DAXO_THERMOMETRY_DIFF_ALARM, byThermometryUnit) == 264, "unit at 264");
