// Record files as time-slider segments: colours, segment types, names and unified codes by kind, card flag
// and record type.

#include "playwindow/controller/Playback/ParsePlaybackFile.h"

#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NASContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/QueltFile.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
using OxelPlayWindow::CParsePlaybackFile;
using Segment = OxelGUIToolkit::struTimeSliderData::TimeSegmentParam;

// A file of a kind without a library class of its own.
class CKindFile : public Rekmo::CPlaybackFile
{
public:
    explicit CKindFile(int kind) : m_iKind(kind) {}
    // The kind is all this class reports; everything else stays as in the base class. It can
    // therefore claim a kind that has a library class without being of that class, which the
    // wrong-class test relies on.
    int GetFileKind() const override { return m_iKind; }

private:
    int m_iKind;
};

// Kinds 1, 4, 5 and 8 get their library class, because the parser needs it to reach the record
// type. For the others the record type is dropped, and the card flag has no effect on kind 8
// either.
std::unique_ptr<Rekmo::CPlaybackFile> MakeFile(int kind, int recordType, bool card)
{
    switch (kind)
    {
    case 1:
        return std::make_unique<Rekmo::CDVRContinuousFile>(0, 10, "f", 0, recordType, card);
    case 4:
        return std::make_unique<Rekmo::CNASContinuousFile>(0, 10, "f", 0, recordType, card);
    case 5:
        return std::make_unique<Rekmo::CNVRContinuousFile>(0, 10, "f", 0, recordType, card);
    case 8:
        return std::make_unique<Rekmo::CQueltFile>(0, 10, "f", 0, recordType);
    default:
        return std::make_unique<CKindFile>(kind);
    }
}

// Different from the colours of all the tables below, so a brush the parser left alone can be told
// from one it painted.
const QColor kCallerColour(1, 2, 3);

struct ParseCase
{
    int kind;
    int recordType;
    bool card;
    QColor colour; // kCallerColour: left as the caller set it
    // The record type for kinds 1, 4, 5 and 8, and the kind itself for the others: kind 3 with
    // record type 0 gives 3.
    int segmentType;
    QString name; // null: no name
    // -1 where the file has no unified code.
    int code;
};

TEST(ParsePlaybackFileTest, KindCardFlagAndRecordTypeGiveColourTypeNameAndCode)
{
    const QColor event(248, 71, 126);
    const QColor atmAlarm(197, 113, 45);
    // On kinds 1, 4 and 5 the card flag chooses the table: kind 1 with type 3 is "CashOut Alarm"
    // with code 15 on a card and "Alarm | Motion" with code 3 without. Kinds 2, 3, 6 and 7 have
    // one fixed colour and code and no name.
    const std::vector<ParseCase> cases = {
        {1, 3, true, atmAlarm, 3, "CashOut Alarm", 15},
        {1, 3, false, event, 3, "Alarm | Motion", 3},
        {5, 1, true, QColor(243, 186, 112), 1, "Motion Detection", 2},
        {5, 0, false, QColor(99, 125, 236), 0, "Schedule", 1},
        // Network storage: coloured and coded by the ATM table, named by the ordinary one.
        {4, 2, true, atmAlarm, 2, "Alarm", 14},
        {4, 2, false, event, 2, "Alarm", 4},
        {8, 6, false, QColor(247, 199, 5), 6, "Manual Record", 8},
        {8, 7, false, kCallerColour, 7, "", -1},
        {1, 52, false, event, 52, "Intelligent Detection", 19},
        {1, 53, false, kCallerColour, 53, "", -1},
        {1, 255, false, kCallerColour, 255, "All", -1},
        {1, 255, true, kCallerColour, 255, "All", -1},
        {1, -1, false, kCallerColour, -1, "", -1},
        {1, 256, true, kCallerColour, 256, "", -1},
        {1, 20, true, event, 20, "Intelligent Detection", 19},
        {1, 21, true, kCallerColour, 21, "", -1},
        {2, 0, false, atmAlarm, 2, QString(), 20},
        {3, 0, false, QColor(255, 239, 11), 3, QString(), 22},
        {6, 0, false, QColor(Qt::red), 6, QString(), 21},
        {7, 0, false, QColor(Qt::red), 7, QString(), 21},
        {0, 0, false, kCallerColour, 0, QString(), -1},
    };
    for (const ParseCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << test.kind << " type " << test.recordType << " card "
                                        << test.card);
        const std::unique_ptr<Rekmo::CPlaybackFile> file = MakeFile(test.kind, test.recordType, test.card);
        Segment segment;
        // Set before parsing, since a type without a colour must leave the caller's brush as it
        // is.
        segment.brush = QBrush(kCallerColour);
        CParsePlaybackFile::ParseFiles(file.get(), segment);
        EXPECT_EQ(segment.brush.color(), test.colour);
        EXPECT_EQ(segment.brush.style(), Qt::SolidPattern);
        EXPECT_EQ(segment.iType, test.segmentType);
        const QString name = CParsePlaybackFile::ParseFiles(file.get());
        EXPECT_EQ(name, test.name);
        // QString's == takes a null and an empty string for equal, so a missing name has to be
        // told from an unnamed type separately.
        EXPECT_EQ(name.isNull(), test.name.isNull());
        EXPECT_EQ(CParsePlaybackFile::ParseRecordFileType(file.get()), test.code);
    }
}

