#include "ui/RecordSchedule/AdvancedRecordCfg.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using ::testing::ElementsAreArray;

struct Row
{
    const char* label;
    const char* input;
};
const Row kPreRow{"label", "m_pcomboBox_PreRecord"};
const Row kPostRow{"label_2", "m_pcomboBox_PostRecord"};
const Row kDurationRow{"m_pLabelDuration", "m_plineEdit_Duration"};
const Row kRedundantRow{"m_pLabelRedundant", "m_pcomboBox_Redundant"};
const Row kAudioRow{"m_pLabelAudioRecord", "m_pcomboBox_AudioRecord"};
const Row kCabacRow{"m_pEnableCabaclabel", "m_pcomboBox_EnableCabac"};
const Row kStreamRow{"m_pLabelRecordType", "m_pComboxRecordType"};

class AdvancedRecordCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { OxelGUIToolkitSim::Reset(); }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }

    template <typename T> static T* Child(const CAdvancedRecordCfg& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QStringList Texts(const CAdvancedRecordCfg& dialog, const Row& row)
    {
        QStringList texts;
        const QComboBox* box = Child<QComboBox>(dialog, row.input);
        for (int i = 0; box && i < box->count(); ++i)
        {
            texts << box->itemText(i);
        }
        return texts;
    }
    static QString Current(const CAdvancedRecordCfg& dialog, const Row& row)
    {
        const QComboBox* box = Child<QComboBox>(dialog, row.input);
        return box ? box->currentText() : QString("<none>");
    }
    // Label and input both shown (not hidden); a mixed row fails.
    static bool Shown(const CAdvancedRecordCfg& dialog, const Row& row)
    {
        const QWidget* label = Child<QWidget>(dialog, row.label);
        const QWidget* input = Child<QWidget>(dialog, row.input);
        EXPECT_TRUE(label && input && label->isHidden() == input->isHidden()) << row.label;
        return label && !label->isHidden();
    }
    static int Confirm(CAdvancedRecordCfg& dialog)
    {
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        return dialog.exec();
    }
};

Cravel::ChannelInputAbility RecordingInput(std::vector<std::string> pre, std::vector<std::string> post)
{
    Cravel::ChannelInputAbility ability;
    ability.bValid = true;
    ability.bRecordSettingExist = true;
    ability.stPreRecordTime.bExist = !pre.empty();
    ability.stPreRecordTime.vecOptions = std::move(pre);
    ability.stPostRecordTime.bExist = !post.empty();
    ability.stPostRecordTime.vecOptions = std::move(post);
    ability.bSupportRedundant = true;
    ability.bSupportAudioRecord = true;
    return ability;
}

const Cravel::ChannelInputAbility kNone;
const QStringList kAllPre{"No PreRecord", "5s", "10s", "15s", "20s", "25s", "30s", "No Limit"};
const QStringList kAllPost{"5s", "10s", "30s", "1m", "2m", "5m", "10m"};

TEST_F(AdvancedRecordCfgTest, TheEncoderVariantOffersEveryRowButCabacAndTheServerVariantThreeRows)
{
    CAdvancedRecordCfg encoder(nullptr, false);
    encoder.ShowAdvancedInfo({false, true, true});
    EXPECT_EQ(encoder.GetTitle(), "Advanced Settings");
    EXPECT_EQ(encoder.size(), QSize(390, 320));
    EXPECT_EQ(Texts(encoder, kPreRow), kAllPre);
    EXPECT_EQ(Texts(encoder, kPostRow), kAllPost);
    EXPECT_EQ(Texts(encoder, kRedundantRow), QStringList({"No", "Yes"}));
    EXPECT_EQ(Texts(encoder, kStreamRow), QStringList({"Main Stream", "Sub Stream"}));
    for (const Row& row : {kPreRow, kPostRow, kDurationRow, kRedundantRow, kAudioRow, kStreamRow})
    {
        EXPECT_TRUE(Shown(encoder, row)) << row.label;
    }
    EXPECT_FALSE(Shown(encoder, kCabacRow));
    EXPECT_EQ(Child<QLabel>(encoder, "m_pLabelDay")->text(), "Day");
    EXPECT_EQ(Child<QLineEdit>(encoder, "m_plineEdit_Duration")->toolTip(), "Duration ranges from 0 to 60.");

    CAdvancedRecordCfg server(nullptr, true);
    server.ShowAdvancedInfo({false, true, true});
    EXPECT_EQ(server.size(), QSize(390, 200));
    for (const Row& row : {kDurationRow, kRedundantRow, kAudioRow, kCabacRow})
    {
        EXPECT_FALSE(Shown(server, row)) << row.label;
    }
    EXPECT_TRUE(Child<QLabel>(server, "m_pLabelDay")->isHidden());
    for (const Row& row : {kPreRow, kPostRow, kStreamRow})
    {
        EXPECT_TRUE(Shown(server, row)) << row.label;
    }
}

