// The documents exchanged with the video-wall process: the reply parser's validity rules and kinds, the detail
// reply's lists, the peer's requests, and the XML kit's parameter-set header and navigation.

#include "logical/ProcessComm/ReplyACSDeviceDetailCallBack.h"
#include "logical/ProcessComm/ReplyACSDeviceInfoCallBack.h"
#include "logical/ProcessComm/ReplyMessageParser.h"
#include "logical/ProcessComm/RequestACSAlarmMessageCallBack.h"
#include "logical/ProcessComm/RequestACSHeartbeat.h"
#include "logical/ProcessComm/RequestMessageParser.h"

#include <CMarkupSTL/MarkupSTL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using namespace Tessel;

std::string Reply(const std::string& event, const std::string& body)
{
    return "<reply><event>" + event + "</event>" + body + "</reply>";
}

const std::string kYes = "<result_value>1</result_value><error_module>0</error_module><error_code>0</error_code>";

struct ReplyCase
{
    const char* name;
    std::string text;
    int kind; // -1: no reply
    bool result;
};

TEST(VideoWallMessages, TheReplyParserTakesTheKindsInOrderAndDropsWhatIsNotValid)
{
    const std::vector<ReplyCase> cases = {
        {"yes", Reply("is_surper_admin", kYes), CReplyBase::IS_SURPER_ADMIN, true},
        {"01",
         Reply("is_surper_admin", "<result_value>01</result_value><error_module>0</error_module>"
                                  "<error_code>0</error_code>"),
         CReplyBase::IS_SURPER_ADMIN, false},
        {"blank one",
         Reply("is_surper_admin", "<result_value> 1</result_value><error_module>0</error_module>"
                                  "<error_code>0</error_code>"),
         CReplyBase::IS_SURPER_ADMIN, false},
        {"true",
         Reply("is_surper_admin", "<result_value>true</result_value><error_module>0</error_module>"
                                  "<error_code>0</error_code>"),
         CReplyBase::IS_SURPER_ADMIN, false},
        {"has", Reply("has_surper_admin", kYes), CReplyBase::HAS_SURPER_ADMIN, true},
        {"register", Reply("register_surper_admin", kYes), CReplyBase::REGISTER_SURPER_ADMIN, true},
        {"transfer", Reply("transfer_data_to_videowall", kYes), CReplyBase::TRANSFER_DATA_TO_VIDEOWALL, true},
        {"device list", Reply("get_acs_data", kYes), CReplyBase::GET_ACS_DATA, true},
        {"device detail", Reply("get_acs_detail_data", kYes), CReplyBase::GET_ACS_DETAIL_DATA, true},
        {"other elements between",
         Reply("is_surper_admin", "<x/><result_value>1</result_value><y>2</y>"
                                  "<error_module>0</error_module><error_code>0</error_code>"),
         CReplyBase::IS_SURPER_ADMIN, true},
        {"no result", Reply("is_surper_admin", "<error_module>0</error_module><error_code>0</error_code>"), -1, false},
        {"no module", Reply("is_surper_admin", "<result_value>1</result_value><error_code>0</error_code>"), -1, false},
        {"no code", Reply("is_surper_admin", "<result_value>1</result_value><error_module>0</error_module>"), -1,
         false},
        {"code before module",
         Reply("is_surper_admin", "<result_value>1</result_value><error_code>0</error_code>"
                                  "<error_module>0</error_module>"),
         -1, false},
        {"result after the codes",
         Reply("is_surper_admin", "<error_module>0</error_module><error_code>0</error_code>"
                                  "<result_value>1</result_value>"),
         -1, false},
        {"kind with a trailing blank", Reply("is_surper_admin ", kYes), -1, false},
        {"has with a trailing blank", Reply("has_surper_admin ", kYes), -1, false},
        {"register with a trailing blank", Reply("register_surper_admin ", kYes), -1, false},
        {"transfer with a trailing blank", Reply("transfer_data_to_videowall ", kYes), -1, false},
        {"list with a trailing blank", Reply("get_acs_data ", kYes), -1, false},
        {"detail with a trailing blank", Reply("get_acs_detail_data ", kYes), -1, false},
        {"the request's own name", Reply("is_has_surper_admin", kYes), -1, false},
        {"upper case", Reply("IS_SURPER_ADMIN", kYes), -1, false},
        {"a request", "<request><event>is_surper_admin</event>" + kYes + "</request>", -1, false},
        {"no event", "<reply>" + kYes + "</reply>", -1, false},
        {"malformed", "<reply><event>is_surper_admin</event>" + kYes, -1, false},
        {"empty", "", -1, false},
    };
    for (const ReplyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CReplyBase> reply(CReplyMessageParser::Parse(c.text));
        if (c.kind < 0)
        {
            EXPECT_EQ(reply, nullptr);
            continue;
        }
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->GetMessageType(), c.kind);
        EXPECT_EQ(reply->GetResult(), c.result);
        EXPECT_TRUE(reply->IsValid());
    }

    const std::unique_ptr<CReplyBase> codes(CReplyMessageParser::Parse(
        Reply("register_surper_admin", "<result_value>0</result_value><error_module> 17x</error_module>"
                                       "<error_code>none</error_code>")));
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->GetErrorModule(), 17);
    EXPECT_EQ(codes->GetErrorCode(), 0);
}

