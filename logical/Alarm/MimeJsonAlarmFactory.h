#pragma once
// Smart events delivered as a multipart body (command 0x4993): a JSON part that describes the event and a
// JPEG part with its picture. The body is split on the alarm work thread; the JSON decides the event
// (target capture, person density, students standing up, people counting, no safety helmet) and one record
// of that event is pushed.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
// The boundary text after "boundary=" up to the CR LF that follows it (quotes included), as a new text the
// caller releases with delete[]; null without either.
char* get_boundary(char* payload);
// The first occurrence of the zero-terminated needle within the first haystackLength bytes; null when none.
char* memstr(char* haystack, int haystackLength, char* needle);
// Reads the part at the first delimiter within length bytes: its kind (the content subtype) and its body,
// both new texts the caller releases with delete[] after every call. Returns the next delimiter, or null.
char* mutipart_form_data(char* buffer, char* boundary, char** kind, char** body, int length, int& bodyLength,
                         int& consumed);

class CMimeJsonAlarmFactory : public CBaseAlarmFactory
{
public:
    using DWORD = unsigned int;

    // These names are the multipart events' own; the cluster alarms have others of the same names.
    enum JSON_ALARM_TYPE
    {
        JSON_ALARM_NONE = 0,
        JSON_ALARM_HUMAN_SNAP = 1,
        JSON_ALARM_PERSON_DENSITY = 2,
        JSON_ALARM_STAND_UP = 3,
        JSON_ALARM_PEOPLE_COUNT = 4,
        JSON_ALARM_SAFETY_HELMET = 5
    };

    struct OBJECT_SNAP_TARGET_INFO
    {
        int iType = 0; // 1 human, 2 face, 3 vehicle, 0 other
        std::string strTargetID;
        AlarmPictureRect struRect;
        AlarmPictureRect struFaceRect;
        bool bHasFace = false;
    };
    struct OBJECT_SNAP_ALARM_INFO
    {
        int iChannel = -1;
        std::vector<int> vecAssociatedChannels;
        std::vector<OBJECT_SNAP_TARGET_INFO> vecTargets;
        std::string strImageUrl;
    };
    struct PERSON_DENSITY_ALARM_INFO
    {
        int iChannel = -1;
        std::vector<int> vecPeopleCounts;
        std::vector<int> vecDensityLevels;
        std::vector<std::string> vecCustomNames;
        std::string strImageUrl;
    };
    struct STAND_UP_ALARM_INFO
    {
        int iChannel = -1;
        std::vector<int> vecStoodUpCounts;
        std::string strImageUrl;
    };
    struct PEOPLE_COUNT_ALARM_INFO
    {
        int iChannel = -1;
        std::vector<int> vecPeopleCounts;
        std::string strImageUrl;
    };
    struct SAFETY_HELMET_ALARM_INFO
    {
        int iChannel = -1;
        std::string strImageUrl;
    };

    struct RawMimeJsonAlarm
    {
        int iCommand = 0;
        DAXO_ALARMER struAlarmer{};
        std::unique_ptr<char[]> pPayload; // the length bytes and a zero byte
        unsigned int uiLength = 0;

        int GetLoginID() const { return struAlarmer.lUserID; }
    };
    using CMimeJsonAlarmTask = CRawAlarmTask<RawMimeJsonAlarm>;

    static JSON_ALARM_TYPE ParseAlarmTypeFromJson(char* json);
    static OBJECT_SNAP_ALARM_INFO ParseHumanSnapFromJson(char* json);
    static PERSON_DENSITY_ALARM_INFO ParsePersonDensityFromJson(char* json);
    static STAND_UP_ALARM_INFO ParseStandUpFromJson(char* json);
    static PEOPLE_COUNT_ALARM_INFO ParsePeopleCountFromJson(char* json);
    static SAFETY_HELMET_ALARM_INFO ParseSafetyHelmetFromJson(char* json);
    // True when a JSON part was kept: its text (zero-terminated), the first JPEG part (or null) and the event
    // kind. Both copies are the caller's, released with delete[].
    static bool ParseMimeAlarmInfo(char* payload, DWORD length, char** json, char** picture, DWORD& pictureLength,
                                   JSON_ALARM_TYPE& type);

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawMimeJsonAlarm& raw);
};
} // namespace tessel