// What the lists offer and which rows show, from the capabilities and the options.
struct ListCase
{
    const char* name;
    bool storageServer;
    ParamShowOption option;
    bool withInput;
    Cravel::ChannelInputAbility input;
    bool withServerInput;
    Cravel::ChannelInputAbility serverInput;
    QStringList pre;
    QStringList post;
    QStringList streams;
    bool preShown;
    bool audioShown;
    bool redundantShown;
};

std::vector<ListCase> ListCases()
{
    std::vector<ListCase> cases;
    cases.push_back({"pre-record list of the capability",
                     false,
                     {false, true, true},
                     true,
                     RecordingInput({"0-disable", "7-0xffffffff"}, {"0-5s", "6-10min", "9-1h"}),
                     false,
                     kNone,
                     {"No PreRecord", "No Limit"},
                     {"5s", "10m"},
                     {"Main Stream", "Sub Stream"},
                     true,
                     true,
                     true});
    cases.push_back({"device type 2301 without capability lists",
                     false,
                     {true, true, true},
                     false,
                     kNone,
                     false,
                     kNone,
                     kAllPre.mid(0, 7),
                     kAllPost,
                     {"Main Stream", "Sub Stream"},
                     true,
                     false,
                     true});
    cases.push_back({"device type 2301 with a capability list",
                     false,
                     {true, true, true},
                     true,
                     RecordingInput({"1-5s", "7-0xffffffff"}, {"2-30s"}),
                     false,
                     kNone,
                     {"5s", "No Limit"},
                     {"30s"},
                     {"Main Stream", "Sub Stream"},
                     true,
                     false,
                     true});
    Cravel::ChannelInputAbility noPre = RecordingInput({}, {"0-5s"});
    noPre.bSupportAudioRecord = false;
    noPre.bSupportRedundant = false;
    cases.push_back({"no pre-record list, no audio, no redundancy",
                     false,
                     {false, true, true},
                     true,
                     noPre,
                     false,
                     kNone,
                     kAllPre,
                     {"5s"},
                     {"Main Stream", "Sub Stream"},
                     false,
                     false,
                     false});
    cases.push_back({"redundancy not shown by option",
                     false,
                     {false, false, true},
                     false,
                     kNone,
                     false,
                     kNone,
                     kAllPre,
                     kAllPost,
                     {"Main Stream", "Sub Stream"},
                     true,
                     true,
                     false});
    Cravel::ChannelInputAbility third = RecordingInput({"0-disable"}, {"0-5s"});
    third.stStreamType.bExist = true;
    third.stStreamType.vecOptions = {"0-mainstream", "1-substream", "3-stream3", "5-stream5"};
    cases.push_back({"third stream offered",
                     false,
                     {false, true, true},
                     true,
                     third,
                     false,
                     kNone,
                     {"No PreRecord"},
                     {"5s"},
                     {"Main Stream", "Sub Stream", "Third Stream"},
                     true,
                     true,
                     true});
    Cravel::ChannelInputAbility cvr;
    cvr.bValid = true;
    cvr.stStreamType.bExist = true;
    cvr.stStreamType.vecOptions = {"2-main_and_sub", "0-mainstream"};
    cases.push_back({"storage server channel of a CVR",
                     true,
                     {false, true, true},
                     false,
                     kNone,
                     true,
                     cvr,
                     kAllPre,
                     kAllPost,
                     {"Main Stream", "Main_Sub Stream"},
                     false,
                     false,
                     false});
    return cases;
}

