#include "logical/Alarm/MimeJsonAlarmFactory.h"

#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QDebug>
#include <QtCore/QString>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "[MimeAlarm]";
constexpr const char* kBoundary = "MIME_boundary";

// Holds a text the splitter handed out, released with delete[].
using OwnedText = std::unique_ptr<char[]>;

char* CopyBytes(const char* data, int length, bool terminate)
{
    char* copy = new (std::nothrow) char[static_cast<std::size_t>(length) + (terminate ? 1 : 0)];
    if (copy != nullptr)
    {
        std::memcpy(copy, data, static_cast<std::size_t>(length));
        if (terminate)
        {
            copy[length] = '\0';
        }
    }
    return copy;
}

bool ParseJson(const char* json, Json::Value& root)
{
    Json::Reader reader;
    return json != nullptr && reader.parse(std::string(json), root, true);
}

// The rectangle around the first four points of a "Region", clamped to the picture.
AlarmPictureRect RegionRect(const Json::Value& region)
{
    float x[4] = {};
    float y[4] = {};
    for (Json::ArrayIndex i = 0; i < 4 && i < region.size(); ++i)
    {
        x[i] = region[i]["x"].asFloat();
        y[i] = region[i]["y"].asFloat();
    }
    AlarmPictureRect rect;
    rect.fX = *std::min_element(x, x + 4);
    rect.fY = *std::min_element(y, y + 4);
    rect.fWidth = std::max(std::fabs(x[1] - x[0]), std::fabs(x[2] - x[0]));
    rect.fHeight = std::max(std::fabs(y[1] - y[0]), std::fabs(y[2] - y[0]));
    for (float* value : {&rect.fX, &rect.fY})
    {
        if (!(*value > 0.0F))
        {
            *value = 0.0F;
        }
    }
    for (float* value : {&rect.fX, &rect.fY, &rect.fWidth, &rect.fHeight})
    {
        if (!(*value < 1.0F))
        {
            *value = 1.0F;
        }
    }
    return rect;
}

int TargetKind(const std::string& recognition)
{
    if (recognition == "human")
    {
        return 1;
    }
    if (recognition == "face")
    {
        return 2;
    }
    return recognition == "vehicle" ? 3 : 0;
}

// Every body whose ID equals a face's gets that face; faces that matched nothing follow the bodies.
void LinkFaces(std::vector<CMimeJsonAlarmFactory::OBJECT_SNAP_TARGET_INFO>& targets,
               const std::vector<CMimeJsonAlarmFactory::OBJECT_SNAP_TARGET_INFO>& faces)
{
    std::vector<CMimeJsonAlarmFactory::OBJECT_SNAP_TARGET_INFO> unmatched;
    for (const auto& face : faces)
    {
        bool matched = false;
        for (auto& target : targets)
        {
            if (target.strTargetID == face.strTargetID)
            {
                target.struFaceRect = face.struRect;
                target.bHasFace = true;
                matched = true;
            }
        }
        if (!matched)
        {
            unmatched.push_back(face);
        }
    }
    targets.insert(targets.end(), unmatched.begin(), unmatched.end());
}

// The common steps of a reader: channel and image URL around the kind's own keys. A failure of the JSON
// library keeps what was read before it.
template <class Info, class ReadTargets> Info ReadEvent(char* json, const char* failure, ReadTargets readTargets)
{
    Info info;
    Json::Value root;
    if (!ParseJson(json, root))
    {
        return info;
    }
    try
    {
        info.iChannel = root["channel"].asInt();
        readTargets(root, info);
        if (root["imageURL"].isString())
        {
            info.strImageUrl = root["imageURL"].asString();
        }
    }
    catch (const std::exception&)
    {
        TLOG_ERROR(kLogCategory, "%s", failure);
    }
    return info;
}

// Appends the target key's value of every element when it is an integer.
void ReadTargetInts(const Json::Value& root, const char* key, std::vector<int>& values)
{
    const Json::Value& targets = root["Target"];
    for (Json::ArrayIndex i = 0; i < targets.size(); ++i)
    {
        const Json::Value& value = targets[i]["TargetInfo"][key];
        if (value.isInt())
        {
            values.push_back(value.asInt());
        }
    }
}

