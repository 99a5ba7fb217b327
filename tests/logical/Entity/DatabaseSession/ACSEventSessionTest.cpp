#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"
#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <Tamber/TimeUtil.h>

#include <gtest/gtest.h>

#include <tuple>

namespace
{
using namespace tessel;

// The four pairs of tables differ only in their names and in the equipment fields.
template <typename SessionType, typename EventType, typename PieceType, int EventType::*kEquipmentId,
          char (EventType::*kEquipmentGuid)[128 + 1], int PieceType::*kPieceEquipmentId>
struct EventTable
{
    using Session = SessionType;
    using Event = EventType;
    using Piece = PieceType;

    static Event MakeEvent(ID id, int equipmentId, const std::string& guid, int eventType)
    {
        Event event;
        event.uiID = id;
        event.*kEquipmentId = equipmentId;
        StdStringToFixedText(event.*kEquipmentGuid, guid);
        event.iEventType = eventType;
        return event;
    }
    static auto Equipment(const Event& event)
    {
        return std::make_tuple(event.*kEquipmentId, std::string(event.*kEquipmentGuid));
    }
    static Piece MakePiece(ID eventId, int equipmentId, int eventType, int weekday, time_t begin, time_t end)
    {
        Piece piece;
        piece.uiEventID = eventId;
        piece.*kPieceEquipmentId = equipmentId;
        piece.iEventType = eventType;
        piece.iWeekday = weekday;
        piece.tBeginTime = begin;
        piece.tEndTime = end;
        return piece;
    }
    static int PieceEquipment(const Piece& piece) { return piece.*kPieceEquipmentId; }
};

struct DeviceEvents
    : EventTable<ACSDeviceEventSession, ACSDeviceEventInfo, ACSDevEventSchedule, &ACSDeviceEventInfo::iDeviceID,
                 &ACSDeviceEventInfo::szDeviceGUID, &ACSDevEventSchedule::iDeviceID>
{
    static constexpr const char* kEventTable = "ACSDeviceEvent";
    static constexpr const char* kScheduleTable = "ACSDeviceEventSchedule";
    static constexpr const char* kIdColumn = "DeviceID";
    static constexpr const char* kGuidColumn = "DeviceGUID";
};

struct DoorEvents : EventTable<ACSDoorEventSession, ACSDoorEventInfo, ACSDoorEventSchedule, &ACSDoorEventInfo::iDoorID,
                               &ACSDoorEventInfo::szDoorGUID, &ACSDoorEventSchedule::iDoorID>
{
    static constexpr const char* kEventTable = "ACSDoorEvent";
    static constexpr const char* kScheduleTable = "ACSDoorEventSchedule";
    static constexpr const char* kIdColumn = "DoorID";
    static constexpr const char* kGuidColumn = "DoorGUID";
};

struct CardReaderEvents : EventTable<ACSCardReaderEventSession, ACSCardReaderEventInfo, ACSCardReaderSchedule,
                                     &ACSCardReaderEventInfo::iCardReaderID, &ACSCardReaderEventInfo::szCardReaderGUID,
                                     &ACSCardReaderSchedule::iCardReaderID>
{
    static constexpr const char* kEventTable = "ACSCardReaderEvent";
    static constexpr const char* kScheduleTable = "ACSCardReaderSchedule";
    static constexpr const char* kIdColumn = "CardReaderID";
    static constexpr const char* kGuidColumn = "CardReaderGUID";
};

struct AlarmInputEvents : EventTable<ACSAlarmInputEventSession, ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule,
                                     &ACSAlarmInputEventInfo::iAlarmInputID, &ACSAlarmInputEventInfo::szAlarmInputGUID,
                                     &ACSAlarmInputEventSchedule::iAlarmInputID>
{
    static constexpr const char* kEventTable = "ACSAlarmInputEvent";
    static constexpr const char* kScheduleTable = "ACSAlarmInputSchedule";
    static constexpr const char* kIdColumn = "AlarmInputID";
    static constexpr const char* kGuidColumn = "AlarmInputGUID";
};

template <typename Event> auto Triggers(const Event& e)
{
    return std::make_tuple(e.iEventType, e.bTriggerAlarmSound, e.bTriggerSendEmail, e.bTriggerEMap, e.bTriggerVideo,
                           e.bTriggerTVWall, e.iTriggerCameraID, e.iTriggerSoundID, e.bEventEnabled);
}

// A time on some date; only its time of day is stored.
time_t At(int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = 2001 - 1900;
    fields.tm_mon = 1;
    fields.tm_mday = 3;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

template <typename Table> class ACSEventSessionTest : public test::CEntityTableTest
{
protected:
    static std::vector<typename Table::Event> Of(const std::string& guid)
    {
        std::vector<typename Table::Event> events;
        Table::Session::Query(events, guid);
        return events;
    }

    static std::vector<typename Table::Piece> Day(unsigned int equipmentId, unsigned int eventType,
                                                  unsigned int weekday)
    {
        std::vector<typename Table::Piece> pieces;
        Table::Session::Query(equipmentId, eventType, weekday, pieces);
        return pieces;
    }
};

using EventTables = ::testing::Types<DeviceEvents, DoorEvents, CardReaderEvents, AlarmInputEvents>;
TYPED_TEST_SUITE(ACSEventSessionTest, EventTables);

TYPED_TEST(ACSEventSessionTest, EventsRoundTripSortedByTypeWithTheLastTwoColumnsSwapped)
{
    using Session = typename TypeParam::Session;
    ASSERT_EQ(Session::QueryMaxID(), 0u);
    auto enabled = TypeParam::MakeEvent(1, 8, "it's", 5);
    enabled.bEventEnabled = true;
    enabled.iTriggerSoundID = 7;
    enabled.bTriggerAlarmSound = enabled.bTriggerEMap = enabled.bTriggerTVWall = true;
    enabled.iTriggerCameraID = 11;
    Session::Insert(enabled);
    Session::Insert(TypeParam::MakeEvent(2, 8, "it's", 1));
    Session::Insert(TypeParam::MakeEvent(3, 8, "it's", 3));
    Session::Insert(TypeParam::MakeEvent(4, 9, "other", 0));

    const auto stored = this->StoredRow(TypeParam::kEventTable, 1);
    EXPECT_EQ(stored.at("EventEnabled"), "1");
    EXPECT_EQ(stored.at("TriggerSoundID"), "7");
    EXPECT_EQ(stored.at(TypeParam::kIdColumn), "8");
    EXPECT_EQ(stored.at(TypeParam::kGuidColumn), "it's");

    std::vector<typename TypeParam::Event> events(1);
    Session::Query(events, "it's");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].uiID, 2u);
    EXPECT_EQ(events[2].uiID, 3u);
    EXPECT_EQ(events[3].uiID, 1u);
    EXPECT_EQ(Triggers(events[3]), Triggers(enabled));
    EXPECT_EQ(TypeParam::Equipment(events[3]), TypeParam::Equipment(enabled));
    EXPECT_EQ(Session::QueryMaxID(), 4u);
    EXPECT_TRUE(this->Fatal().empty());
}

