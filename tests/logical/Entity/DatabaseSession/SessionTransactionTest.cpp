#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"
#include "logical/Entity/DatabaseSession/ACSAlarmInputSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"
#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDeviceSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DatabaseSession/StorageServerEventSession.h"
#include "logical/Entity/DatabaseSession/StorageServerSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <gtest/gtest.h>

namespace
{
using namespace tessel;

class SessionTransactionTest : public test::CEntityTableTest
{
};

TEST_F(SessionTransactionTest, EverySessionBeginsAndCommitsTheOneEntityTransaction)
{
    const struct
    {
        const char* session;
        bool (*begin)();
        bool (*commit)();
    } sessions[] = {
        {"AlarmOutputNode", &AlarmOutputNodeSession::Begin, &AlarmOutputNodeSession::Commit},
        {"ChannelControllerNode", &ChannelControllerNodeSession::Begin, &ChannelControllerNodeSession::Commit},
        {"ACSDoorNode", &ACSDoorNodeSession::Begin, &ACSDoorNodeSession::Commit},
        {"AlarmInputNode", &AlarmInputNodeSession::Begin, &AlarmInputNodeSession::Commit},
        {"DecodeOutputNode", &DecodeOutputNodeSession::Begin, &DecodeOutputNodeSession::Commit},
        {"RegionNode", &RegionNodeSession::Begin, &RegionNodeSession::Commit},
        {"View", &ViewSession::Begin, &ViewSession::Commit},
        {"CustomSplit", &CustomSplitSession::Begin, &CustomSplitSession::Commit},
        {"ACSDevice", &ACSDeviceSession::Begin, &ACSDeviceSession::Commit},
        {"ACSDoor", &ACSDoorSession::Begin, &ACSDoorSession::Commit},
        {"ACSCardReader", &ACSCardReaderSession::Begin, &ACSCardReaderSession::Commit},
        {"ACSAlarmInput", &ACSAlarmInputSession::Begin, &ACSAlarmInputSession::Commit},
        {"ACSDeviceEvent", &ACSDeviceEventSession::Begin, &ACSDeviceEventSession::Commit},
        {"ACSDoorEvent", &ACSDoorEventSession::Begin, &ACSDoorEventSession::Commit},
        {"ACSCardReaderEvent", &ACSCardReaderEventSession::Begin, &ACSCardReaderEventSession::Commit},
        {"ACSAlarmInputEvent", &ACSAlarmInputEventSession::Begin, &ACSAlarmInputEventSession::Commit},
        {"StorageServer", &StorageServerSession::Begin, &StorageServerSession::Commit},
        {"StorageServerEvent", &StorageServerEventSession::Begin, &StorageServerEventSession::Commit},
        {"OtherClientUser", &OtherClientUserSession::Begin, &OtherClientUserSession::Commit},
    };
    const auto groups = [this] { return StoredRows("SELECT * FROM Grouping").size(); };
    for (const auto& s : sessions)
    {
        ASSERT_TRUE(s.begin()) << s.session;
        EXPECT_FALSE(GroupSession::Begin()) << s.session << ": the transaction is the connection's";
        GroupInfo group;
        group.uiID = groups() + 1;
        GroupSession::Insert(group);
        EXPECT_EQ(groups(), group.uiID - 1) << s.session << ": not visible before the commit";
        EXPECT_TRUE(s.commit()) << s.session;
        EXPECT_EQ(groups(), group.uiID) << s.session;
    }
}
} // namespace