std::string CountText(const std::string& label, const std::vector<int>& counts)
{
    return counts.empty() ? std::string() : label + ": " + IntToStdString(counts.front());
}

void LogPayload(const char* payload)
{
    qDebug().noquote() << QString::fromUtf8(payload);
}
} // namespace

char* get_boundary(char* payload)
{
    static const char kKey[] = "boundary=";
    char* start = payload != nullptr ? std::strstr(payload, kKey) : nullptr;
    if (start == nullptr)
    {
        return nullptr;
    }
    start += sizeof(kKey) - 1;
    char* end = std::strstr(start, "\r\n");
    if (end == nullptr)
    {
        return nullptr;
    }
    return CopyBytes(start, static_cast<int>(end - start), true);
}

char* memstr(char* haystack, int haystackLength, char* needle)
{
    if (haystack == nullptr || haystackLength <= 0 || needle == nullptr || needle[0] == '\0')
    {
        return nullptr;
    }
    const int m = static_cast<int>(std::strlen(needle));
    for (int i = 0; i <= haystackLength - m; ++i)
    {
        if (haystack[i] == needle[0] && std::memcmp(haystack + i, needle, static_cast<std::size_t>(m)) == 0)
        {
            return haystack + i;
        }
    }
    return nullptr;
}

char* mutipart_form_data(char* buffer, char* boundary, char** kind, char** body, int length, int& bodyLength,
                         int& consumed)
{
    char delimiter[128] = {};
    std::snprintf(delimiter, sizeof(delimiter), "--%s", boundary);
    const int n = static_cast<int>(std::strlen(delimiter));
    *kind = nullptr;
    *body = nullptr;
    bodyLength = 0;
    consumed = 0;
    if (buffer == nullptr || length <= 0)
    {
        return nullptr;
    }
    char* const end = buffer + length;
    char* first = memstr(buffer, length, delimiter);
    if (first == nullptr)
    {
        return nullptr;
    }
    char* headers = first + n + 2; // the CR LF after the delimiter, not tested
    if (headers - buffer >= length)
    {
        return nullptr;
    }
    // The payload ends in a zero byte, so these searches stop there at the latest.
    char* slash = std::strchr(headers, '/');
    if (slash == nullptr)
    {
        return nullptr;
    }
    char* cr = std::strchr(slash, '\r');
    if (cr == nullptr)
    {
        return nullptr;
    }
    *kind = CopyBytes(slash + 1, static_cast<int>(cr - slash) - 1, true);
    if (*kind == nullptr || end - slash < 4)
    {
        return nullptr;
    }
    static char kEmptyLine[] = "\r\n\r\n";
    char* emptyLine = memstr(slash, static_cast<int>(end - slash), kEmptyLine);
    if (emptyLine == nullptr)
    {
        return nullptr;
    }
    char* start = emptyLine + 4;
    const int rest = static_cast<int>(end - start);
    if (rest <= 0 || rest < n)
    {
        return nullptr;
    }
    char* next = memstr(start, rest, delimiter);
    if (next == nullptr)
    {
        return nullptr;
    }
    while (start < next && (*start == '\r' || *start == '\n'))
    {
        ++start;
    }
    const int size = static_cast<int>(next - start) - 2; // the CR LF before the delimiter
    if (size <= 0)
    {
        return nullptr;
    }
    *body = CopyBytes(start, size, true);
    if (*body == nullptr)
    {
        return nullptr;
    }
    bodyLength = size;
    consumed = static_cast<int>(next - buffer);
    return next;
}