TEST(VideoWallMessages, TheDataRepliesReadTheirListsWithInterchangeableNames)
{
    // An empty device list: the reply is returned, its list empty and not valid.
    std::unique_ptr<CReplyBase> reply(CReplyMessageParser::Parse(Reply("get_acs_data", kYes + "<DeviceList/>")));
    ASSERT_NE(reply, nullptr);
    const auto* list = dynamic_cast<const CReplyACSDeviceInfoCallBack*>(reply.get());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->GetDeviceList().bValid);
    EXPECT_TRUE(list->GetDeviceList().vecDeviceIDs.empty());
    reply.reset(CReplyMessageParser::Parse(Reply(
        "get_acs_data", kYes + "<DeviceList><deviceID>A1</deviceID><x/><deviceID>B&amp;2</deviceID></DeviceList>")));
    list = dynamic_cast<const CReplyACSDeviceInfoCallBack*>(reply.get());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetDeviceList().bValid);
    EXPECT_EQ(list->GetDeviceList().vecDeviceIDs, (std::vector<std::string>{"A1", "B&2"}));
    // A reply whose base part is not valid is never returned, whatever its data.
    EXPECT_EQ(CReplyMessageParser::Parse(Reply("get_acs_data", "<result_value>1</result_value>"
                                                               "<DeviceList><deviceID>A1</deviceID></DeviceList>")),
              nullptr);

    const std::string device =
        "<Device><deviceId>D-7</deviceId><deviceName>East &lt;Gate&gt;</deviceName><deviceType>12</deviceType>"
        "<deviceIp>192.0.2.41</deviceIp><devicePort>8000</devicePort><userName>admin</userName>"
        "<password>p&amp;w</password><serials>S1</serials>"
        "<doorList>"
        "<door><doorId>d1</doorId><parentId>D-7</parentId><doorName>Door 1</doorName><doorNo>1</doorNo></door>"
        "<door><doorNo>2</doorNo></door>"
        "<door><parentId>D-7</parentId></door>"
        "<door><cardReaderId>r-as-door</cardReaderId><doorNo>4</doorNo></door>"
        "</doorList>"
        "<cardReaderList><cardReader><cardReaderId>r1</cardReaderId><cardReaderName>Reader 1</cardReaderName>"
        "<cardReaderNo>1</cardReaderNo></cardReader></cardReaderList>"
        "<zoneInputList><zoneInput><zoneInputId>z1</zoneInputId></zoneInput></zoneInputList>"
        "</Device>";
    reply.reset(CReplyMessageParser::Parse(Reply("get_acs_detail_data", kYes + device)));
    const auto* detail = dynamic_cast<const CReplyACSDeviceDetailCallBack*>(reply.get());
    ASSERT_NE(detail, nullptr);
    const ACSDevice& read = detail->GetDevice();
    EXPECT_TRUE(read.bValid);
    EXPECT_EQ(read.strDeviceID, "D-7");
    EXPECT_EQ(read.strDeviceName, "East <Gate>");
    EXPECT_EQ(read.iDeviceType, 12);
    EXPECT_EQ(read.strDeviceIP, "192.0.2.41");
    EXPECT_EQ(read.iDevicePort, 8000);
    EXPECT_EQ(read.strPassword, "p&w");
    EXPECT_EQ(read.strSerials, "S1");
    ASSERT_EQ(read.vecDoors.size(), 3u) << "the entry with a number alone is dropped";
    EXPECT_EQ(read.vecDoors[0].strName, "Door 1");
    EXPECT_EQ(read.vecDoors[0].iNo, 1);
    EXPECT_EQ(read.vecDoors[1].strParentID, "D-7");
    EXPECT_TRUE(read.vecDoors[1].strID.empty());
    EXPECT_TRUE(read.vecDoors[1].strName.empty());
    EXPECT_EQ(read.vecDoors[2].strID, "r-as-door");
    EXPECT_EQ(read.vecDoors[2].iNo, 4);
    ASSERT_EQ(read.vecCardReaders.size(), 1u);
    EXPECT_EQ(read.vecCardReaders[0].strName, "Reader 1");
    EXPECT_TRUE(read.vecAlarmInputs.empty());
    ASSERT_EQ(read.vecZoneInputs.size(), 1u);
    EXPECT_EQ(read.vecZoneInputs[0].strID, "z1");

    // An empty door list alone makes a valid device with no doors.
    const ACSDevice empty("<Device><doorList/></Device>");
    EXPECT_TRUE(empty.bValid);
    EXPECT_TRUE(empty.vecDoors.empty());
    EXPECT_FALSE(ACSDevice("").bValid);
    EXPECT_FALSE(ACSEntity("<door><doorNo>3</doorNo></door>").bValid);
}