TEST(ParsePlaybackFileTest, AFileOfTheWrongClassForItsKindIsLeftAlone)
{
    // It claims kind 1 but is no CDVRContinuousFile, so its record type cannot be read. The
    // segment still gets the kind as its type; colour, name and code stay unset.
    CKindFile pretender(1);
    Segment segment;
    segment.brush = QBrush(kCallerColour);
    CParsePlaybackFile::ParseFiles(&pretender, segment);
    EXPECT_EQ(segment.brush.color(), kCallerColour);
    EXPECT_EQ(segment.iType, 1);
    EXPECT_TRUE(CParsePlaybackFile::ParseFiles(&pretender).isNull());
    EXPECT_EQ(CParsePlaybackFile::ParseRecordFileType(&pretender), -1);
    EXPECT_EQ(CParsePlaybackFile::ParseRecordFileType(nullptr), -1);
}

struct TypeRow
{
    QString name;
    int code;
    QColor colour; // invalid: no colour
};

// Every record type from -1 to 256 in one table: the listed ones, and empty, -1 and no colour for the rest.
void ExpectRecordTypes(const std::map<int, TypeRow>& listed, bool atm)
{
    // Starts one below and ends one above the range 0 to 255, so values just outside it are
    // checked as well.
    for (int type = -1; type <= 256; ++type)
    {
        SCOPED_TRACE(testing::Message() << (atm ? "ATM" : "ordinary") << " type " << type);
        const auto found = listed.find(type);
        // A type missing from the table is still checked, against the fallback row, so an entry
        // added to the parser but not to the test is caught.
        const TypeRow row = found != listed.end() ? found->second : TypeRow{QStringLiteral(""), -1, QColor()};
        const QString name =
            atm ? CParsePlaybackFile::GetRecordFlieNameWithCard(type) : CParsePlaybackFile::GetRecordFileName(type);
        EXPECT_EQ(name, row.name);
        EXPECT_FALSE(name.isNull());
        // The enum type chooses the overload of GetType. The casts also carry numbers that no
        // table lists, and these must come out as -1.
        EXPECT_EQ(atm ? CParsePlaybackFile::GetType(static_cast<Rekmo::ATMRecordFileType::Type>(type))
                      : CParsePlaybackFile::GetType(static_cast<Rekmo::RecordFileType::Type>(type)),
                  row.code);
        Segment segment;
        segment.brush = QBrush(kCallerColour);
        atm ? CParsePlaybackFile::ParseATMFile(type, segment) : CParsePlaybackFile::ParseFile(type, segment, 0);
        EXPECT_EQ(segment.brush.color(), row.colour.isValid() ? row.colour : kCallerColour);
        EXPECT_EQ(segment.brush.style(), Qt::SolidPattern);
    }
}

TEST(ParsePlaybackFileTest, EveryRecordTypeHasTheNameCodeAndColourOfItsTable)
{
    const QColor schedule(99, 125, 236);
    const QColor event(248, 71, 126);
    const QColor command(21, 184, 155);
    const QColor manual(247, 199, 5);
    const QColor atmAlarm(197, 113, 45);
    // One row shared by all the types that count as intelligent detection.
    const TypeRow detection{QStringLiteral("Intelligent Detection"), 19, event};
    std::map<int, TypeRow> ordinary = {
        {0, {"Schedule", 1, schedule}},
        {1, {"Motion Detection", 2, event}},
        {2, {"Alarm", 4, event}},
        {3, {"Alarm | Motion", 3, event}},
        {4, {"Alarm & Motion", 5, event}},
        {5, {"Command", 6, command}},
        {6, {"Manual Record", 8, manual}},
        {9, {"Intelligent Record", 9, event}},
        {10, {"PIR Alarm", 10, event}},
        {11, {"Wireless Alarm", 11, event}},
        {12, {"Help Alarm", 12, event}},
        {13, {"All Event", 7, event}},
        {22, {"Synchronize Record", 26, event}},
        {23, {"Move Back Record", 27, event}},
        {25, {"POS", 25, event}},
        {255, {"All", -1, QColor()}},
    };
    // Differs from the ordinary table in the alarms: 2, 3, 4, 7 and 8 have names of their own, and
    // type 1 keeps its name and code but has another colour. Types 22, 23 and 25 are missing and
    // fall back to the unlisted row.
    std::map<int, TypeRow> atm = {
        {0, {"Schedule", 1, schedule}},
        {1, {"Motion Detection", 2, QColor(243, 186, 112)}},
        {2, {"Approach Alarm", 14, atmAlarm}},
        {3, {"CashOut Alarm", 15, atmAlarm}},
        {4, {"CashIn Alarm", 16, atmAlarm}},
        {5, {"Command", 6, command}},
        {6, {"Manual Record", 8, manual}},
        {7, {"Vibration Alarm", 17, atmAlarm}},
        {8, {"Environment Alarm", 18, atmAlarm}},
        {9, {"Intelligent Record", 9, event}},
        {10, {"PIR Alarm", 10, event}},
        {11, {"Wireless Alarm", 11, event}},
        {12, {"Help Alarm", 12, event}},
        {13, {"All Event", 7, event}},
        {255, {"All", -1, QColor()}},
    };
    // 15 to 20 mean the same in both tables.
    for (int type = 15; type <= 20; ++type)
    {
        ordinary[type] = detection;
        atm[type] = detection;
    }
    // These are detections in the ordinary table alone; in the ATM table, 34 for example must come
    // out without a name or colour and with code -1.
    for (int type : {34, 36, 37, 38, 42, 52})
    {
        ordinary[type] = detection;
    }
    ExpectRecordTypes(ordinary, false);
    ExpectRecordTypes(atm, true);
}
} // namespace
