// The channel-controller linkage of an access-control host over the simulated gateway: the request and target the
// configuration object sends, the document it writes, and what it reads back.

#include <Gantrel/ChanCtrlEventLinkConfig.h>

#include "tests/support/LogCapture.h"

#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Zebo/Sim.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// One object serves all the tests, and SetXML() and ParsedValues() describe its latest write and
// read. They have to be looked at before the next call.
gnt::CChanCtrlEventLinkConfig* Config()
{
    return Tamber::CSingleton<gnt::CChanCtrlEventLinkConfig>::Instance();
}

// The members are event type, master outputs and slave outputs, as the written document below
// shows. The set covers a link with no slave output, one with both and one with no master output.
gnt::ChanCtrlEventLinkParameters Three()
{
    gnt::ChanCtrlEventLinkParameters params;
    params.links = {{1, "1", ""}, {4, "1,2", "2"}, {6, "", "1,2"}};
    return params;
}

class ChanCtrlEventLinkConfigTest : public ::testing::Test
{
protected:
    // The simulated gateway and the journal are global, so each test starts by clearing both and
    // adding its two hosts again.
    void SetUp() override
    {
        ZeboSim::Reset();
        Journal::Clear();
        ZeboSim::AddHost("acs-a", "A", ZeboSim::HostKind::AccessController, false);
        ZeboSim::AddHost("acs-b", "B", ZeboSim::HostKind::AccessController, false);
    }
    void TearDown() override { ZeboSim::Reset(); }
};

TEST_F(ChanCtrlEventLinkConfigTest, ASetWrittenToAHostReadsBackUnchanged)
{
    ASSERT_TRUE(Config()->SetConfigParams("acs-a", Three()));
    gnt::ChanCtrlEventLinkParameters back;
    // A leftover entry shows whether the read replaces the caller's set or appends to it.
    back.links = {{9, "stale", "stale"}};
    ASSERT_TRUE(Config()->GetConfigParams("acs-a", back));
    EXPECT_EQ(back, Three());
    ASSERT_EQ(ZeboSim::ChanCtrlLinks("acs-a").size(), 3u);
    EXPECT_EQ(ZeboSim::ChanCtrlLinks("acs-a")[1].masterAlarmOut, "1,2");
    // The journal names the host and the command, never a document.
    const auto entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Zebo_SetDevConfig");
    EXPECT_EQ(entries[0].args, "acs-a, 4041");
    EXPECT_EQ(entries[1].name, "Zebo_GetDevConfig");
    // rfind with position 0 is a prefix test. The read's journal line goes on after the command
    // number, and that rest is left open.
    EXPECT_EQ(entries[1].args.rfind("acs-a, 4040", 0), 0u) << entries[1].args;
    // An empty set too.
    ASSERT_TRUE(Config()->SetConfigParams("acs-a", {}));
    // back still holds the three links of the first read, so an empty result means that a count of
    // zero clears them.
    ASSERT_TRUE(Config()->GetConfigParams("acs-a", back));
    EXPECT_TRUE(back.links.empty());
}

TEST_F(ChanCtrlEventLinkConfigTest, TheWrittenDocumentIsTheHeadThenOneItemPerKeyInOrder)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><table><head version=\"1.0\" "
                             "charset=\"utf-8\" /><params configCmd=\"4041\" /><data>";
    ASSERT_TRUE(Config()->SetConfigParams("acs-a", {}));
    // The comparison is exact down to the blanks around the equals signs. linkCount comes last and
    // takes the next free id: 1 for an empty set, 4 after the three values of a single link.
    EXPECT_EQ(Config()->SetXML(), head + "<devparam id = \"1\" cfgKey = \"linkCount\" cfgValue = \"0\" optValue = \"\" "
                                         "option=\"\"/></data></table>");
    gnt::ChanCtrlEventLinkParameters one;
    one.links = {{3, "1,2", ""}};
    ASSERT_TRUE(Config()->SetConfigParams("acs-a", one));
    EXPECT_EQ(Config()->SetXML(),
              head +
                  "<devparam id = \"1\" cfgKey = \"link1EventType\" cfgValue = \"3\" optValue = \"\" option=\"\"/>"
                  "<devparam id = \"2\" cfgKey = \"link1MasterAlarmOut\" cfgValue = \"1,2\" optValue = \"\" "
                  "option=\"\"/>"
                  "<devparam id = \"3\" cfgKey = \"link1SlaveAlarmOut\" cfgValue = \"\" optValue = \"\" option=\"\"/>"
                  "<devparam id = \"4\" cfgKey = \"linkCount\" cfgValue = \"1\" optValue = \"\" option=\"\"/>"
                  "</data></table>");
}