TEST(VideoWallMessages, ThePeersRequestsAreReadByKind)
{
    std::unique_ptr<CRequestBase> request(CRequestMessageParser::Parse(
        "<request><event>acs_alarm</event><AlarmInfo><AlarmMajor>2</AlarmMajor><AlarmMinor>23</AlarmMinor>"
        "<AlarmTime>4102444800123</AlarmTime><DeviceId>D-7</DeviceId><DoorId>d1</DoorId>"
        "<CardReaderId>r1</CardReaderId><AlarmInputId>a1</AlarmInputId></AlarmInfo></request>"));
    const auto* alarm = dynamic_cast<const CRequestACSAlarmMessageCallBack*>(request.get());
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->GetMessageType(), 0);
    const ACSAlarmInfo& info = alarm->GetAlarmInfo();
    EXPECT_TRUE(info.bValid);
    EXPECT_EQ(info.iAlarmMajor, 2);
    EXPECT_EQ(info.iAlarmMinor, 23);
    EXPECT_EQ(info.llAlarmTime, 4102444800123LL);
    EXPECT_EQ(info.strDeviceID, "D-7");
    EXPECT_EQ(info.strDoorID, "d1");
    EXPECT_EQ(info.strCardReaderID, "r1");
    EXPECT_EQ(info.strAlarmInputID, "a1");

    request.reset(CRequestMessageParser::Parse("<request><event>acs_heartbeat</event></request>"));
    const auto* beat = dynamic_cast<const CRequestACSHeartbeat*>(request.get());
    ASSERT_NE(beat, nullptr);
    EXPECT_EQ(beat->GetMessageType(), 1);
    EXPECT_EQ(beat->GetCurrentTime(), 0);
    request.reset(CRequestMessageParser::Parse(
        "<request><event>acs_heartbeat</event><currentTime>1700000000</currentTime></request>"));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(static_cast<const CRequestACSHeartbeat&>(*request).GetCurrentTime(), 1700000000);

    request.reset(CRequestMessageParser::Parse("<request><event>acs_alarm</event></request>"));
    ASSERT_NE(request, nullptr) << "a recognised request is always returned";
    EXPECT_FALSE(static_cast<const CRequestACSAlarmMessageCallBack&>(*request).GetAlarmInfo().bValid);
    EXPECT_EQ(CRequestMessageParser::Parse("<request><event>acs_unknown</event></request>"), nullptr);
    EXPECT_EQ(CRequestMessageParser::Parse("<reply><event>acs_heartbeat</event></reply>"), nullptr);
    EXPECT_EQ(CRequestMessageParser::Parse(""), nullptr);
}

TEST(VideoWallMessages, TheKitOpensAParameterSetAndNavigatesForwardOnly)
{
    CMarkupSTL xml;
    ASSERT_TRUE(CMarkupSTL::AddParamSetHeader(xml, "4012"));
    ASSERT_TRUE(xml.AddElem("devparam"));
    ASSERT_TRUE(xml.AddAttrib("id", "1"));
    EXPECT_EQ(xml.GetDoc(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/>"
                            "<params configCmd=\"4012\"/><data><devparam id=\"1\"/></data></table>");

    CMarkupSTL read(xml.GetDoc());
    ASSERT_TRUE(read.FindElem("table"));
    ASSERT_TRUE(read.IntoElem());
    EXPECT_TRUE(read.FindElem("params"));
    EXPECT_EQ(read.GetAttrib("configCmd"), "4012");
    EXPECT_FALSE(read.FindElem("head")) << "never back";
    EXPECT_EQ(read.GetTagName(), "params") << "a failed search leaves the position";
    EXPECT_TRUE(read.FindElem("data"));
    EXPECT_TRUE(read.FindChildElem("devparam"));
    EXPECT_EQ(read.GetChildSubDoc(), "<devparam id=\"1\"/>");
    EXPECT_TRUE(read.OutOfElem());
    EXPECT_EQ(read.GetTagName(), "table");

    // Texts in and out with their entities; malformed documents hold nothing.
    CMarkupSTL built;
    ASSERT_TRUE(built.AddElem("request"));
    ASSERT_TRUE(built.AddChildElem("username", "a<b&\"c'"));
    EXPECT_EQ(built.GetDoc(), "<request><username>a&lt;b&amp;&quot;c&apos;</username></request>");
    EXPECT_FALSE(built.AddElem("second")) << "one root";
    CMarkupSTL entities("<a>&#65;&#x42;&lt;&unknown;</a>");
    ASSERT_TRUE(entities.FindElem("a"));
    EXPECT_EQ(entities.GetData(), "AB<&unknown;");
    for (const char* bad : {"<a>", "<a></b>", "<a><b></a></b>", "<a x=1/>", "<a/><b/>", "text<a/>"})
    {
        CMarkupSTL malformed(bad);
        EXPECT_FALSE(malformed.IsWellFormed()) << bad;
        EXPECT_FALSE(malformed.FindElem()) << bad;
    }
    std::string nested;
    for (int i = 0; i < 1000; ++i)
    {
        nested += "<n>";
    }
    EXPECT_FALSE(CMarkupSTL(nested).IsWellFormed()) << "nesting is bounded";
}
} // namespace
} // namespace tessel::test
