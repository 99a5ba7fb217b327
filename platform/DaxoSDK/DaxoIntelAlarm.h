#pragma once
// Device network library: the intelligent-analysis alarm records of behaviour analysis, rules, fire and
// smoke, camera exceptions, video quality diagnosis and traffic (little-endian, 8-byte pointers; only the
// named fields are read by the client). Pointers are valid only during the callback.

#include <cstddef>

// A behaviour analysis event (command 0x1102), 352 bytes.
struct DAXO_VCA_ALARM
{
    unsigned char byRes1[14];
    unsigned short wEventType; // 1 to 38
    unsigned char byRes2[121];
    unsigned char byAnswerState; // event type 27: 1 start, 2 end
    unsigned char byRes3;
    unsigned char byLectureState; // event type 26: 1 start, 2 end
    unsigned char byRes4[8];
    unsigned char byTargetRect[16]; // the target's rectangle, four floats
    unsigned char byRes5[150];
    unsigned char byChannel;   // device channel number
    unsigned char byIPChannel; // IP channel number
    unsigned int dwPicDataLen;
    unsigned char byRes6[2];
    unsigned char bySmart;        // 1 smart event, 0 behaviour analysis
    unsigned char byPicTransType; // 1: the picture bytes are a URL text
    unsigned char byRes7[4];
    unsigned short wChannelEx; // extended channel number, 0 when absent
    unsigned char byRes8[14];
    char* pImage;
};
static_assert(sizeof(DAXO_VCA_ALARM) == 352, "behaviour analysis record of 352 bytes");
static_assert(offsetof(DAXO_VCA_ALARM, wEventType) == 14, "event type at byte 14");
static_assert(offsetof(DAXO_VCA_ALARM, byAnswerState) == 137, "answering state at byte 137");
static_assert(offsetof(DAXO_VCA_ALARM, byLectureState) == 139, "lecture state at byte 139");
static_assert(offsetof(DAXO_VCA_ALARM, byTargetRect) == 148, "target rectangle at byte 148");
static_assert(offsetof(DAXO_VCA_ALARM, byChannel) == 314, "device channel at byte 314");
static_assert(offsetof(DAXO_VCA_ALARM, byIPChannel) == 315, "IP channel at byte 315");
static_assert(offsetof(DAXO_VCA_ALARM, dwPicDataLen) == 316, "picture length at byte 316");
static_assert(offsetof(DAXO_VCA_ALARM, bySmart) == 322, "smart-event flag at byte 322");
static_assert(offsetof(DAXO_VCA_ALARM, byPicTransType) == 323, "picture transfer type at byte 323");
static_assert(offsetof(DAXO_VCA_ALARM, wChannelEx) == 328, "extended channel at byte 328");
static_assert(offsetof(DAXO_VCA_ALARM, pImage) == 344, "picture at byte 344");

// One triggered rule of a rule alarm, 60 bytes.
struct DAXO_RULE_ENTRY
{
    unsigned int dwEventType; // one bit: bit n is behaviour event type n + 1
    unsigned char byRes[56];
};
static_assert(sizeof(DAXO_RULE_ENTRY) == 60, "rule entry of 60 bytes");

constexpr int DAXO_MAX_RULE_ENTRIES = 8;

// Behaviour rules triggered at once (command 0x1107), 684 bytes.
struct DAXO_RULE_ALARM
{
    unsigned char byRes1[158];
    unsigned char byChannel;   // device channel number
    unsigned char byIPChannel; // IP channel number
    unsigned char byRuleNum;   // entries in use; may exceed the room for them
    unsigned char byRes2[39];
    DAXO_RULE_ENTRY struRules[DAXO_MAX_RULE_ENTRIES];
    unsigned char byRes3[4];
};
static_assert(sizeof(DAXO_RULE_ALARM) == 684, "rule record of 684 bytes");
static_assert(offsetof(DAXO_RULE_ALARM, byChannel) == 158, "device channel at byte 158");
static_assert(offsetof(DAXO_RULE_ALARM, byIPChannel) == 159, "IP channel at byte 159");
static_assert(offsetof(DAXO_RULE_ALARM, byRuleNum) == 160, "rule count at byte 160");
static_assert(offsetof(DAXO_RULE_ALARM, struRules) == 200, "rule entries at byte 200");

