#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/RankButton.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using Items = std::vector<std::pair<QString, int>>;

Cravel::JpegCapturePart ListPart(std::vector<int> codes)
{
    Cravel::JpegCapturePart part;
    part.bSupport = true;
    part.vecResolution = {{"CIF", 0}, {"4CIF", 2}};
    part.bIntervalListPresent = true;
    part.vecIntervalList = std::move(codes);
    return part;
}

Cravel::JpegCapturePart RangePart(int min, int max, const char* unit)
{
    Cravel::JpegCapturePart part = ListPart({});
    part.bIntervalListPresent = false;
    part.iIntervalMin = min;
    part.iIntervalMax = max;
    part.strIntervalUnit = unit;
    return part;
}

Cravel::JpegCaptureAbility Ability(const Cravel::JpegCapturePart& continuous, const Cravel::JpegCapturePart& event)
{
    Cravel::JpegCaptureAbility ability;
    ability.bValid = true;
    ability.stContinuous = continuous;
    static_cast<Cravel::JpegCapturePart&>(ability.stEvent) = event;
    return ability;
}

class AdvancedSnapshotCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkitSim::Reset();
        DaxoSim::Reset();
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        DaxoSim::Reset();
    }

    template <typename T> static T* Child(const QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static Items ItemsOf(const QWidget& dialog, const char* name)
    {
        Items items;
        const QComboBox* box = Child<QComboBox>(dialog, name);
        for (int i = 0; box != nullptr && i < box->count(); ++i)
        {
            items.emplace_back(box->itemText(i), box->itemData(i).toInt());
        }
        return items;
    }
    static bool Hidden(const QWidget& dialog, const char* name) { return Child<QWidget>(dialog, name)->isHidden(); }
    static bool Enabled(const QWidget& dialog, const char* name) { return Child<QWidget>(dialog, name)->isEnabled(); }

    // Shows the record with the capability, confirms and answers whether the dialog was accepted.
    static bool Confirm(CAdvancedSnapshotCfg& dialog)
    {
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        return dialog.exec() == 1;
    }
    // Confirms and gives the record the dialog hands back; nothing when it stays open.
    static std::optional<CaptureAdvanceParam> Confirmed(CAdvancedSnapshotCfg& dialog)
    {
        if (!Confirm(dialog))
        {
            return std::nullopt;
        }
        CaptureAdvanceParam out;
        dialog.GetSnapshotParam(out);
        return out;
    }
};

TEST_F(AdvancedSnapshotCfgTest, TheDialogAndItsFormCarryTheirNamesTextsAndTabOrder)
{
    CAdvancedSnapshotCfg dialog;
    EXPECT_EQ(dialog.GetTitle(), "Advanced Settings");
    EXPECT_EQ(dialog.size(), QSize(380, 450));
    // The form is built on the base dialog's set-up area, which keeps its own name.
    const QLayout* outer = dialog.findChild<QLayout*>("gridLayout_3");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->parentWidget()->windowTitle(), "AdvancedSnapshotCfg");
    const std::pair<const char*, const char*> texts[] = {{"m_pCheckBoxContinuous", "Continuous"},
                                                         {"m_plabelContinuous", "Continuous:"},
                                                         {"label", "Resolution:"},
                                                         {"label_2", "Quality:"},
                                                         {"m_plabel_Interval_Combo", "Interval:"},
                                                         {"m_plabel_Interval_Editline", "Interval:"},
                                                         {"m_pCheckBoxEvent", "Event"},
                                                         {"m_plabelEvent", "Event:"},
                                                         {"label_4", "Resolution:"},
                                                         {"label_5", "Quality:"},
                                                         {"m_plabel_EventInterval_Combo", "Interval:"},
                                                         {"m_plabel_EventInterval_Lineedit", "Interval:"},
                                                         {"m_plabelCount", "Count:"}};
    for (const auto& [name, text] : texts)
    {
        const QWidget* widget = Child<QWidget>(dialog, name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->property("text").toString(), text) << name;
    }
    const QStringList order{"m_pCheckBoxContinuous",
                            "m_pTimeResolutionCmb",
                            "m_pTimeQualityRank",
                            "m_pTimeIntervalCmb",
                            "m_plineEditInterval_Continuous",
                            "m_pCheckBoxEvent",
                            "m_pEventResolutionCmb",
                            "m_pEventQualityRank",
                            "m_pEventIntervalCmb",
                            "m_plineEditInterval_Event",
                            "m_plineEditCount"};
    QStringList chain;
    QWidget* start = Child<QWidget>(dialog, "m_pCheckBoxContinuous");
    for (QWidget* widget = start; chain.size() < order.size(); widget = widget->nextInFocusChain())
    {
        if (order.contains(widget->objectName()))
        {
            chain << widget->objectName();
        }
        if (widget->nextInFocusChain() == start)
        {
            break;
        }
    }
    EXPECT_EQ(chain, order);
}

