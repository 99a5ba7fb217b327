// Device alarm records of any command code and any content, raised through the device-access layer's
// alarm callback into the alarm centre, then produced on the alarm work thread and delivered.
//
// Input: command code (4 bytes, little-endian; 0x12902 for the face capture match factory, see below),
// login handle (1 byte; 7 is the recorder the world holds), then the record. The record lives in a buffer
// of exactly its length, freed once reception returned.
//
// The library's records carry pointers it keeps valid for the call: they are pointed as the library would
// (tests/logical/Alarm/AlarmRecordPointers.h), at buffers whose bytes repeat those after the record's fixed
// part.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/logical/Alarm/AlarmRecordPointers.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoUtils/Sim.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <QtCore/QtGlobal>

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
    std::unique_ptr<char[]> record(length > 0 ? new char[length] : nullptr);
    std::vector<std::unique_ptr<char[]>> pointed;
    if (length > 0)
    {
        std::memcpy(record.get(), data + 5, length);
        test::PointRecordFieldsFromTail(deviceCommand, record.get(), length, pointed);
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