CMimeJsonAlarmFactory::JSON_ALARM_TYPE CMimeJsonAlarmFactory::ParseAlarmTypeFromJson(char* json)
{
    Json::Value root;
    if (!ParseJson(json, root))
    {
        return JSON_ALARM_NONE;
    }
    try
    {
        const Json::Value& targets = root["Target"];
        for (Json::ArrayIndex i = 0; i < targets.size(); ++i)
        {
            const Json::Value& info = targets[i]["TargetInfo"];
            const std::string recognition = info["recognition"].asString();
            int candidate = JSON_ALARM_NONE;
            if (recognition == "human" || recognition == "vehicle" || recognition == "face")
            {
                candidate = JSON_ALARM_HUMAN_SNAP;
            }
            if (recognition == "safetyHelmet")
            {
                return JSON_ALARM_SAFETY_HELMET;
            }
            if (info.isMember("dataSource"))
            {
                if (info["dataSource"].asString() == "timing")
                {
                    return JSON_ALARM_NONE;
                }
                candidate = JSON_ALARM_PERSON_DENSITY;
            }
            if (info.isMember("framesPeopleCounting_number"))
            {
                candidate = JSON_ALARM_PEOPLE_COUNT;
            }
            if (info.isMember("recognition") && recognition == "personDensityDetection")
            {
                candidate = JSON_ALARM_PERSON_DENSITY;
            }
            if (info.isMember("studentsStoodUp_number"))
            {
                candidate = JSON_ALARM_STAND_UP;
            }
            if (candidate != JSON_ALARM_NONE)
            {
                return static_cast<JSON_ALARM_TYPE>(candidate);
            }
        }
    }
    catch (const std::exception&)
    {
        TLOG_ERROR(kLogCategory, "<<json>> ParseAlarmTypeFromJson");
    }
    return JSON_ALARM_NONE;
}

CMimeJsonAlarmFactory::OBJECT_SNAP_ALARM_INFO CMimeJsonAlarmFactory::ParseHumanSnapFromJson(char* json)
{
    return ReadEvent<OBJECT_SNAP_ALARM_INFO>(json, "<<json>> ParseHumanSnapFromJson",
                                             [](const Json::Value& root, OBJECT_SNAP_ALARM_INFO& info)
                                             {
                                                 if (root.isMember("AssociatedChannels"))
                                                 {
                                                     const Json::Value& channels = root["AssociatedChannels"];
                                                     for (Json::ArrayIndex i = 0; i < channels.size(); ++i)
                                                     {
                                                         info.vecAssociatedChannels.push_back(channels[i].asInt());
                                                     }
                                                 }
                                                 std::vector<OBJECT_SNAP_TARGET_INFO> faces;
                                                 const Json::Value& targets = root["Target"];
                                                 for (Json::ArrayIndex i = 0; i < targets.size(); ++i)
                                                 {
                                                     const Json::Value& element = targets[i]["TargetInfo"];
                                                     OBJECT_SNAP_TARGET_INFO target;
                                                     target.iType = TargetKind(element["recognition"].asString());
                                                     target.struRect = RegionRect(element["Region"]);
                                                     if (element.isMember("targetID"))
                                                     {
                                                         target.strTargetID = element["targetID"].asString();
                                                     }
                                                     (target.iType == 2 ? faces : info.vecTargets).push_back(target);
                                                 }
                                                 LinkFaces(info.vecTargets, faces);
                                             });
}

CMimeJsonAlarmFactory::PERSON_DENSITY_ALARM_INFO CMimeJsonAlarmFactory::ParsePersonDensityFromJson(char* json)
{
    return ReadEvent<PERSON_DENSITY_ALARM_INFO>(
        json, "<<json>> ParsePersonDensityFromJson",
        [](const Json::Value& root, PERSON_DENSITY_ALARM_INFO& info)
        {
            const Json::Value& targets = root["Target"];
            for (Json::ArrayIndex i = 0; i < targets.size(); ++i)
            {
                const Json::Value& element = targets[i]["TargetInfo"];
                if (element["framesPeopleCounting_number"].isInt())
                {
                    info.vecPeopleCounts.push_back(element["framesPeopleCounting_number"].asInt());
                }
                if (element["densityLevel"].isInt())
                {
                    info.vecDensityLevels.push_back(element["densityLevel"].asInt());
                }
                if (element["customName"].isString())
                {
                    info.vecCustomNames.push_back(element["customName"].asString());
                }
            }
        });
}