TEST_F(AdvancedSnapshotCfgTest, IntervalCodesReadAsNumberAndUnit)
{
    CAdvancedSnapshotCfg dialog;
    const std::pair<int, QString> cases[] = {{1, "1s"},     {5, "5s"},      {6, "10 min"}, {7, "30 min"}, {8, "1hour"},
                                             {9, "12hour"}, {10, "24hour"}, {0, "0"},      {11, "11"},    {-3, "-3"}};
    for (const auto& [code, text] : cases)
    {
        QString unit;
        const int number = dialog.ConvertSDKValueToTime(code, unit);
        EXPECT_EQ(QString::number(number) + unit, text) << code;
    }

    dialog.m_jpegCaptureAbility = Ability(ListPart({1, 2, 6, 9}), ListPart({}));
    dialog.SetSnapshotParam(-1, 1, {}, true, true);
    EXPECT_EQ(ItemsOf(dialog, "m_pTimeIntervalCmb"), (Items{{"1s", 1}, {"2s", 2}, {"10 min", 6}, {"12hour", 9}}));
    EXPECT_TRUE(Hidden(dialog, "m_pCheckBoxContinuous"));
    EXPECT_FALSE(Hidden(dialog, "m_plabelContinuous"));
    EXPECT_TRUE(Hidden(dialog, "m_plineEditInterval_Continuous"));
}

TEST_F(AdvancedSnapshotCfgTest, AListHoldingZeroHeadsItsSectionWithACheckBoxThatFollowsTheRecord)
{
    for (int interval : {0, 2})
    {
        SCOPED_TRACE(interval);
        CAdvancedSnapshotCfg dialog;
        dialog.m_jpegCaptureAbility = Ability(ListPart({0, 1, 2}), ListPart({1}));
        CaptureAdvanceParam param;
        param.iTimeInterval = interval;
        param.iEventInterval = 1;
        dialog.SetSnapshotParam(-1, 1, param, true, true);
        EXPECT_FALSE(Hidden(dialog, "m_pCheckBoxContinuous"));
        EXPECT_TRUE(Hidden(dialog, "m_plabelContinuous"));
        EXPECT_TRUE(Hidden(dialog, "m_pCheckBoxEvent"));
        EXPECT_EQ(ItemsOf(dialog, "m_pTimeIntervalCmb").front(), (std::pair<QString, int>{"0", 0}));
        auto* box = Child<QCheckBox>(dialog, "m_pCheckBoxContinuous");
        EXPECT_EQ(box->isChecked(), interval != 0);
        EXPECT_EQ(Enabled(dialog, "m_pTimeIntervalCmb"), interval != 0);
        box->setChecked(true);
        EXPECT_TRUE(Enabled(dialog, "m_pTimeIntervalCmb"));
        EXPECT_TRUE(Enabled(dialog, "m_pTimeQualityRank"));
        box->setChecked(false);
        EXPECT_FALSE(Enabled(dialog, "m_pTimeResolutionCmb"));
        // Unchecked stores 0, whatever the list holds.
        Child<QComboBox>(dialog, "m_pTimeIntervalCmb")->setCurrentIndex(2);
        ASSERT_TRUE(Confirm(dialog));
        CaptureAdvanceParam out;
        dialog.GetSnapshotParam(out);
        EXPECT_EQ(out.iTimeInterval, 0);
    }
}