// Fire source, smoke, or smoke and fire with up to two pictures (command 0x4991), 320 bytes.
struct DAXO_FIRE_DETECTION_ALARM
{
    unsigned char byRes1[159];
    unsigned char byChannel; // used when the 16-bit number is 0
    unsigned char byRes2[8];
    unsigned int dwPicDataLen; // 0: no picture is taken at all
    unsigned char byRes3[4];
    char* pBuffer;
    unsigned char byRes4[29];
    unsigned char byAlarmSubType; // 0 fire, 1 smoke, 2 smoke and fire
    unsigned char byRes5[22];
    unsigned int dwVisiblePicLen; // the second picture
    char* pVisiblePicBuf;
    unsigned char byRes6[8];
    unsigned short wChannelEx;
    unsigned char byRes7;
    unsigned char byFireScanWaitMode; // non-zero: the associated channel is named
    unsigned int dwRelatedChannel;
    unsigned char byRes8[56];
};
static_assert(sizeof(DAXO_FIRE_DETECTION_ALARM) == 320, "fire detection record of 320 bytes");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, byChannel) == 159, "channel at byte 159");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, dwPicDataLen) == 168, "first picture length at byte 168");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, pBuffer) == 176, "first picture at byte 176");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, byAlarmSubType) == 213, "sub type at byte 213");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, dwVisiblePicLen) == 236, "second picture length at byte 236");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, pVisiblePicBuf) == 240, "second picture at byte 240");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, wChannelEx) == 256, "16-bit channel at byte 256");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, byFireScanWaitMode) == 259, "wait mode at byte 259");
static_assert(offsetof(DAXO_FIRE_DETECTION_ALARM, dwRelatedChannel) == 260, "associated channel at byte 260");

// A scene change (command 0x1130), exactly 280 bytes.
struct DAXO_SCENECHANGE_ALARM
{
    unsigned char byRes1[151];
    unsigned char byChannel;   // IP channel number
    unsigned short wChannelEx; // extended channel number, 0 when absent
    unsigned char byRes2[126];
};
static_assert(sizeof(DAXO_SCENECHANGE_ALARM) == 280, "scene change record of 280 bytes");
static_assert(offsetof(DAXO_SCENECHANGE_ALARM, byChannel) == 151, "IP channel at byte 151");
static_assert(offsetof(DAXO_SCENECHANGE_ALARM, wChannelEx) == 152, "extended channel at byte 152");

// A defocused image (command 0x1151), exactly 216 bytes.
struct DAXO_DEFOCUS_ALARM
{
    unsigned char byRes1[151];
    unsigned char byChannel;
    unsigned short wChannelEx;
    unsigned char byRes2[62];
};
static_assert(sizeof(DAXO_DEFOCUS_ALARM) == 216, "defocus record of 216 bytes");
static_assert(offsetof(DAXO_DEFOCUS_ALARM, byChannel) == 151, "IP channel at byte 151");
static_assert(offsetof(DAXO_DEFOCUS_ALARM, wChannelEx) == 152, "extended channel at byte 152");

// An audio exception (command 0x1150), exactly 220 bytes.
struct DAXO_AUDIOEXCEPTION_ALARM
{
    unsigned char byRes1[4];
    unsigned char byAlarmType; // 1 exception, 2 sharp rise, 3 sharp fall
    unsigned char byRes2[150];
    unsigned char byChannel;
    unsigned short wChannelEx;
    unsigned char byRes3[62];
};
static_assert(sizeof(DAXO_AUDIOEXCEPTION_ALARM) == 220, "audio exception record of 220 bytes");
static_assert(offsetof(DAXO_AUDIOEXCEPTION_ALARM, byAlarmType) == 4, "sub-type at byte 4");
static_assert(offsetof(DAXO_AUDIOEXCEPTION_ALARM, byChannel) == 155, "IP channel at byte 155");
static_assert(offsetof(DAXO_AUDIOEXCEPTION_ALARM, wChannelEx) == 156, "extended channel at byte 156");

// A channel that failed a video quality diagnosis (command 0x6000), exactly 64 bytes.
struct DAXO_VQD_ALARM
{
    unsigned char byRes1[4];
    unsigned int dwChannel;
    unsigned char byRes2[56];
};
static_assert(sizeof(DAXO_VQD_ALARM) == 64, "diagnosis record of 64 bytes");
static_assert(offsetof(DAXO_VQD_ALARM, dwChannel) == 4, "channel at byte 4");

