#include "tests/logical/Alarm/AlarmRecordPointers.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoFaceAlarm.h>
#include <DaxoSDK/DaxoIntelAlarm.h>
#include <DaxoSDK/DaxoStorageAlarm.h>
#include <DaxoSDK/DaxoVideoIntercom.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tessel::test
{
namespace
{
struct PointerField
{
    std::size_t pointer; // offset of the pointer, in the record or in each entry of its list
    std::size_t count;   // offset of the 32-bit count of what it points to; kListAfterByte140: see below
    std::size_t unit;    // bytes per counted entry
};

// The third-generation list: as many bytes as the handed length counts after byte 140.
constexpr std::size_t kListAfterByte140 = static_cast<std::size_t>(-1);
constexpr std::size_t kCountedHeader = 140;
constexpr std::uint32_t kMaxCount = 1u << 16;

// A fixed array of entries in the record, each with its own pointer fields. The library points the entries
// in use that the record has room for.
struct EntryList
{
    std::size_t first; // offset of the first entry
    std::size_t size;  // bytes per entry
    std::size_t room;  // entries the record has room for
    std::size_t inUse; // offset of the 32-bit count of entries in use
};

struct RecordPointers
{
    int command;
    std::size_t fixed; // the record's fixed part
    std::vector<PointerField> fields;
    EntryList list; // size 0: the fields are the record's own
};

constexpr PointerField Bytes(std::size_t pointer, std::size_t length)
{
    return {pointer, length, 1};
}
constexpr EntryList Entries(std::size_t first, std::size_t size, std::size_t room, std::size_t inUse)
{
    return {first, size, room, inUse};
}

// A picture or a text: the pointer and its byte length.
#define TESSEL_BYTES(Record, pointer, length) Bytes(offsetof(Record, pointer), offsetof(Record, length))
// A list of entries in use: the array and the count of those in use.
#define TESSEL_ENTRIES(Record, entries, count, Entry)                                                                  \
    Entries(offsetof(Record, entries), sizeof(Entry), sizeof(Record::entries) / sizeof(Entry), offsetof(Record, count))

const RecordPointers kRecordPointers[] = {
    {0x4007, sizeof(DAXO_ALARMINFO_V40), {{offsetof(DAXO_ALARMINFO_V40, pAlarmData), kListAfterByte140, 1}}, {}},
    {0x4009,
     sizeof(tagDAXO_ALARMINFO_DEV_V40),
     {{offsetof(tagDAXO_ALARMINFO_DEV_V40, pNO), offsetof(tagDAXO_ALARMINFO_DEV_V40, dwNumber),
       sizeof(unsigned short)}},
     {}},
    {0x6002, sizeof(DAXO_LAMP_ALARM), {TESSEL_BYTES(DAXO_LAMP_ALARM, pPicData, dwPicDataLen)}, {}},
    {0x1132,
     sizeof(tagDAXO_VIDEO_INTERCOM_EVENT),
     {TESSEL_BYTES(tagDAXO_VIDEO_INTERCOM_EVENT, pPicData, dwPicDataLen)},
     {}},
    {0x1102, sizeof(DAXO_VCA_ALARM), {TESSEL_BYTES(DAXO_VCA_ALARM, pImage, dwPicDataLen)}, {}},
    {0x4991,
     sizeof(DAXO_FIRE_DETECTION_ALARM),
     {TESSEL_BYTES(DAXO_FIRE_DETECTION_ALARM, pBuffer, dwPicDataLen),
      TESSEL_BYTES(DAXO_FIRE_DETECTION_ALARM, pVisiblePicBuf, dwVisiblePicLen)},
     {}},
    {0x1116, sizeof(DAXO_VQD_EX_ALARM), {TESSEL_BYTES(DAXO_VQD_EX_ALARM, pImage, dwPicDataLen)}, {}},
    {0x1115, sizeof(DAXO_AID_ALARM), {TESSEL_BYTES(DAXO_AID_ALARM, pImage, dwPicDataLen)}, {}},
    {0x1113,
     sizeof(DAXO_TPS_ALARM),
     {TESSEL_BYTES(DAXO_TPS_PICTURE, pBuffer, dwDataLen)},
     TESSEL_ENTRIES(DAXO_TPS_ALARM, struPicInfo, dwPicNum, DAXO_TPS_PICTURE)},
    {0x2902,
     sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM),
     {TESSEL_BYTES(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pFacePicBuffer, dwFacePicLen),
      TESSEL_BYTES(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pPersonInfoExtend, dwPersonInfoExtendLen),
      TESSEL_BYTES(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pFDDescription, dwFDDescriptionLen),
      TESSEL_BYTES(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pModelPicBuffer, dwModelPicLen),
      TESSEL_BYTES(tagDAXO_VCA_FACESNAP_MATCH_ALARM, pSnapPicBuffer, dwSnapPicLen)},
     {}},
    {0x4994,
     sizeof(tagDAXO_FACE_THERMOMETRY_ALARM),
     {TESSEL_BYTES(tagDAXO_FACE_THERMOMETRY_ALARM, pPicBuffer, dwPicLen),
      TESSEL_BYTES(tagDAXO_FACE_THERMOMETRY_ALARM, pPic2Buffer, dwPic2Len)},
     {}},
    {0x1106, sizeof(DAXO_FACEDETECT_ALARM), {TESSEL_BYTES(DAXO_FACEDETECT_ALARM, pPicData, dwPicDataLen)}, {}},
    {0x4010,
     sizeof(DAXO_FACE_DETECTION),
     {TESSEL_BYTES(DAXO_FACE_DETECTION, pBackgroundPicBuffer, dwBackgroundPicLen)},
     {}},
    {0x1112, sizeof(DAXO_FACESNAP_RESULT), {TESSEL_BYTES(DAXO_FACESNAP_RESULT, pFacePicBuffer, dwFacePicLen)}, {}},
    {0x3050,
     sizeof(DAXO_PLATE_RESULT),
     {TESSEL_BYTES(DAXO_PLATE_PICTURE, pBuffer, dwDataLen)},
     TESSEL_ENTRIES(DAXO_PLATE_RESULT, struPicInfo, dwPicNum, DAXO_PLATE_PICTURE)},
    {0x3059, sizeof(DAXO_VEHICLE_LIST_ALARM), {TESSEL_BYTES(DAXO_VEHICLE_LIST_ALARM, pPicData, dwPicDataLen)}, {}},
    {0x4521,
     sizeof(tagDAXO_SHIPSDETECTION_ALARM),
     {TESSEL_BYTES(tagDAXO_SHIPSDETECTION_ALARM, pPicBuffer, dwPicLen),
      TESSEL_BYTES(tagDAXO_SHIPSDETECTION_ALARM, pThermalPicBuffer, dwThermalPicLen)},
     {}},
    {0x5212,
     sizeof(DAXO_THERMOMETRY_ALARM),
     {TESSEL_BYTES(DAXO_THERMOMETRY_ALARM, pPicBuff, dwPicLen),
      TESSEL_BYTES(DAXO_THERMOMETRY_ALARM, pThermalPicBuff, dwThermalPicLen)},
     {}},
    {0x5211,
     sizeof(DAXO_THERMOMETRY_DIFF_ALARM),
     {TESSEL_BYTES(DAXO_THERMOMETRY_DIFF_ALARM, pPicBuff, dwPicLen),
      TESSEL_BYTES(DAXO_THERMOMETRY_DIFF_ALARM, pThermalPicBuff, dwThermalPicLen)},
     {}},
};

#undef TESSEL_ENTRIES
#undef TESSEL_BYTES

const RecordPointers* PointersOf(int command)
{
    for (const RecordPointers& row : kRecordPointers)
    {
        if (row.command == command)
        {
            return &row;
        }
    }
    return nullptr;
}

std::uint32_t ReadCount(const char* at)
{
    std::uint32_t count = 0;
    std::memcpy(&count, at, sizeof(count));
    return count;
}

// How many bytes the field points at; the count it reads is cut in the record when above the limit.
std::size_t PointedSize(const PointerField& field, char* base, std::size_t recordLength)
{
    if (field.count == kListAfterByte140)
    {
        return recordLength > kCountedHeader ? recordLength - kCountedHeader : 0;
    }
    const std::uint32_t count = ReadCount(base + field.count) % (kMaxCount + 1);
    std::memcpy(base + field.count, &count, sizeof(count));
    return static_cast<std::size_t>(count) * field.unit;
}

// Points one field of `base` (the record or one of its entries, `room` bytes long) at a buffer the library
// would hand; the buffer lives in `kept`.
void PointField(const PointerField& field, char* base, std::size_t room, std::size_t recordLength, const char* fill,
                std::size_t fillLength, std::vector<std::unique_ptr<char[]>>& kept)
{
    if (room < field.pointer + sizeof(void*))
    {
        return;
    }
    void* address = nullptr;
    std::memcpy(&address, base + field.pointer, sizeof(address));
    if (address == nullptr)
    {
        return;
    }
    if (field.count != kListAfterByte140 && room < field.count + sizeof(std::uint32_t))
    {
        return;
    }
    const std::size_t size = PointedSize(field, base, recordLength);
    kept.emplace_back(new char[size > 0 ? size : 1]);
    for (std::size_t i = 0; i < size; ++i)
    {
        kept.back()[i] = fillLength > 0 ? fill[i % fillLength] : static_cast<char>(i * 31 + 7);
    }
    address = kept.back().get();
    std::memcpy(base + field.pointer, &address, sizeof(address));
}
} // namespace