TEST_F(AdvancedSnapshotCfgTest, RangeModeTakesATypedIntervalAndRefusesOneOutOfRange)
{
    CAdvancedSnapshotCfg dialog;
    Cravel::JpegCaptureAbility ability = Ability(ListPart({1, 2}), RangePart(100, 5000, "ms"));
    dialog.m_jpegCaptureAbility = ability;
    CaptureAdvanceParam param;
    param.iTimeInterval = 1;
    param.iEventInterval = 300;
    dialog.SetSnapshotParam(-1, 1, param, true, true);
    auto* edit = Child<QLineEdit>(dialog, "m_plineEditInterval_Event");
    EXPECT_FALSE(edit->isHidden());
    EXPECT_FALSE(Hidden(dialog, "m_plabel_EventInterval_Lineedit"));
    EXPECT_TRUE(Hidden(dialog, "m_pEventIntervalCmb"));
    EXPECT_TRUE(Hidden(dialog, "m_plabel_EventInterval_Combo"));
    EXPECT_EQ(Child<QLabel>(dialog, "m_plabel_Event_ms")->text(), "ms");
    EXPECT_EQ(edit->toolTip(), "Interval ranges from 100 to 5000.");
    EXPECT_EQ(edit->text(), "300");
    EXPECT_TRUE(Hidden(dialog, "m_plineEditInterval_Continuous"));

    QString typed = "50";
    int pos = 2;
    ASSERT_NE(edit->validator(), nullptr);
    EXPECT_NE(edit->validator()->validate(typed, pos), QValidator::Invalid) << "accepted while typing";
    edit->setText(typed);
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    EXPECT_EQ(dialog.exec(), 0) << "the dialog stays open until the queue runs dry";
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "Interval ranges from 100 to 5000.");

    edit->setText("5000");
    ASSERT_TRUE(Confirm(dialog));
    CaptureAdvanceParam out;
    dialog.GetSnapshotParam(out);
    EXPECT_EQ(out.iEventInterval, 5000);
    EXPECT_EQ(out.iTimeInterval, 1);
}

TEST_F(AdvancedSnapshotCfgTest, QualityCodesAndRanksMapBothWays)
{
    const std::pair<int, int> toRank[] = {{0, 3}, {1, 2}, {2, 1}, {7, 3}, {-1, 3}};
    for (const auto& [quality, rank] : toRank)
    {
        EXPECT_EQ(CAdvancedSnapshotCfg::SdkQualityToRankValue(quality), rank) << quality;
        CAdvancedSnapshotCfg dialog;
        CaptureAdvanceParam param;
        param.iTimeQuality = quality;
        param.iEventQuality = quality;
        dialog.SetSnapshotParam(-1, 1, param, true, true);
        EXPECT_EQ(Child<OxelGUIToolkit::CRankButton>(dialog, "m_pTimeQualityRank")->GetRank(), rank);
        EXPECT_EQ(Child<OxelGUIToolkit::CRankButton>(dialog, "m_pEventQualityRank")->GetRank(), rank);
    }
    const std::pair<int, int> toQuality[] = {{3, 0}, {2, 1}, {1, 2}, {0, 0}, {4, 0}};
    for (const auto& [rank, quality] : toQuality)
    {
        EXPECT_EQ(CAdvancedSnapshotCfg::RankValueToSdkQuality(rank), quality) << rank;
    }
}

