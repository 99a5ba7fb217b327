// Device alarm records of any command code and any content, raised through the device-access layer's
// alarm callback into the alarm centre, then produced on the alarm work thread and delivered.
//
// Input: command code (4 bytes, little-endian; 0x12902 for the face capture match factory, see below),
// login handle (1 byte; 7 is the recorder the world holds), then the record. The record lives in a buffer
// of exactly its length, freed once reception returned.
//
// The library's records carry pointers it keeps valid for the call, each to as many bytes as a field of
// the record (or of the entry of a picture list holding it) counts. A pointer field listed below that holds
// anything but zero is pointed, as the library would, at a buffer of exactly that size whose bytes repeat
// those after the record's fixed part; a record with a pointer field not listed here must be added, or its
// bytes would be followed as an address.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoFaceAlarm.h>
#include <DaxoSDK/DaxoIntelAlarm.h>
#include <DaxoSDK/DaxoStorageAlarm.h>
#include <DaxoSDK/DaxoVideoIntercom.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

namespace
{
using namespace tessel;

// Takes nothing out of the picture store but frees what a record kept, as the uploader would after its
// upload, so that the store does not fill over a long run.
class CFreeingUploaders final : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm* alarm) override
    {
        std::vector<unsigned int> pictures = alarm->GetAlarmPicSubIDs();
        pictures.push_back(alarm->GetAlarmPicID());
        pictures.push_back(alarm->GetAlarmPicID2());
        for (unsigned int picID : pictures)
        {
            if (picID != ALARM_NO_ID)
            {
                FreePic(picID);
            }
        }
    }
    void FreePic(unsigned int picID) override { Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID); }
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener*) override {}
    void UnregisterUrlListener(IAlarmListener*) override {}
};

// Reads every text and number a new alarm offers.
class CReadingListener final : public test::CRecordingListener<test::SeenAlarm>
{
public:
    void BeginAlarm(const IAlarm* alarm) override
    {
        test::SeenAlarm seen;
        test::Note(*alarm, seen);
    }
};

class CBarrierTask final : public Tamber::CTask
{
public:
    explicit CBarrierTask(std::promise<void>& reached) : m_reached(reached) {}
    void Exec() override { m_reached.set_value(); }

private:
    std::promise<void>& m_reached;
};

constexpr int kLoginID = 7;
// The centre makes the face capture match factory but routes no command to it: records of this code are
// face comparison records (0x2902) handed to that factory directly.
constexpr std::uint32_t kFaceSnapMatchCommand = 0x12902;
constexpr int kFaceComparisonCommand = 0x2902;

struct PointerField
{
    std::size_t pointer; // offset of the pointer, in the record or in each entry of its list
    std::size_t count;   // offset of the 32-bit count of what it points to; kRestOfRecord: the bytes after
    std::size_t unit;    // bytes per counted entry
};

constexpr std::size_t kRestOfRecord = static_cast<std::size_t>(-1);
// Counts above this are cut (the record is changed to say so), to keep a run's memory small.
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
    // The record's fixed part: the pointed bytes repeat the bytes that follow it, so that the input decides
    // what a picture or a text holds.
    std::size_t fixed;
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
    {0x4007, sizeof(DAXO_ALARMINFO_V40), {{offsetof(DAXO_ALARMINFO_V40, pAlarmData), kRestOfRecord, 1}}, {}},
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

std::uint32_t ReadCount(const char* at)
{
    std::uint32_t count = 0;
    std::memcpy(&count, at, sizeof(count));
    return count;
}

// Points one field of `base` (the record or one of its entries, `room` bytes long) at a buffer the library
// would hand; the buffer lives in `kept`.
void PointField(const PointerField& field, char* base, std::size_t room, const char* tail, std::size_t tailLength,
                std::vector<std::unique_ptr<char[]>>& kept)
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
    if (field.count == kRestOfRecord)
    {
        address = room > field.pointer + sizeof(void*) ? base + field.pointer + sizeof(void*) : nullptr;
        std::memcpy(base + field.pointer, &address, sizeof(address));
        return;
    }
    if (room < field.count + sizeof(std::uint32_t))
    {
        return;
    }
    const std::uint32_t count = ReadCount(base + field.count) % (kMaxCount + 1);
    std::memcpy(base + field.count, &count, sizeof(count));
    const std::size_t size = static_cast<std::size_t>(count) * field.unit;
    kept.emplace_back(new char[size > 0 ? size : 1]);
    for (std::size_t i = 0; i < size; ++i)
    {
        kept.back()[i] = tailLength > 0 ? tail[i % tailLength] : static_cast<char>(i * 31 + 7);
    }
    address = kept.back().get();
    std::memcpy(base + field.pointer, &address, sizeof(address));
}