std::size_t PointedRecordFixedPart(int command)
{
    const RecordPointers* row = PointersOf(command);
    return row != nullptr ? row->fixed : 0;
}

void PointRecordFields(int command, char* record, std::size_t length, const char* fill, std::size_t fillLength,
                       std::vector<std::unique_ptr<char[]>>& kept)
{
    const RecordPointers* row = PointersOf(command);
    if (row == nullptr || record == nullptr)
    {
        return;
    }
    if (row->list.size == 0)
    {
        for (const PointerField& field : row->fields)
        {
            PointField(field, record, length, length, fill, fillLength, kept);
        }
        return;
    }
    if (length < row->list.inUse + sizeof(std::uint32_t))
    {
        return;
    }
    const std::size_t inUse = std::min<std::size_t>(ReadCount(record + row->list.inUse), row->list.room);
    for (std::size_t i = 0; i < inUse && row->list.first + (i + 1) * row->list.size <= length; ++i)
    {
        for (const PointerField& field : row->fields)
        {
            PointField(field, record + row->list.first + i * row->list.size, row->list.size, length, fill, fillLength,
                       kept);
        }
    }
}

void PointRecordFieldsFromTail(int command, char* record, std::size_t length,
                               std::vector<std::unique_ptr<char[]>>& kept)
{
    const std::size_t fixed = PointedRecordFixedPart(command);
    const char* tail = record + std::min(fixed, length);
    PointRecordFields(command, record, length, tail, length > fixed ? length - fixed : 0, kept);
}
} // namespace tessel::test