TEST_F(AdvancedRecordCfgTest, ListsAndRowsFollowTheCapabilities)
{
    for (ListCase& c : ListCases())
    {
        SCOPED_TRACE(c.name);
        CAdvancedRecordCfg dialog(nullptr, c.storageServer);
        if (c.withInput)
        {
            dialog.SetChannelInputAbility(c.input);
        }
        if (c.withServerInput)
        {
            dialog.SetChannelInputAbilityCVR(c.serverInput);
        }
        dialog.ShowAdvancedInfo(c.option);
        EXPECT_EQ(Texts(dialog, kPreRow), c.pre);
        EXPECT_EQ(Texts(dialog, kPostRow), c.post);
        EXPECT_EQ(Texts(dialog, kStreamRow), c.streams);
        EXPECT_EQ(Shown(dialog, kPreRow), c.preShown);
        EXPECT_EQ(Shown(dialog, kAudioRow), c.audioShown);
        EXPECT_EQ(Shown(dialog, kRedundantRow), c.redundantShown);
        EXPECT_FALSE(Shown(dialog, kCabacRow));
    }
}

TEST_F(AdvancedRecordCfgTest, TheStreamRowFollowsTheChoosableFlags)
{
    CAdvancedRecordCfg fixed(nullptr, false);
    fixed.ShowAdvancedInfo({false, true, false});
    EXPECT_FALSE(Child<QWidget>(fixed, kStreamRow.input)->isEnabled());
    EXPECT_FALSE(Child<QWidget>(fixed, kStreamRow.label)->isEnabled());

    // A storage-server channel without a stream list that cannot choose its stream.
    CAdvancedRecordCfg server(nullptr, true);
    Cravel::ChannelInputAbility none;
    server.SetChannelInputAbilityCVR(none);
    EXPECT_FALSE(Child<QWidget>(server, kStreamRow.input)->isEnabled());
    EXPECT_FALSE(Child<QWidget>(server, kStreamRow.label)->isEnabled());
    EXPECT_FALSE(Shown(server, kPreRow));
    EXPECT_FALSE(Shown(server, kPostRow));

    // One that can choose keeps the items it had, shown.
    CAdvancedRecordCfg choosable(nullptr, true);
    none.bStreamTypeChoosable = true;
    choosable.SetChannelInputAbilityCVR(none);
    EXPECT_TRUE(Shown(choosable, kStreamRow));
    EXPECT_TRUE(Child<QWidget>(choosable, kStreamRow.input)->isEnabled());
    EXPECT_EQ(Texts(choosable, kStreamRow), QStringList({"Main Stream", "Sub Stream"}));
}

TEST_F(AdvancedRecordCfgTest, TheDurationIsBoundedByTheLockRange)
{
    struct DurationCase
    {
        bool lockRange;
        int min;
        int max;
        int stored;
        QString shown;
        QString toolTip;
    };
    const DurationCase cases[] = {
        {false, 0, 0, 90, "60", "Duration ranges from 0 to 60."},
        {false, 0, 0, 45, "45", "Duration ranges from 0 to 60."},
        {true, 1, 30, 0, "30", "Duration ranges from 1 to 30."},
        {true, 1, 30, 7, "7", "Duration ranges from 1 to 30."},
    };
    for (const DurationCase& c : cases)
    {
        SCOPED_TRACE(c.stored);
        CAdvancedRecordCfg dialog(nullptr, false);
        Cravel::RecordAbility record;
        record.bExist = c.lockRange;
        record.stRecordLockTime = {c.lockRange, c.min, c.max};
        dialog.SetRecordAbility(record);
        dialog.m_nDuration = c.stored;
        dialog.ShowAdvancedInfo({false, true, true});
        auto* edit = Child<QLineEdit>(dialog, kDurationRow.input);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(edit->toolTip(), c.toolTip);
        QString tooMany = QString::number((c.lockRange ? c.max : 60) + 1);
        int pos = 0;
        ASSERT_NE(edit->validator(), nullptr);
        EXPECT_EQ(edit->validator()->validate(tooMany, pos), QValidator::Invalid);
        int min = -1;
        int max = -1;
        dialog.SetRecordLockTime(min, max);
        EXPECT_EQ(min, c.lockRange ? c.min : 0);
        EXPECT_EQ(max, c.lockRange ? c.max : 60);
    }
}