TEST_F(AdvancedSnapshotCfgTest, WithoutCapabilityOrDeviceAnswerTheResolutionsAreTheThreeFixedOnes)
{
    CAdvancedSnapshotCfg dialog;
    CaptureAdvanceParam param;
    param.iTimeResolution = 2;
    param.iEventResolution = 2;
    param.iEventCount = 4;
    dialog.SetSnapshotParam(-1, 1, param, true, true);
    const Items fixed{{"QCIF", 1}, {"CIF", 0}, {"4CIF", 2}};
    EXPECT_EQ(ItemsOf(dialog, "m_pTimeResolutionCmb"), fixed);
    EXPECT_EQ(ItemsOf(dialog, "m_pEventResolutionCmb"), fixed);
    EXPECT_EQ(Child<QComboBox>(dialog, "m_pTimeResolutionCmb")->currentText(), "4CIF");
    EXPECT_TRUE(Hidden(dialog, "m_plineEditCount"));
    EXPECT_TRUE(Hidden(dialog, "m_plabelCount"));
    EXPECT_FALSE(Hidden(dialog, "m_pTimeIntervalCmb"));
    // Empty interval lists and a hidden count keep the record's values.
    ASSERT_TRUE(Confirm(dialog));
    CaptureAdvanceParam out;
    dialog.GetSnapshotParam(out);
    EXPECT_EQ(out, param);
}

// The device's own answer, read within the answer's room whatever its counts say.
TEST_F(AdvancedSnapshotCfgTest, TheDevicesResolutionsAreReadFromItsKindOneEntriesWithinBounds)
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::FixedCamera;
    device.address = "10.20.0.9";
    device.port = 8000;
    device.userName = "operator";
    device.password = "demo-secret";
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    const int login = DAXO_Login_V30("10.20.0.9", 8000, "operator", "demo-secret", &info);
    ASSERT_GE(login, 0);

    std::vector<unsigned char> bytes(sizeof(DAXO_JPEG_CAP_ABILITY), 0);
    auto* answer = reinterpret_cast<DAXO_JPEG_CAP_ABILITY*>(bytes.data());
    answer->iEntryCount = 40;
    answer->struEntries[0].iKind = 2;
    answer->struEntries[0].iItemCount = 1;
    std::strcpy(answer->struEntries[0].struItems[0].szName, "JPEG");
    answer->struEntries[1].iKind = 1;
    answer->struEntries[1].iItemCount = 2;
    answer->struEntries[1].struItems[0].iIndex = 27;
    std::memcpy(answer->struEntries[1].struItems[0].szName, "1080P\xB8\xDF\xC7\xE5", 9);
    answer->struEntries[1].struItems[1].iIndex = 5;
    std::memset(answer->struEntries[1].struItems[1].szName, 'A', 32);
    answer->struEntries[1].struItems[1].byRes[0] = 'Z'; // past the name's 32 bytes
    answer->struEntries[2].iKind = 1;
    answer->struEntries[2].iItemCount = -4;
    answer->struEntries[11].iKind = 1;
    answer->struEntries[11].iItemCount = 1000;
    for (int i = 0; i < DAXO_ABILITY_MAX_ITEMS; ++i)
    {
        answer->struEntries[11].struItems[i].iIndex = 100 + i;
    }
    DaxoSim::SetAbilityAnswer(DAXO_DEVICE_JPEG_CAP_ABILITY, bytes);

    CAdvancedSnapshotCfg dialog;
    dialog.SetSnapshotParam(login, 1, {}, true, true);
    const Items items = ItemsOf(dialog, "m_pEventResolutionCmb");
    ASSERT_EQ(items.size(), 2u + DAXO_ABILITY_MAX_ITEMS);
    EXPECT_EQ(items[0], (std::pair<QString, int>{QString::fromUtf8("1080P高清"), 27}));
    EXPECT_EQ(items[1], (std::pair<QString, int>{QString(32, 'A'), 5}));
    EXPECT_EQ(items[2], (std::pair<QString, int>{QString(), 100}));
    EXPECT_EQ(items.back().second, 100 + DAXO_ABILITY_MAX_ITEMS - 1);
    EXPECT_EQ(ItemsOf(dialog, "m_pTimeResolutionCmb"), items);
    DAXO_Logout_V30(login);
}