CMimeJsonAlarmFactory::STAND_UP_ALARM_INFO CMimeJsonAlarmFactory::ParseStandUpFromJson(char* json)
{
    return ReadEvent<STAND_UP_ALARM_INFO>(json, "<<json>> ParseStandUpFromJson",
                                          [](const Json::Value& root, STAND_UP_ALARM_INFO& info)
                                          { ReadTargetInts(root, "studentsStoodUp_number", info.vecStoodUpCounts); });
}

CMimeJsonAlarmFactory::PEOPLE_COUNT_ALARM_INFO CMimeJsonAlarmFactory::ParsePeopleCountFromJson(char* json)
{
    return ReadEvent<PEOPLE_COUNT_ALARM_INFO>(
        json, "<<json>> ParsePeopleCountFromJson",
        [](const Json::Value& root, PEOPLE_COUNT_ALARM_INFO& info)
        { ReadTargetInts(root, "framesPeopleCounting_number", info.vecPeopleCounts); });
}

CMimeJsonAlarmFactory::SAFETY_HELMET_ALARM_INFO CMimeJsonAlarmFactory::ParseSafetyHelmetFromJson(char* json)
{
    return ReadEvent<SAFETY_HELMET_ALARM_INFO>(json, "<<json>> ParseSafetyHelmetFromJson",
                                               [](const Json::Value& root, SAFETY_HELMET_ALARM_INFO&)
                                               {
                                                   const Json::Value& targets = root["Target"];
                                                   for (Json::ArrayIndex i = 0; i < targets.size(); ++i)
                                                   {
                                                       static_cast<void>(targets[i]["TargetInfo"]);
                                                   }
                                               });
}

bool CMimeJsonAlarmFactory::ParseMimeAlarmInfo(char* payload, DWORD length, char** json, char** picture,
                                               DWORD& pictureLength, JSON_ALARM_TYPE& type)
{
    *json = nullptr;
    *picture = nullptr;
    pictureLength = 0;
    type = JSON_ALARM_NONE;
    OwnedText boundary(get_boundary(payload));
    if (!boundary)
    {
        return false;
    }
    if (std::strcmp(boundary.get(), kBoundary) != 0)
    {
        TLOG_ERROR(kLogCategory, "<<MIME>> MIME_boundary parse failed: %s", boundary.get());
        return false;
    }
    char* rest = payload;
    int remaining = static_cast<int>(length);
    int consumed = 0;
    for (;;)
    {
        remaining -= consumed;
        char* kind = nullptr;
        char* body = nullptr;
        int bodyLength = 0;
        char* next = mutipart_form_data(rest, boundary.get(), &kind, &body, remaining, bodyLength, consumed);
        const OwnedText ownedKind(kind);
        const OwnedText ownedBody(body);
        if (next == nullptr)
        {
            break;
        }
        if (std::strcmp(kind, "json") == 0 && *json == nullptr)
        {
            *json = CopyBytes(body, bodyLength, true);
            type = ParseAlarmTypeFromJson(body);
        }
        else if (std::strcmp(kind, "jpeg") == 0)
        {
            if (*picture != nullptr)
            {
                break; // a second picture ends the reading
            }
            *picture = CopyBytes(body, bodyLength, false);
            pictureLength = *picture != nullptr ? static_cast<DWORD>(bodyLength) : 0;
        }
        rest = next;
    }
    if (*json == nullptr)
    {
        delete[] * picture;
        *picture = nullptr;
        pictureLength = 0;
        return false;
    }
    return true;
}

void CMimeJsonAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    if (info == nullptr || length == 0 || alarmer == nullptr)
    {
        return;
    }
    CMimeJsonAlarmTask* task = CMimeJsonAlarmTask::Take("CMimeJsonAlarmFactory", command,
                                                        [this](const RawMimeJsonAlarm& raw) { ProduceEIT(raw); });
    if (task == nullptr)
    {
        return;
    }
    RawMimeJsonAlarm& raw = task->GetRaw();
    raw.iCommand = command;
    raw.struAlarmer = *alarmer;
    // The whole payload, with a zero byte so that the text searches stop at its end.
    raw.pPayload.reset(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
    if (!raw.pPayload)
    {
        delete task;
        details::LogAlarmTaskNoMemory("CMimeJsonAlarmFactory", command);
        return;
    }
    std::memcpy(raw.pPayload.get(), info, length);
    raw.pPayload[length] = '\0';
    raw.uiLength = length;
    PostAlarmTask(task);
}

namespace
{
// The builders of the five events, after the part loop.
class CMimeEventBuilder
{
public:
    CMimeEventBuilder(const char* payload, char* json, const unsigned char* picture, unsigned int pictureLength,
                      int loginID)
        : m_payload(payload), m_json(json), m_picture(picture), m_pictureLength(pictureLength), m_loginID(loginID)
    {
    }
    ~CMimeEventBuilder() { IntelSteps::FreeDownloadedPicture(m_download); }

    void Build(CMimeJsonAlarmFactory::JSON_ALARM_TYPE type)
    {
        using F = CMimeJsonAlarmFactory;
        const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
        switch (type)
        {
        case F::JSON_ALARM_HUMAN_SNAP:
            BuildHumanSnap(F::ParseHumanSnapFromJson(m_json));
            break;
        case F::JSON_ALARM_PERSON_DENSITY:
        {
            const auto info = F::ParsePersonDensityFromJson(m_json);
            std::string text = CountText(t.m_strNumberOfPeople, info.vecPeopleCounts);
            if (!info.vecDensityLevels.empty())
            {
                text += "-" + CountText(t.m_strDensityLevel, info.vecDensityLevels);
            }
            if (!info.vecCustomNames.empty())
            {
                text +=
                    "-" + t.m_strCustomName + ": " +
                    OxelGUIToolkit::ConvertFromUnicode(QString::fromUtf8(info.vecCustomNames.front().c_str()), nullptr);
            }
            BuildOnePicture<CPersonDensityAlarm>(info.iChannel, info.strImageUrl, text);
            break;
        }
        case F::JSON_ALARM_STAND_UP:
        {
            const auto info = F::ParseStandUpFromJson(m_json);
            BuildOnePicture<CStandUpAlarm>(info.iChannel, info.strImageUrl,
                                           CountText(t.m_strNumberOfPeople2, info.vecStoodUpCounts));
            break;
        }
        case F::JSON_ALARM_PEOPLE_COUNT:
        {
            const auto info = F::ParsePeopleCountFromJson(m_json);
            BuildOnePicture<CPeopleCountAlarm>(info.iChannel, info.strImageUrl,
                                               CountText(t.m_strNumberOfPeople2, info.vecPeopleCounts));
            break;
        }
        case F::JSON_ALARM_SAFETY_HELMET:
        {
            const auto info = F::ParseSafetyHelmetFromJson(m_json);
            AbstractChannelStruct channel;
            unsigned int picID = ALARM_NO_ID;
            if (FindChannelAndPicture(info.iChannel, info.strImageUrl, channel, picID))
            {
                ReleaseDownload();
                IntelSteps::PushTypedChannelRecord<CChannelIntelAlarm>({picID}, 100109, channel, picID, ALARM_NO_ID);
            }
            break;
        }
        default:
            break;
        }
    }

private:
    template <class Record> void BuildOnePicture(int channelNo, const std::string& url, const std::string& text)
    {
        AbstractChannelStruct channel;
        unsigned int picID = ALARM_NO_ID;
        if (FindChannelAndPicture(channelNo, url, channel, picID))
        {
            ReleaseDownload();
            IntelSteps::PushChannelRecord<Record>({picID}, channel, text, picID);
        }
    }