// A keystroke the duration's range refuses is not dropped without a word: the range is shown at the field.
TEST_F(AdvancedRecordCfgTest, AKeystrokeOutOfTheRangeShowsTheRangeAtTheField)
{
    struct TypedCase
    {
        const char* typed;
        const char* kept;
        int hints;
    };
    const TypedCase cases[] = {
        {"99999", "9", 4},
        {"45", "45", 0},
        {"600", "60", 1},
    };
    for (const TypedCase& c : cases)
    {
        SCOPED_TRACE(c.typed);
        OxelGUIToolkitSim::Reset();
        CAdvancedRecordCfg dialog(nullptr, false);
        dialog.m_nDuration = 0;
        dialog.ShowAdvancedInfo({false, true, true});
        auto* edit = Child<QLineEdit>(dialog, kDurationRow.input);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), c.kept);
        const auto hints = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        ASSERT_EQ(static_cast<int>(hints.size()), c.hints);
        for (const auto& hint : hints)
        {
            EXPECT_EQ(hint.text, "Duration ranges from 0 to 60.");
            EXPECT_EQ(hint.place, edit->mapToGlobal(QPoint(0, 0)));
            EXPECT_EQ(hint.widget, edit);
        }
    }
}

TEST_F(AdvancedRecordCfgTest, ConfirmingStoresTheChoicesAndAnEmptyDurationAsZero)
{
    CAdvancedRecordCfg dialog(nullptr, false);
    Cravel::ChannelInputAbility third = RecordingInput({"0-disable", "3-15s"}, {"0-5s", "4-2min"});
    third.stStreamType.vecOptions = {"3-stream3"};
    dialog.SetChannelInputAbility(third);
    dialog.m_nPreRecord = 3;
    dialog.m_nPostRecord = 0;
    dialog.m_nDuration = 12;
    dialog.m_wReserved = 0xBEEF;
    dialog.m_nStreamType = 3;
    dialog.ShowAdvancedInfo({false, true, true});
    EXPECT_EQ(Current(dialog, kPreRow), "15s");
    EXPECT_EQ(Current(dialog, kStreamRow), "Third Stream");

    Child<QComboBox>(dialog, kPostRow.input)->setCurrentIndex(1);
    Child<QComboBox>(dialog, kRedundantRow.input)->setCurrentIndex(1);
    Child<QComboBox>(dialog, kAudioRow.input)->setCurrentIndex(1);
    Child<QLineEdit>(dialog, kDurationRow.input)->setText("  ");
    EXPECT_EQ(Confirm(dialog), 1);
    EXPECT_EQ(dialog.m_nPreRecord, 3);
    EXPECT_EQ(dialog.m_nPostRecord, 4);
    EXPECT_EQ(dialog.m_nDuration, 0);
    EXPECT_TRUE(dialog.m_bRedundant);
    EXPECT_TRUE(dialog.m_bAudioRecord);
    EXPECT_EQ(dialog.m_wReserved, 0xBEEF);
    EXPECT_EQ(dialog.m_nStreamType, 3);
}

TEST_F(AdvancedRecordCfgTest, CodesTheListsLackAreKeptOnConfirm)
{
    // The capability offers neither the stored pre-record nor post-record code nor the stream type.
    CAdvancedRecordCfg dialog(nullptr, false);
    Cravel::ChannelInputAbility ability = RecordingInput({"0-disable", "1-5s"}, {"0-5s"});
    dialog.SetChannelInputAbility(ability);
    dialog.m_nPreRecord = 7;
    dialog.m_nPostRecord = 6;
    dialog.m_nStreamType = 4;
    dialog.m_bRedundant = true;
    dialog.m_nDuration = 5;
    dialog.ShowAdvancedInfo({false, true, true});
    EXPECT_EQ(Child<QComboBox>(dialog, kPreRow.input)->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>(dialog, kStreamRow.input)->currentIndex(), -1);
    EXPECT_EQ(Confirm(dialog), 1);
    EXPECT_EQ(dialog.m_nPreRecord, 7);
    EXPECT_EQ(dialog.m_nPostRecord, 6);
    EXPECT_EQ(dialog.m_nStreamType, 4);
    EXPECT_TRUE(dialog.m_bRedundant);
    EXPECT_EQ(dialog.m_nDuration, 5);
}

