// Device alarm records of any command code and any content, raised through the device-access layer's
// alarm callback into the alarm centre, then produced on the alarm work thread and delivered.
//
// Input: command code (4 bytes, little-endian), login handle (1 byte; 7 is the recorder the world holds),
// then the record. The record lives in a buffer of exactly its length, freed once reception returned.
//
// The library's records carry pointers it keeps valid for the call, each to as many bytes as a field of
// the record counts. A pointer field listed below that holds anything but zero is pointed, as the library
// would, at a buffer of exactly that size; a record with a pointer field not listed here must be added,
// or its bytes would be followed as an address.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoStorageAlarm.h>
#include <DaxoSDK/DaxoVideoIntercom.h>
#include <Gantrel/Sim.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <cstddef>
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

struct PointerField
{
    int command;
    std::size_t pointer; // offset of the pointer in the record
    std::size_t count;   // offset of the 32-bit count of what it points to; kRestOfRecord: the bytes after
    std::size_t unit;    // bytes per counted entry
};

constexpr std::size_t kRestOfRecord = static_cast<std::size_t>(-1);
// Counts above this are cut (the record is changed to say so), to keep a run's memory small.
constexpr std::uint32_t kMaxCount = 1u << 16;

const PointerField kPointerFields[] = {
    {0x4007, offsetof(DAXO_ALARMINFO_V40, pAlarmData), kRestOfRecord, 1},
    {0x4009, offsetof(tagDAXO_ALARMINFO_DEV_V40, pNO), offsetof(tagDAXO_ALARMINFO_DEV_V40, dwNumber),
     sizeof(unsigned short)},
    {0x6002, offsetof(DAXO_LAMP_ALARM, pPicData), offsetof(DAXO_LAMP_ALARM, dwPicDataLen), 1},
    {0x1132, offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, pPicData), offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, dwPicDataLen), 1},
};

// Points the record's listed pointer fields at buffers the library would hand; the buffers live in `kept`.
void PointFields(int command, char* record, std::size_t length, std::vector<std::unique_ptr<char[]>>& kept)
{
    for (const PointerField& field : kPointerFields)
    {
        if (field.command != command || length < field.pointer + sizeof(void*))
        {
            continue;
        }
        void* address = nullptr;
        std::memcpy(&address, record + field.pointer, sizeof(address));
        if (address == nullptr)
        {
            continue;
        }
        if (field.count == kRestOfRecord)
        {
            address = length > field.pointer + sizeof(void*) ? record + field.pointer + sizeof(void*) : nullptr;
            std::memcpy(record + field.pointer, &address, sizeof(address));
            continue;
        }
        if (length < field.count + sizeof(std::uint32_t))
        {
            continue;
        }
        std::uint32_t count = 0;
        std::memcpy(&count, record + field.count, sizeof(count));
        count %= kMaxCount + 1;
        std::memcpy(record + field.count, &count, sizeof(count));
        const std::size_t size = static_cast<std::size_t>(count) * field.unit;
        kept.emplace_back(new char[size > 0 ? size : 1]);
        for (std::size_t i = 0; i < size; ++i)
        {
            kept.back()[i] = static_cast<char>(i * 31 + 7);
        }
        address = kept.back().get();
        std::memcpy(record + field.pointer, &address, sizeof(address));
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

    const std::size_t length = size - 5;
    std::unique_ptr<char[]> record(length > 0 ? new char[length] : nullptr);
    std::vector<std::unique_ptr<char[]>> pointed;
    if (length > 0)
    {
        std::memcpy(record.get(), data + 5, length);
        PointFields(static_cast<int>(command), record.get(), length, pointed);
    }
    GantrelSim::RaiseAlarm(static_cast<int>(command), &alarmer, record.get(), static_cast<unsigned int>(length));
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
    return 0;
}
