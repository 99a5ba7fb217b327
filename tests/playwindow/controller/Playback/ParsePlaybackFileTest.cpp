// Record files as time-slider segments: colours, segment types, names and unified codes by kind, card flag
// and record type.

#include "playwindow/controller/Playback/ParsePlaybackFile.h"

#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NASContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/QueltFile.h>

#include <gtest/gtest.h>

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
    int GetFileKind() const override { return m_iKind; }

private:
    int m_iKind;
};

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

const QColor kCallerColour(1, 2, 3);

struct ParseCase
{
    int kind;
    int recordType;
    bool card;
    QColor colour; // kCallerColour: left as the caller set it
    int segmentType;
    QString name; // null: no name
    int code;
};

TEST(ParsePlaybackFileTest, KindCardFlagAndRecordTypeGiveColourTypeNameAndCode)
{
    const QColor event(248, 71, 126);
    const QColor atmAlarm(197, 113, 45);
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
        segment.brush = QBrush(kCallerColour);
        CParsePlaybackFile::ParseFiles(file.get(), segment);
        EXPECT_EQ(segment.brush.color(), test.colour);
        EXPECT_EQ(segment.brush.style(), Qt::SolidPattern);
        EXPECT_EQ(segment.iType, test.segmentType);
        const QString name = CParsePlaybackFile::ParseFiles(file.get());
        EXPECT_EQ(name, test.name);
        EXPECT_EQ(name.isNull(), test.name.isNull());
        EXPECT_EQ(CParsePlaybackFile::ParseRecordFileType(file.get()), test.code);
    }
}

TEST(ParsePlaybackFileTest, AFileOfTheWrongClassForItsKindIsLeftAlone)
{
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
} // namespace
