#pragma once
// The alarm list over the demo site: the facade listening to the landed alarm centre, the listener and an alarm
// model made after it, as the application start-up and the alarm panel page make them.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "controller/Plugin/AlarmCenterDelegate.h"

#include <memory>

class CPublicClientController;

namespace tessel
{
class ISystemManager;
}

namespace Tessel
{
class CAlarmModel;
}

namespace tessel::test
{
class CAlarmSiteTest : public CSimSiteTest
{
protected:
    static constexpr const char* kRecorder = "192.0.2.11";
    static constexpr unsigned short kPort = 8000;

    void SetUp() override;
    void TearDown() override;
    // Starts the site and the facade, then makes the model. A site of its own sets how many groups it imports; the
    // system manager, when given, holds the logged-in user the facade checks rights against.
    void StartRoad(std::size_t groups = kSiteGroups, ISystemManager* system = nullptr);

    CAlarmCenterDelegate m_alarmDelegate;
    CPublicClientController* m_controller = nullptr;
    std::unique_ptr<Tessel::CAlarmModel> m_pModel;
};
} // namespace tessel::test