    void BuildHumanSnap(const CMimeJsonAlarmFactory::OBJECT_SNAP_ALARM_INFO& info)
    {
        if (m_picture == nullptr && info.strImageUrl.empty())
        {
            LogPayload(m_payload);
            TLOG_ERROR(kLogCategory, "<<MIME>> mime image parse failed");
            return;
        }
        AbstractChannelStruct channel;
        unsigned int picID = ALARM_NO_ID;
        if (!FindChannelAndPicture(info.iChannel, info.strImageUrl, channel, picID))
        {
            return;
        }
        std::vector<AlarmPictureBufferInfo> pictures;
        const unsigned char* bytes = m_picture != nullptr ? m_picture : m_download;
        const unsigned int length = m_picture != nullptr ? m_pictureLength : m_downloadLength;
        for (const auto& target : info.vecTargets)
        {
            if (target.struRect.fWidth == 0.0F || target.struRect.fHeight == 0.0F)
            {
                continue;
            }
            AlarmPictureBufferInfo entry;
            entry.pPicData = const_cast<unsigned char*>(bytes);
            entry.uiPicLen = length;
            entry.vecRects.push_back(target.struRect);
            if (target.bHasFace)
            {
                entry.vecRects.push_back(target.struFaceRect);
            }
            pictures.push_back(entry);
        }
        Tamber::CSingleton<CAlarmImageBufferSaver>::Instance()->RestoreAlarmPicBuffer(pictures);
        ReleaseDownload();
        const std::vector<unsigned int> subIDs(info.vecAssociatedChannels.begin(), info.vecAssociatedChannels.end());
        IntelSteps::PushChannelRecord<CHumanSnapAlarm>({picID}, channel, std::string(), picID, subIDs, pictures);
    }

    // The channel and the event picture: the picture part when there is one, else the download of the URL.
    bool FindChannelAndPicture(int channelNo, const std::string& url, AbstractChannelStruct& channel,
                               unsigned int& picID)
    {
        if (!IntelSteps::FindIntelChannel(channel, static_cast<unsigned int>(channelNo), m_loginID))
        {
            TLOG_ERROR(kLogCategory, "Faile to GetAbstractChannelStrcut , ChannelNo : %d", channelNo);
            return false;
        }
        AbstractNorvDeviceStruct device;
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(device,
                                                                                           channel.strDeviceGUID);
        if (m_picture != nullptr)
        {
            picID = IntelSteps::KeepPicture(m_picture, m_pictureLength);
        }
        else if (!url.empty())
        {
            IntelSteps::DownloadPicture(m_download, m_downloadLength, url, device);
            picID = IntelSteps::KeepPicture(m_download, m_downloadLength);
        }
        return true;
    }

    void ReleaseDownload()
    {
        IntelSteps::FreeDownloadedPicture(m_download);
        m_downloadLength = 0;
    }

    const char* m_payload;
    char* m_json;
    const unsigned char* m_picture;
    unsigned int m_pictureLength;
    int m_loginID;
    unsigned char* m_download = nullptr;
    unsigned int m_downloadLength = 0;
};
} // namespace

void CMimeJsonAlarmFactory::ProduceEIT(const RawMimeJsonAlarm& raw)
{
    char* json = nullptr;
    char* picture = nullptr;
    DWORD pictureLength = 0;
    JSON_ALARM_TYPE type = JSON_ALARM_NONE;
    if (!ParseMimeAlarmInfo(raw.pPayload.get(), raw.uiLength, &json, &picture, pictureLength, type))
    {
        LogPayload(raw.pPayload.get());
        TLOG_ERROR(kLogCategory, "<<MIME>> mime Json parse failed");
        return;
    }
    const OwnedText ownedJson(json);
    const OwnedText ownedPicture(picture);
    if (type < JSON_ALARM_HUMAN_SNAP || type > JSON_ALARM_SAFETY_HELMET)
    {
        return;
    }
    CMimeEventBuilder builder(raw.pPayload.get(), json, reinterpret_cast<const unsigned char*>(picture), pictureLength,
                              raw.GetLoginID());
    builder.Build(type);
}
} // namespace tessel