// Points the record's listed pointer fields at buffers the library would hand; the buffers live in `kept`.
void PointFields(int command, char* record, std::size_t length, std::vector<std::unique_ptr<char[]>>& kept)
{
    for (const RecordPointers& row : kRecordPointers)
    {
        if (row.command != command)
        {
            continue;
        }
        const char* tail = record + std::min(row.fixed, length);
        const std::size_t tailLength = length > row.fixed ? length - row.fixed : 0;
        if (row.list.size == 0)
        {
            for (const PointerField& field : row.fields)
            {
                PointField(field, record, length, tail, tailLength, kept);
            }
            continue;
        }
        if (length < row.list.inUse + sizeof(std::uint32_t))
        {
            continue;
        }
        const std::size_t inUse = std::min<std::size_t>(ReadCount(record + row.list.inUse), row.list.room);
        for (std::size_t i = 0; i < inUse && row.list.first + (i + 1) * row.list.size <= length; ++i)
        {
            for (const PointerField& field : row.fields)
            {
                PointField(field, record + row.list.first + i * row.list.size, row.list.size, tail, tailLength, kept);
            }
        }
    }
}

void FillWorld(test::CFakeNorvDeviceManager& norv)
{
    auto device = norv.AddDevice("dev-1", kLoginID);
    device->stRecord.strDeviceName = "Recorder";
    device->stRecord.iStartAChanNo = 1;
    for (int no : {1, 2, 3, 4, 33, 34})
    {
        norv.AddChannel("dev-1", "ch-" + std::to_string(no), no)->stRecord.strChannelName = "Camera";
    }
    for (int no : {1, 2, 3, 4})
    {
        norv.AddAlarmInput("dev-1", "in-" + std::to_string(no), no)->stRecord.strAlarmInputName = "Input";
        norv.AddAlarmOutput("dev-1", "out-" + std::to_string(no), no);
        norv.AddRegion("dev-1", "region-" + std::to_string(no), no);
    }
}

// The device world and what the centre is given, for the whole process.
struct World
{
    World() : norv("norv-plugin") { FillWorld(norv); }

    test::CFakeNorvDeviceManager norv;
    test::CNoLinkLookup lookup;
    CFreeingUploaders uploaders;
    CReadingListener listener;
    CFaceSnapMatchAlarmFactory faceSnapMatch;
};

World* g_world = nullptr;

void TakeWorldDown()
{
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    center->UninitCenter();
    center->ClearAlarm();
    center->UnregisterListener(&g_world->listener);
    center->SetNodeLookup(nullptr);
    center->SetUploaders(nullptr);
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
    delete g_world;
    g_world = nullptr;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::AppFolder();
    // Records in URL mode name any address: their pictures are never fetched, the fetch fails as if the
    // device did not answer.
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::HttpExchange);
    // Qt's debug lines of every malformed payload would be most of a run's time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_world = new World;
    Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&g_world->norv);
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    center->SetNodeLookup(&g_world->lookup);
    center->SetUploaders(&g_world->uploaders);
    center->RegisterListener(&g_world->listener);
    center->InitCenter();
    std::atexit(&TakeWorldDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
    {
        return 0;
    }
    std::uint32_t command = 0;
    for (int i = 3; i >= 0; --i)
    {
        command = (command << 8) | data[i];
    }
    DAXO_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof(alarmer));
    alarmer.lUserID = data[4];

    const bool faceSnapMatch = command == kFaceSnapMatchCommand;
    const int deviceCommand = faceSnapMatch ? kFaceComparisonCommand : static_cast<int>(command);
    const std::size_t length = size - 5;
    // The third-generation length counts the header only up to byte 140: the library's record holds 12
    // bytes more than the length it hands over (zero here).
    const std::size_t uncounted = deviceCommand == 0x4007 ? sizeof(DAXO_ALARMINFO_V40) - 140 : 0;
    const std::size_t held = length > 0 ? length + uncounted : 0;
    std::unique_ptr<char[]> record(held > 0 ? new char[held]() : nullptr);
    std::vector<std::unique_ptr<char[]>> pointed;
    if (length > 0)
    {
        std::memcpy(record.get(), data + 5, length);
        PointFields(deviceCommand, record.get(), held, pointed);
    }
    if (faceSnapMatch)
    {
        g_world->faceSnapMatch.ReceiveRawData(deviceCommand, &alarmer, record.get(), static_cast<unsigned int>(length));
    }
    else
    {
        GantrelSim::RaiseAlarm(deviceCommand, &alarmer, record.get(), static_cast<unsigned int>(length));
    }
    // What production reads must be the copy reception took.
    record.reset();
    pointed.clear();

    // The alarm work thread runs tasks in posting order: once the barrier ran, so did what reception posted.
    // The records then reach the listener and end.
    std::promise<void> produced;
    if (Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->PostTask(new CBarrierTask(produced)))
    {
        produced.get_future().wait();
    }
    CAlarmCenter* center = Tamber::CSingleton<CAlarmCenter>::Instance();
    center->Run();
    center->ClearAlarm();
    // The stand-ins journal every call; over a long run that would be the memory the run grows by.
    Journal::Clear();
    return 0;
}
