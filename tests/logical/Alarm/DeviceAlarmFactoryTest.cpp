#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"

#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "logical/Common/MatrixTranslation.h"
#include "logical/Common/VideoIntercomTranslation.h"

#include <algorithm>

namespace tessel::test
{
void CDeviceAlarmFactoryTest::SetUp()
{
    UseSourceTexts(g_struAlarmDetailsTranslation);
    UseSourceTexts(g_struAlarmHostTranslation);
    UseSourceTexts(g_struMatrixTranslation);
    UseSourceTexts(g_struVideoIntercomTranslation);

    m_device = m_norv.AddDevice("dev-1", kLogin);
    m_device->stRecord.strDeviceName = "Host";
    m_device->stRecord.uiDeviceID = 21;
    m_device->stRecord.strIPAddress = "10.1.1.1";
    m_device->stRecord.usPort = 8000;
    CAlarmCentreTest::SetUp();
}

void CDeviceAlarmFactoryTest::TearDown()
{
    CAlarmCentreTest::TearDown();
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}

std::vector<SeenAlarm> CDeviceAlarmFactoryTest::Produce(CBaseAlarmFactory& factory, int command,
                                                        std::vector<char> bytes, int loginID)
{
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = loginID;
    // Production waits, so that it sees only what reception copied.
    HoldWorkThread();
    factory.ReceiveRawData(command, &alarmer, bytes.empty() ? nullptr : bytes.data(),
                           static_cast<unsigned int>(bytes.size()));
    // The library's buffer is gone once the callback returns.
    std::fill(bytes.begin(), bytes.end(), '\x5A');
    return Produced();
}
} // namespace tessel::test