TEST_F(AdvancedSnapshotCfgTest, ConfirmingUnchangedReturnsTheRecordGiven)
{
    Cravel::JpegCapturePart countedEvent = RangePart(100, 5000, "ms");
    struct Case
    {
        const char* name;
        Cravel::JpegCaptureAbility ability;
        bool showResolution;
        CaptureAdvanceParam param;
    };
    Cravel::JpegCaptureAbility counted = Ability(ListPart({0, 1, 2}), countedEvent);
    counted.stEvent.bCountSupport = true;
    counted.stEvent.iCountMin = 1;
    counted.stEvent.iCountMax = 9;
    const Case cases[] = {
        {"lists with a check box, interval on",
         Ability(ListPart({0, 1, 2}), ListPart({0, 3})),
         true,
         {2, 1, 2, 0, 2, 3, 5}},
        {"lists with a check box, interval off",
         Ability(ListPart({0, 1, 2}), ListPart({0, 3})),
         true,
         {0, 0, 0, 2, 0, 0, 0}},
        {"a record interval no list item carries",
         Ability(ListPart({1, 2}), ListPart({1})),
         true,
         {2, 2, 42, 0, 1, 9, 0}},
        {"a range and a shown count", counted, true, {0, 2, 1, 2, 1, 4500, 7}},
        {"resolutions not choosable", Ability(ListPart({1}), ListPart({1})), false, {77, 0, 1, 88, 0, 1, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAdvancedSnapshotCfg dialog;
        dialog.m_jpegCaptureAbility = c.ability;
        dialog.SetSnapshotParam(-1, 1, c.param, true, c.showResolution);
        if (!c.showResolution)
        {
            for (const char* name : {"m_pTimeResolutionCmb", "label", "m_pEventResolutionCmb", "label_4"})
            {
                EXPECT_TRUE(Hidden(dialog, name)) << name;
            }
        }
        ASSERT_TRUE(Confirm(dialog));
        CaptureAdvanceParam out;
        dialog.GetSnapshotParam(out);
        EXPECT_EQ(out, c.param);
    }
}

TEST_F(AdvancedSnapshotCfgTest, AShownCountOutOfRangeKeepsTheDialogOpen)
{
    CAdvancedSnapshotCfg dialog;
    Cravel::JpegCaptureAbility ability = Ability(ListPart({1}), ListPart({1}));
    ability.stEvent.bCountSupport = true;
    ability.stEvent.iCountMin = 1;
    ability.stEvent.iCountMax = 9;
    dialog.m_jpegCaptureAbility = ability;
    CaptureAdvanceParam param;
    param.iEventCount = 0;
    dialog.SetSnapshotParam(-1, 1, param, true, true);
    EXPECT_EQ(Child<QLineEdit>(dialog, "m_plineEditCount")->toolTip(), "Count ranges from 1 to 9.");
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    EXPECT_EQ(dialog.exec(), 0);
    const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "Count ranges from 1 to 9.");
}

TEST_F(AdvancedSnapshotCfgTest, ARangeSectionFollowsItsCheckBoxAndAnOutOfRangeValueIsShownBesideItsField)
{
    Cravel::JpegCapturePart withSwitch = RangePart(100, 5000, "ms");
    withSwitch.vecIntervalList = {0};
    for (const bool on : {false, true})
    {
        SCOPED_TRACE(on);
        CAdvancedSnapshotCfg dialog;
        dialog.m_jpegCaptureAbility = Ability(withSwitch, ListPart({1}));
        CaptureAdvanceParam param;
        param.iTimeInterval = on ? 200 : 0;
        param.iEventInterval = 1;
        dialog.SetSnapshotParam(-1, 1, param, true, true);
        auto* box = Child<QCheckBox>(dialog, "m_pCheckBoxContinuous");
        EXPECT_FALSE(box->isHidden());
        EXPECT_EQ(box->isChecked(), on);
        for (const char* name : {"m_pTimeResolutionCmb", "m_pTimeQualityRank", "m_plineEditInterval_Continuous"})
        {
            EXPECT_EQ(Enabled(dialog, name), on) << name;
        }
        box->setChecked(true);
        EXPECT_TRUE(Enabled(dialog, "m_plineEditInterval_Continuous"));
        auto* edit = Child<QLineEdit>(dialog, "m_plineEditInterval_Continuous");
        edit->setText("50");
        OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
        EXPECT_EQ(dialog.exec(), 0);
        const auto tips = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip);
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].text, "Interval ranges from 100 to 5000.");
        EXPECT_EQ(tips[0].place, edit->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(dialog.focusWidget(), edit);
        OxelGUIToolkitSim::Reset();
        // Unticked, the section stores 0 whatever the line edit holds.
        box->setChecked(false);
        const auto out = Confirmed(dialog);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->iTimeInterval, 0);
    }
}

