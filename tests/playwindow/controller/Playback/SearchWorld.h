#pragma once
// A recorder of the simulated world, logged in, with cameras on its channels that the playback library reads;
// the facade for the error texts, and the notices and modal messages recorded instead of shown.

#include "tests/platform/Rekmo/FakeCamera.h"
#include "tests/support/AppFolderTest.h"

#include <DaxoSDK/Sim.h>

#include <QtCore/QDateTime>

#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace tessel::test
{
class CSearchWorldTest : public CAppFolderTest
{
protected:
    static constexpr const char* kAddress = "192.0.2.40";
    static constexpr unsigned short kPort = 8000;

    void SetUp() override;
    void TearDown() override;

    // A camera of channel 1 to 4 of the recorder (channel 1 records all day, 2 from 08:00 to 10:00 as motion).
    RekmoTest::CFakeCamera& Camera(int channel, const std::string& name);
    // Seconds since 1970 of a local time in December 2026.
    static long At(int day, int hour, int minute = 0);

    int m_iLogin = -1;

private:
    CPublicClientController* m_pFacade = nullptr;
    std::vector<std::unique_ptr<RekmoTest::CFakeCamera>> m_cameras;
};
} // namespace tessel::test