TYPED_TEST(ACSEventSessionTest, UpdateRewritesTheTriggersOfItsRowOnly)
{
    using Session = typename TypeParam::Session;
    Session::Insert(TypeParam::MakeEvent(1, 8, "g", 1));
    Session::Insert(TypeParam::MakeEvent(2, 8, "g", 2));
    const auto otherBefore = this->StoredRow(TypeParam::kEventTable, 2);

    auto changed = TypeParam::MakeEvent(1, 99, "moved", 6);
    changed.bTriggerSendEmail = changed.bTriggerVideo = changed.bEventEnabled = true;
    changed.iTriggerCameraID = 12;
    changed.iTriggerSoundID = 13;
    Session::Update(changed);

    const auto events = this->Of("g");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].uiID, 1u);
    EXPECT_EQ(Triggers(events[1]), Triggers(changed));
    EXPECT_EQ(TypeParam::Equipment(events[1]), TypeParam::Equipment(TypeParam::MakeEvent(1, 8, "g", 1)))
        << "the equipment stays";
    EXPECT_EQ(this->StoredRow(TypeParam::kEventTable, 2), otherBefore);

    Session::Remove(1);
    EXPECT_EQ(this->Of("g").size(), 1u);
}

TYPED_TEST(ACSEventSessionTest, ADaysPiecesAreSelectedAndRemovedTogether)
{
    using Session = typename TypeParam::Session;
    const time_t begin = At(8, 30, 0);
    const time_t end = At(17, 0, 5);
    // Three pieces of (equipment 8, type 2, day 1); the others differ in one of the three.
    for (ID eventId : {1u, 2u, 3u})
    {
        Session::InsertSchedule(TypeParam::MakePiece(eventId, 8, 2, 1, begin, end));
    }
    Session::InsertSchedule(TypeParam::MakePiece(4, 8, 2, 3, begin, end));
    Session::InsertSchedule(TypeParam::MakePiece(5, 8, 4, 1, begin, end));
    Session::InsertSchedule(TypeParam::MakePiece(6, 9, 2, 1, begin, end));

    const auto stored =
        this->StoredRows(std::string("SELECT * FROM ") + TypeParam::kScheduleTable + " WHERE EventID = 1");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("BeginTime"), "08:30:00");
    EXPECT_EQ(stored[0].at("EndTime"), "17:00:05");

    std::vector<typename TypeParam::Piece> pieces(1);
    Session::Query(8, 2, 1, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 1; i < pieces.size(); ++i)
    {
        EXPECT_EQ(pieces[i].uiEventID, i);
        EXPECT_EQ(TypeParam::PieceEquipment(pieces[i]), 8);
        EXPECT_EQ(pieces[i].iEventType, 2);
        EXPECT_EQ(pieces[i].iWeekday, 1);
        EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(pieces[i].tBeginTime), "08:30:00");
        EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(pieces[i].tEndTime), "17:00:05");
    }

    Session::RemovePieceByDay(8, 2, 6); // a day without pieces
    Session::RemovePieceByDay(8, 2, 1);
    EXPECT_TRUE(this->Day(8, 2, 1).empty());
    EXPECT_EQ(this->Day(8, 2, 3).size(), 1u);
    EXPECT_EQ(this->Day(8, 4, 1).size(), 1u);
    EXPECT_EQ(this->Day(9, 2, 1).size(), 1u);
    EXPECT_TRUE(this->Fatal().empty());
}