// Without a check box nothing could enable a section that a record's interval of 0 disabled, and its empty
// interval would never pass: the operator types one within the range instead.
TEST_F(AdvancedSnapshotCfgTest, ARangeSectionWithoutACheckBoxStaysEditableForARecordIntervalOfZero)
{
    Cravel::JpegCaptureAbility ability = Ability(ListPart({1}), RangePart(100, 5000, "ms"));
    ability.stEvent.bCountSupport = true;
    ability.stEvent.iCountMin = 1;
    ability.stEvent.iCountMax = 9;
    CAdvancedSnapshotCfg dialog;
    dialog.m_jpegCaptureAbility = ability;
    CaptureAdvanceParam param;
    param.iTimeInterval = 1;
    param.iEventInterval = 0;
    param.iEventCount = 3;
    dialog.SetSnapshotParam(-1, 1, param, true, true);
    EXPECT_TRUE(Hidden(dialog, "m_pCheckBoxEvent"));
    for (const char* name : {"m_pEventResolutionCmb", "m_pEventQualityRank", "m_plineEditInterval_Event",
                             "m_plineEditCount"})
    {
        EXPECT_TRUE(Enabled(dialog, name)) << name;
    }
    Child<QLineEdit>(dialog, "m_plineEditInterval_Event")->setText("400");
    const auto out = Confirmed(dialog);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->iEventInterval, 400);
    EXPECT_EQ(out->iEventCount, 3);
}

TEST_F(AdvancedSnapshotCfgTest, ContinuousCaptureThatIsNotConfigurableIsShownDisabledInListMode)
{
    CAdvancedSnapshotCfg dialog;
    dialog.m_jpegCaptureAbility = Ability(ListPart({1, 2}), ListPart({1}));
    CaptureAdvanceParam param;
    param.iTimeInterval = 2;
    param.iTimeResolution = 2;
    param.iEventInterval = 1;
    dialog.SetSnapshotParam(-1, 1, param, false, true);
    for (const char* name : {"m_pTimeResolutionCmb", "m_pTimeQualityRank", "m_pTimeIntervalCmb"})
    {
        EXPECT_FALSE(Enabled(dialog, name)) << name;
    }
    for (const char* name : {"m_pEventResolutionCmb", "m_pEventQualityRank", "m_pEventIntervalCmb"})
    {
        EXPECT_TRUE(Enabled(dialog, name)) << name;
    }
    EXPECT_EQ(Confirmed(dialog), param);
}
} // namespace
} // namespace Tessel::test
