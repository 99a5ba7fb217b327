#include "tests/logical/AlarmPictures/PictureWorld.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Local/AlarmLogStruct.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <cstring>

namespace tessel::test
{
void CFakeLocalLog::AddAlarmLog(const AlarmLogStruct& log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rows.push_back(log);
}

unsigned int CFakeLocalLog::MakeAlarmLogID()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_uiNextID++;
}

void CFakeLocalLog::SetAlarmLogUrl(const std::string& url, unsigned int alarmID, unsigned int pulseNo, long occurTime)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_urls.push_back(UrlUpdate{url, alarmID, pulseNo, occurTime});
}

std::vector<AlarmLogStruct> CFakeLocalLog::Rows() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rows;
}

std::vector<UrlUpdate> CFakeLocalLog::Urls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_urls;
}

void CPictureWorld::SetUp()
{
    CGroupTreeTest::SetUp();
    m_config.dwSize = sizeof(m_config);
    m_config.dwStartDChan = kFirstChannel;
    m_config.struIPDevInfo[0].byEnable = 1;
    std::strcpy(m_config.struIPDevInfo[0].sIpV4, "10.0.0.5");
    m_config.struIPDevInfo[0].wDVRPort = 8000;
    SetServerConfig();
    ASSERT_GE(m_iServerLogin, 0);
    ASSERT_GE(m_iCameraLogin, 0);
    m_norv.AddDevice("ss-guid", m_iServerLogin);

    // Started, then their threads ended: the tests run the cycles themselves.
    CAlarmImageUploader* uploader = Tamber::CSingleton<CAlarmImageUploader>::Instance();
    uploader->InitAlarmImageUploader();
    uploader->EndThread();
    CAlarmUrlUploader* urls = Tamber::CSingleton<CAlarmUrlUploader>::Instance();
    urls->InitAlarmUrlUploader();
    urls->EndThread();
    Journal::Clear();
}

void CPictureWorld::TearDown()
{
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->UninitAlarmImageUploader();
    Tamber::CSingleton<CAlarmUrlUploader>::Instance()->UninitAlarmUrlUploader();
    CGroupTreeTest::TearDown();
}

std::shared_ptr<FakeChannelData> CPictureWorld::AddCamera(int number)
{
    auto channel = AddChannel("ch-" + std::to_string(number), number);
    channel->stRecord.iUserID = m_iCameraLogin;
    channel->stRecord.strStorageServerGUID = "ss-guid";
    channel->stRecord.stLoginParam.strAddress = "10.0.0.5";
    channel->stRecord.stLoginParam.usPort = 8000;
    return channel;
}

void CPictureWorld::RecordOnServer(int index, int number, bool switchOn)
{
    tagDAXO_STREAM_MODE& source = m_config.struStreamMode[index];
    source.byGetStreamType = 0;
    source.uGetStream.struChanInfo.byEnable = 1;
    source.uGetStream.struChanInfo.byDeviceID = 1;
    source.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(number);
    m_switches[static_cast<int>(kFirstChannel) + index] = switchOn ? 1 : 0;
    SetServerConfig();
}

void CPictureWorld::SetServerConfig()
{
    DaxoSim::Reset();
    DaxoSim::Device server;
    server.address = "10.0.0.9";
    server.userName = "admin";
    server.password = "pw";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&m_config);
    server.ipParaConfig.assign(bytes, bytes + sizeof(m_config));
    server.alarmPictureSwitch = m_switches;
    DaxoSim::AddDevice(server);
    DaxoSim::Device camera;
    camera.address = "10.0.0.5";
    camera.userName = "admin";
    camera.password = "pw";
    DaxoSim::AddDevice(camera);
    tagDAXO_DEVICEINFO_V30 info{};
    m_iServerLogin = DAXO_Login_V30("10.0.0.9", 8000, "admin", "pw", &info);
    m_iCameraLogin = DAXO_Login_V30("10.0.0.5", 8000, "admin", "pw", &info);
}

unsigned int CPictureWorld::Store(const std::string& bytes)
{
    std::string copy = bytes;
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(
        reinterpret_cast<unsigned char*>(copy.data()), static_cast<unsigned int>(copy.size()), false);
}

bool CPictureWorld::IsStored(unsigned int picID)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID);
}

std::vector<std::string> CPictureWorld::UploadedPictures()
{
    std::vector<std::string> pictures;
    for (int handle = 0; handle < 64; ++handle)
    {
        const auto upload = DaxoSim::GetUpload(handle);
        if (upload)
        {
            pictures.emplace_back(upload->picture.begin(), upload->picture.end());
        }
    }
    return pictures;
}

int CPictureWorld::Count(const std::string& journalName)
{
    int count = 0;
    for (const std::string& name : Journal::Names())
    {
        count += name == journalName ? 1 : 0;
    }
    return count;
}
} // namespace tessel::test