TYPED_TEST(ACSEventSessionTest, RemovingAnEventLeavesItsPieces)
{
    using Session = typename TypeParam::Session;
    Session::Insert(TypeParam::MakeEvent(1, 8, "g", 2));
    Session::InsertSchedule(TypeParam::MakePiece(1, 8, 2, 1, At(0, 0, 0), At(23, 59, 59)));

    Session::Remove(1);

    EXPECT_TRUE(this->Of("g").empty());
    const auto pieces = this->Day(8, 2, 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(Tamber::TimeUtil::TimeT2StrTime(pieces[0].tBeginTime), "00:00:00");
}

class ACSDeviceEventByIDTest : public test::CEntityTableTest
{
};

TEST_F(ACSDeviceEventByIDTest, ReadsTheRowWithThatIDOrLeavesTheRecord)
{
    auto event = DeviceEvents::MakeEvent(4, 8, "dev", 3);
    event.bEventEnabled = true;
    event.iTriggerSoundID = 2;
    ACSDeviceEventSession::Insert(event);

    auto untouched = DeviceEvents::MakeEvent(77, 1, "mine", 9);
    ACSDeviceEventSession::Query(untouched, 5);
    EXPECT_EQ(untouched.uiID, 77u);
    EXPECT_EQ(Triggers(untouched), Triggers(DeviceEvents::MakeEvent(77, 1, "mine", 9)));

    ACSDeviceEventInfo read;
    ACSDeviceEventSession::Query(read, 4);
    EXPECT_EQ(read.uiID, 4u);
    EXPECT_EQ(DeviceEvents::Equipment(read), DeviceEvents::Equipment(event));
    EXPECT_EQ(Triggers(read), Triggers(event));
}
} // namespace