// The extended diagnosis report naming the fault (command 0x1116), exactly 312 bytes.
struct DAXO_VQD_EX_ALARM
{
    unsigned char byRes1[158];
    unsigned char byChannel;   // device channel number
    unsigned char byIPChannel; // IP channel number
    int iDiagnosisType;        // 1 to 11
    unsigned char byRes2[4];
    unsigned int dwPicDataLen;
    unsigned char byRes3[4];
    char* pImage;
    unsigned char byRes4[128];
};
static_assert(sizeof(DAXO_VQD_EX_ALARM) == 312, "extended diagnosis record of 312 bytes");
static_assert(offsetof(DAXO_VQD_EX_ALARM, byChannel) == 158, "device channel at byte 158");
static_assert(offsetof(DAXO_VQD_EX_ALARM, byIPChannel) == 159, "IP channel at byte 159");
static_assert(offsetof(DAXO_VQD_EX_ALARM, iDiagnosisType) == 160, "diagnosis type at byte 160");
static_assert(offsetof(DAXO_VQD_EX_ALARM, dwPicDataLen) == 168, "picture length at byte 168");
static_assert(offsetof(DAXO_VQD_EX_ALARM, pImage) == 176, "picture at byte 176");

// A traffic incident (command 0x1115), 520 bytes.
struct DAXO_AID_ALARM
{
    unsigned char byRes1[159];
    unsigned char byChannel;
    unsigned char byRes2[36];
    unsigned int dwAIDType; // one incident bit, 0x1 to 0x400
    unsigned char byRes3[168];
    unsigned int dwPicDataLen;
    unsigned char byRes4[4];
    char* pImage;
    unsigned char byRes5[136];
};
static_assert(sizeof(DAXO_AID_ALARM) == 520, "traffic incident record of 520 bytes");
static_assert(offsetof(DAXO_AID_ALARM, byChannel) == 159, "channel at byte 159");
static_assert(offsetof(DAXO_AID_ALARM, dwAIDType) == 196, "incident kind at byte 196");
static_assert(offsetof(DAXO_AID_ALARM, dwPicDataLen) == 368, "picture length at byte 368");
static_assert(offsetof(DAXO_AID_ALARM, pImage) == 376, "picture at byte 376");

// One picture of a traffic statistics record, 104 bytes.
struct DAXO_TPS_PICTURE
{
    unsigned int dwDataLen;
    unsigned char byType;     // 1 and 2 are alarm pictures
    unsigned char byDataType; // 0: the bytes are at pBuffer
    unsigned char byRes1[74];
    char* pBuffer;
    unsigned char byRes2[16];
};
static_assert(sizeof(DAXO_TPS_PICTURE) == 104, "traffic picture entry of 104 bytes");
static_assert(offsetof(DAXO_TPS_PICTURE, byType) == 4, "picture kind at entry byte 4");
static_assert(offsetof(DAXO_TPS_PICTURE, byDataType) == 5, "transfer mode at entry byte 5");
static_assert(offsetof(DAXO_TPS_PICTURE, pBuffer) == 80, "picture at entry byte 80");

constexpr int DAXO_MAX_TPS_PICTURES = 9;

// Traffic statistics with an incident and its pictures (command 0x1113), 1600 bytes.
struct DAXO_TPS_ALARM
{
    unsigned char byRes1[263];
    unsigned char byChannel;
    unsigned char byRes2[164];
    unsigned int dwAIDType; // one incident bit, 0x1 to 0x400
    unsigned char byRes3[200];
    unsigned int dwPicNum; // may exceed the room for entries
    unsigned char byRes4[4];
    DAXO_TPS_PICTURE struPicInfo[DAXO_MAX_TPS_PICTURES];
    unsigned char byRes5[24];
};
static_assert(sizeof(DAXO_TPS_ALARM) == 1600, "traffic statistics record of 1600 bytes");
static_assert(offsetof(DAXO_TPS_ALARM, byChannel) == 263, "channel at byte 263");
static_assert(offsetof(DAXO_TPS_ALARM, dwAIDType) == 428, "incident kind at byte 428");
static_assert(offsetof(DAXO_TPS_ALARM, dwPicNum) == 632, "picture count at byte 632");
static_assert(offsetof(DAXO_TPS_ALARM, struPicInfo) == 640, "picture entries at byte 640");