TEST_F(ChanCtrlEventLinkConfigTest, AHostIsReadAloneAndRefusalsKeepTheCallersSet)
{
    ZeboSim::SetChanCtrlLinks("acs-a", {{1, "1", "2"}});
    gnt::ChanCtrlEventLinkParameters params;
    ASSERT_TRUE(Config()->GetConfigParams("acs-a", params));
    ASSERT_EQ(params.links.size(), 1u);
    // B answers an empty data: an empty set, not A's.
    ZeboSim::SetRawReply("acs-b", "4040", "<table><data/></table>");
    ASSERT_TRUE(Config()->GetConfigParams("acs-b", params));
    EXPECT_TRUE(params.links.empty());

    const gnt::ChanCtrlEventLinkParameters kept = Three();
    struct
    {
        const char* name;
        std::string guid;
        std::string reply; // a raw reply of acs-b
        Tamber::Error::_ErrorCode error;
        const char* logged;
    } cases[] = {
        {"unknown host", "acs-x", "", {1, 7}, "Failed to Zebo_GetDevConfig. Device [acs-x], ErrorCode [1-7]."},
        {"no data", "acs-b", "<table><params/></table>", {0, 0}, "Rsp [<table><params/></table>]."},
        {"no root", "acs-b", "<?xml version=\"1.0\"?>", {0, 0}, "Rsp [<?xml version=\"1.0\"?>]."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set for acs-b in each row, although the first row asks acs-x and fails at the gateway
        // before any reply matters.
        ZeboSim::SetRawReply("acs-b", "4040", c.reply);
        Tamber::Error::SetLastError({0, 0});
        tessel::test::CLogCapture log;
        // Restored for each row, so that a change made by one failed read cannot hide in the next.
        params = kept;
        EXPECT_FALSE(Config()->GetConfigParams(c.guid, params));
        EXPECT_EQ(params, kept);
        const auto errors = log.LinesAt("ERROR");
        ASSERT_FALSE(errors.empty());
        // Only the last error line is matched. A failed call names the device and both parts of
        // the error, while an unusable reply is quoted in full.
        EXPECT_NE(errors.back().message.find(c.logged), std::string::npos) << errors.back().message;
        EXPECT_EQ(errors.back().category, "gnt");
    }
    EXPECT_FALSE(Config()->SetConfigParams("acs-x", kept));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 7}));
    // The write returns -1 with gateway error 1-12, and the caller sees 12. Control commands
    // differ: there the return value itself becomes the error code.
    ZeboSim::SetSetConfigResult("4041", -1, 1, 12);
    // Captured only from here on, so that the write to acs-x above has no part in the check.
    tessel::test::CLogCapture log;
    EXPECT_FALSE(Config()->SetConfigParams("acs-a", kept));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 12}));
    EXPECT_TRUE(log.LinesAt("ERROR").empty()) << "a refused write is not logged";
}

TEST_F(ChanCtrlEventLinkConfigTest, AGarbledCountMakesNoEntriesTheReplyNeverCarried)
{
    // A count of two thousand million would exhaust memory; a million shows the same.
    ZeboSim::SetRawReply("acs-a", "4040",
                         "<table><data><devparam cfgKey=\"linkCount\" cfgValue=\"1000000\"/>"
                         "<devparam cfgKey=\"link1EventType\" cfgValue=\"3\"/>"
                         "<devparam cfgKey=\"link1MasterAlarmOut\" cfgValue=\"1\"/>"
                         "<devparam cfgKey=\"link1SlaveAlarmOut\" cfgValue=\"2\"/></data></table>");
    gnt::ChanCtrlEventLinkParameters params;
    ASSERT_TRUE(Config()->GetConfigParams("acs-a", params));
    ASSERT_FALSE(params.links.empty());
    // The size is bounded by what the reply carried, not by what it announced: it claims 1000000
    // links but holds four values. The one complete link still has to come first and intact.
    EXPECT_LE(params.links.size(), Config()->ParsedValues().size());
    EXPECT_EQ(params.links[0], (gnt::ChanCtrlEventLink{3, "1", "2"}));
    // A negative count gives no entry.
    ZeboSim::SetRawReply("acs-a", "4040",
                         "<table><data><devparam cfgKey=\"linkCount\" cfgValue=\"-4\"/></data></table>");
    // params holds entries from the read before, so this also shows that a negative count empties
    // the set.
    ASSERT_TRUE(Config()->GetConfigParams("acs-a", params));
    EXPECT_TRUE(params.links.empty());
}

TEST_F(ChanCtrlEventLinkConfigTest, ALongDeviceTextIsCutTo255InTheTarget)
{
    const std::string guid(300, 'g');
    gnt::ChanCtrlEventLinkParameters params;
    // The host is unknown and the result is of no interest; the journal records the attempted call
    // with its target either way.
    Config()->GetConfigParams(guid, params);
    const auto entries = Journal::Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].args.rfind(std::string(255, 'g') + ", 4040", 0), 0u);
}

TEST_F(ChanCtrlEventLinkConfigTest, AParseErrorIsLoggedWithItsRowAndColumnFromOne)
{
    tessel::test::CLogCapture log;
    // The line break after the opening tag puts the faulty attribute on the second line, so a row
    // counted from zero would read 1 here. The column is left open.
    EXPECT_FALSE(Config()->ParseParamsXML("<table>\n<data><devparam cfgKey=></data></table>"));
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("error position roc-col [2-"), std::string::npos) << errors[0].message;
}
} // namespace