TEST_F(AdvancedRecordCfgTest, CancellingOrClosingLeavesTheValues)
{
    for (Answer answer : {Answer::Cancel, Answer::Close})
    {
        CAdvancedRecordCfg dialog(nullptr, false);
        dialog.m_nPreRecord = 2;
        dialog.m_nDuration = 90;
        dialog.ShowAdvancedInfo({false, true, true});
        Child<QComboBox>(dialog, kPreRow.input)->setCurrentIndex(0);
        OxelGUIToolkitSim::PushAnswer(answer);
        EXPECT_EQ(dialog.exec(), 0);
        EXPECT_EQ(dialog.m_nPreRecord, 2);
        EXPECT_EQ(dialog.m_nDuration, 90);
    }
}
// Exact entries only, in the fixed order; an encoder channel adds at most one item past main and sub stream.
TEST_F(AdvancedRecordCfgTest, StreamChoicesAreTheCapabilityEntriesThatMatchExactly)
{
    struct Case
    {
        const char* name;
        bool server;
        std::vector<std::string> entries;
        std::vector<std::pair<QString, int>> items;
    };
    const Case cases[] = {
        {"encoder, main_and_sub before the third stream",
         false,
         {"0-mainstream", "1-substream", "3-stream3", "2-main_and_sub"},
         {{"Main Stream", 0}, {"Sub Stream", 1}, {"Main_Sub Stream", 2}}},
        {"encoder, third and fourth stream",
         false,
         {"3-stream3", "4-stream4"},
         {{"Main Stream", 0}, {"Sub Stream", 1}, {"Third Stream", 3}}},
        {"encoder, fifth stream only",
         false,
         {"5-stream5"},
         {{"Main Stream", 0}, {"Sub Stream", 1}, {"Fifth Stream", 5}}},
        {"encoder, empty list", false, {}, {{"Main Stream", 0}, {"Sub Stream", 1}}},
        {"encoder, entry with a trailing blank", false, {"2-main_and_sub "}, {{"Main Stream", 0}, {"Sub Stream", 1}}},
        {"server, order of the capability ignored",
         true,
         {"1-substream", "0-mainstream"},
         {{"Main Stream", 0}, {"Sub Stream", 1}}},
        {"server, sub stream only", true, {"1-substream"}, {{"Sub Stream", 1}}},
        {"server, third stream gives nothing",
         true,
         {"3-stream3", "4-stream4", "2-main_and_sub"},
         {{"Main_Sub Stream", 2}}},
        {"server, entry with a trailing blank", true, {"2-main_and_sub ", "0-mainstream"}, {{"Main Stream", 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAdvancedRecordCfg dialog(nullptr, c.server);
        Cravel::ChannelInputAbility ability;
        ability.bValid = true;
        ability.stStreamType.bExist = !c.entries.empty();
        ability.stStreamType.vecOptions = c.entries;
        if (c.server)
        {
            dialog.SetChannelInputAbilityCVR(ability);
            EXPECT_FALSE(Shown(dialog, kPreRow));
            EXPECT_FALSE(Shown(dialog, kPostRow));
        }
        else
        {
            dialog.SetChannelInputAbility(ability);
        }
        const QComboBox* box = Child<QComboBox>(dialog, kStreamRow.input);
        ASSERT_NE(box, nullptr);
        std::vector<std::pair<QString, int>> items;
        for (int i = 0; i < box->count(); ++i)
        {
            items.emplace_back(box->itemText(i), box->itemData(i).toInt());
        }
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(AdvancedRecordCfgTest, AServerRecordOnItsOnlyStreamShowsItSelected)
{
    CAdvancedRecordCfg dialog(nullptr, true);
    Cravel::ChannelInputAbility ability;
    ability.bValid = true;
    ability.stStreamType.bExist = true;
    ability.stStreamType.vecOptions = {"1-substream"};
    dialog.SetChannelInputAbilityCVR(ability);
    dialog.m_nStreamType = 1;
    dialog.ShowAdvancedInfo({false, false, true});
    EXPECT_EQ(Current(dialog, kStreamRow), "Sub Stream");
    Confirm(dialog);
    EXPECT_EQ(dialog.m_nStreamType, 1);
}
} // namespace
} // namespace Tessel::test
