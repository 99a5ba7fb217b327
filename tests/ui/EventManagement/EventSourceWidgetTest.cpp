#include "ui/EventManagement/EventSourceWidget.h"
#include "ui/EventManagement/SelectCardComboBox.h"

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"

#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/RadioButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Kind = OxelGUIToolkitSim::Kind;

const std::map<int, QString> kDeviceEvents{{0, "Tamper"}, {2, "Net Broken"}};
const std::map<int, QString> kAlarmInputEvents{{0, "Zone Short"}, {4, "Case Open"}, {5, "Case Close"}, {6, "Other"}};
const std::map<int, QString> kDoorEvents{{23, "Door Bell Ring Alarm"}, {1, "Door Open"}};
const std::map<int, QString> kCardReaderEvents{{3, "Reader Tamper"}};

class EventSourceWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        OxelGUIToolkitSim::Reset();
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        m_pSource = std::make_unique<ACC::CEventSourceWidget>(&m_window);
        m_pSource->SetSubDevName({{1, "Reader 1"}, {2, "Reader 2"}, {7, "Reader 7"}},
                                 {{1, "Zone 1"}, {2, "Zone 2"}}, {{1, "Case Input 1"}}, {{1, "Door 1"}, {2, "Door 2"}});
        m_pSource->SetLinkageAbility(kDeviceEvents, kAlarmInputEvents, kDoorEvents, kCardReaderEvents);
        m_window.resize(600, 300);
        m_window.show();
    }
    void TearDown() override
    {
        m_pSource.reset();
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        OxelGUIToolkitSim::Reset();
    }

    template <typename T> T* Get(const char* name) const
    {
        T* widget = m_pSource->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox* Combo(const char* name) const { return Get<QComboBox>(name); }

    // The newest tool tip text and the control it was shown at (by its top left corner).
    std::pair<QString, QString> LastTip() const
    {
        const auto tips = OxelGUIToolkitSim::ShownItems(Kind::ToolTip);
        if (tips.empty())
        {
            return {};
        }
        for (const char* name : {"m_pCardNoEdit", "m_pSourceComboBox", "m_pEventLinkTmpCbx", "m_pMacEdit",
                                 "m_pHostListComboBox"})
        {
            QWidget* control = m_pSource->findChild<QWidget*>(name);
            if (control->mapToGlobal(QPoint(0, 0)) == tips.back().place && tips.back().widget == m_pSource.get())
            {
                return {tips.back().text, name};
            }
        }
        return {tips.back().text, "?"};
    }

    void Choose(int mode)
    {
        const char* radios[] = {"m_pEventRadio", "m_pCardNoRadio", "m_pMacRadio"};
        Get<QRadioButton>(radios[mode])->click();
    }

    QWidget m_window;
    tessel::test::CFakeNorvDeviceManager m_norv{"norv"};
    std::unique_ptr<ACC::CEventSourceWidget> m_pSource;
};

TEST_F(EventSourceWidgetTest, EachCheckStopsAtItsFirstFailureWithItsTextAtTheControl)
{
    struct Case
    {
        const char* name;
        std::function<void()> fill;
        QString tip;
        QString control;
    };
    const Case cases[] = {
        {"blank card", [&]() { Choose(1); m_pSource->GetCardNoEdit()->setText("   "); }, "Card No. cannot be empty.",
         "m_pCardNoEdit"},
        {"no reader", [&]() { Choose(1); m_pSource->GetCardNoEdit()->setText("10086"); Combo("m_pSourceComboBox")->setCurrentIndex(-1); },
         "Please select one card reader.", "m_pSourceComboBox"},
        {"no door", [&]() { Choose(0); Combo("m_pEventMainTypeComboBox")->setCurrentIndex(2); Combo("m_pEventLinkTmpCbx")->setCurrentIndex(-1); },
         "Please choose an access control point.", "m_pEventLinkTmpCbx"},
        {"no reader object", [&]() { Choose(0); Combo("m_pEventMainTypeComboBox")->setCurrentIndex(3); Combo("m_pEventLinkTmpCbx")->setCurrentIndex(-1); },
         "Please select one card reader.", "m_pEventLinkTmpCbx"},
        {"no zone", [&]() { Choose(0); Combo("m_pEventMainTypeComboBox")->setCurrentIndex(1); Combo("m_pEventLinkTmpCbx")->setCurrentIndex(-1); },
         "Please select one alarm input.", "m_pEventLinkTmpCbx"},
        {"empty mac", [&]() { Choose(2); Get<QLineEdit>("m_pMacEdit")->setText("  "); }, "Mac address cannot be empty.",
         "m_pMacEdit"},
        {"dashes", [&]() { Choose(2); Get<QLineEdit>("m_pMacEdit")->setText("00-1A-2B-33-44-55"); },
         "Mac address cannot be match format 00:00:00:00:00:00.", "m_pMacEdit"},
        {"five pairs", [&]() { Choose(2); Get<QLineEdit>("m_pMacEdit")->setText("00:1A:2B:33:44"); },
         "Mac address cannot be match format 00:00:00:00:00:00.", "m_pMacEdit"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OxelGUIToolkitSim::Reset();
        c.fill();
        ACC::EventCardLinkStruct link;
        link.iLinkNo = 9;
        EXPECT_FALSE(m_pSource->GetEventSourceInfo(link));
        EXPECT_EQ(link.iMode, -1);
        EXPECT_EQ(LastTip(), std::make_pair(c.tip, c.control));
        EXPECT_EQ(OxelGUIToolkitSim::ShownItems(Kind::ToolTip).size(), 1u);
    }
}

TEST_F(EventSourceWidgetTest, AcceptedSourcesAreStoredTrimmedWithTheirObject)
{
    ACC::EventCardLinkStruct link;
    link.strDoorsOpen = "1,3";
    Choose(2);
    Get<QLineEdit>("m_pMacEdit")->setText(" 00:1a:2B:33:44:55 ");
    ASSERT_TRUE(m_pSource->GetEventSourceInfo(link));
    EXPECT_EQ(link.iMode, 2);
    EXPECT_EQ(link.strMac, "00:1a:2B:33:44:55");
    EXPECT_EQ(link.iEventSourceID, 0);
    EXPECT_EQ(link.strDoorsOpen, "1,3");

    Choose(1);
    m_pSource->GetCardNoEdit()->setText("  10086 ");
    Combo("m_pSourceComboBox")->setCurrentIndex(2);
    ASSERT_TRUE(m_pSource->GetEventSourceInfo(link));
    EXPECT_EQ(link.iMode, 1);
    EXPECT_EQ(link.strCardNo, "10086");
    EXPECT_EQ(link.iEventSourceID, 7);
    EXPECT_EQ(link.iMainType, 0);
    EXPECT_EQ(link.iSubType, 0);
    EXPECT_EQ(link.iEventCode, 0);
    EXPECT_EQ(link.strMac, "");

    Choose(0);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(0);
    Combo("m_pEventSubTypeComboBox")->setCurrentIndex(1);
    ASSERT_TRUE(m_pSource->GetEventSourceInfo(link));
    EXPECT_EQ(link.iMode, 0);
    EXPECT_EQ(link.iSubType, 2);
    EXPECT_EQ(link.iEventSourceID, 0);
    EXPECT_EQ(link.iEventCode, ACC::AlarmTypeEnumsStruct::GetEventCodeByMainSubType(0, 2));

    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(2);
    Combo("m_pEventLinkTmpCbx")->setCurrentIndex(1);
    ASSERT_TRUE(m_pSource->GetEventSourceInfo(link));
    EXPECT_EQ(link.iMainType, 2);
    EXPECT_EQ(link.iEventSourceID, 2);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(Kind::ToolTip).empty());
}

TEST_F(EventSourceWidgetTest, AlarmInputSubTypesFourAndFiveListTheCaseInputs)
{
    Choose(0);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(1);
    auto* label = Get<QLabel>("m_pEventLinkTmpLabel");
    QComboBox* objects = Combo("m_pEventLinkTmpCbx");
    const struct
    {
        int row;
        const char* label;
        const char* first;
    } rows[] = {{0, "Zone:", "Zone 1"}, {1, "Alarm Input:", "Case Input 1"}, {2, "Alarm Input:", "Case Input 1"},
                {3, "Zone:", "Zone 1"}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        Combo("m_pEventSubTypeComboBox")->setCurrentIndex(r.row);
        EXPECT_EQ(label->text(), r.label);
        EXPECT_EQ(objects->itemText(0), r.first);
    }

    // Back to the event source from another kind: the object row still follows the sub type shown, and the
    // object it yields is of that list.
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        Combo("m_pEventSubTypeComboBox")->setCurrentIndex(r.row);
        Choose(1);
        Choose(0);
        EXPECT_EQ(label->text(), r.label);
        EXPECT_EQ(objects->itemText(0), r.first);
        objects->setCurrentIndex(0);
        ACC::EventCardLinkStruct link;
        ASSERT_TRUE(m_pSource->GetEventSourceInfo(link));
        EXPECT_EQ(link.iSubType, Combo("m_pEventSubTypeComboBox")->currentData(1860).toInt());
    }
}

TEST_F(EventSourceWidgetTest, ShowingARuleSelectsItsObjectByNumberOrByRow)
{
    const struct
    {
        const char* name;
        int mode, mainType, subType, source;
        const char* combo;
        int row;
    } cases[] = {
        {"door by number", 0, 2, 23, 2, "m_pEventLinkTmpCbx", 1},
        {"reader by number", 0, 3, 3, 7, "m_pEventLinkTmpCbx", 2},
        {"no number matches: row source - 1", 0, 3, 3, 2, "m_pEventLinkTmpCbx", 1},
        {"no such row", 0, 2, 23, 5, "m_pEventLinkTmpCbx", -1},
        {"case input", 0, 1, 4, 1, "m_pEventLinkTmpCbx", 0},
        {"card rule by row", 1, 0, 0, 3, "m_pSourceComboBox", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ACC::EventCardLinkStruct link;
        link.iMode = c.mode;
        link.iMainType = c.mainType;
        link.iSubType = c.subType;
        link.iEventSourceID = c.source;
        link.strCardNo = "10086";
        m_pSource->SetInitLink(link);
        EXPECT_EQ(Combo(c.combo)->currentIndex(), c.row);
        if (c.mode == 0)
        {
            EXPECT_TRUE(Get<QRadioButton>("m_pEventRadio")->isChecked());
            EXPECT_EQ(Combo("m_pEventMainTypeComboBox")->currentIndex(), c.mainType);
            EXPECT_EQ(Combo("m_pEventSubTypeComboBox")->currentData(1860).toInt(), c.subType);
        }
        else
        {
            EXPECT_TRUE(Get<QRadioButton>("m_pCardNoRadio")->isChecked());
            EXPECT_EQ(m_pSource->GetCardNoEdit()->text(), "10086");
        }
    }
    ACC::EventCardLinkStruct mac;
    mac.iMode = 2;
    mac.strMac = "00:1A:2B:33:44:55";
    m_pSource->SetInitLink(mac);
    EXPECT_TRUE(Get<QRadioButton>("m_pMacRadio")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("m_pMacEdit")->text(), "00:1A:2B:33:44:55");
    EXPECT_TRUE(m_pSource->GetCardNoEdit()->text().isEmpty());

    ACC::EventCardLinkStruct fresh;
    m_pSource->SetInitLink(fresh);
    EXPECT_TRUE(Get<QRadioButton>("m_pEventRadio")->isChecked());
    EXPECT_EQ(Combo("m_pEventMainTypeComboBox")->currentIndex(), 0);
    EXPECT_EQ(Combo("m_pEventSubTypeComboBox")->currentIndex(), 0);
    EXPECT_TRUE(Get<QLineEdit>("m_pMacEdit")->text().isEmpty());
}

TEST_F(EventSourceWidgetTest, TheModeListShowsItsRadiosAndAnEmptyListHidesThemAll)
{
    m_pSource->SetModeAbility({"Event", "MAC"});
    EXPECT_FALSE(Get<QRadioButton>("m_pEventRadio")->isHidden());
    EXPECT_TRUE(Get<QRadioButton>("m_pCardNoRadio")->isHidden());
    EXPECT_FALSE(Get<QRadioButton>("m_pMacRadio")->isHidden());
    m_pSource->SetModeAbility({});
    for (const char* name : {"m_pEventRadio", "m_pCardNoRadio", "m_pMacRadio"})
    {
        EXPECT_TRUE(Get<QRadioButton>(name)->isHidden()) << name;
    }
    m_pSource->SetModifyable(false);
    EXPECT_FALSE(m_pSource->IsEditing());
    EXPECT_FALSE(Combo("m_pEventLinkTmpCbx")->isEnabled());
    m_pSource->SetModifyable(true);
    EXPECT_TRUE(m_pSource->IsEditing());
}

TEST_F(EventSourceWidgetTest, CrossDeviceModeReadsTheChosenHostsListsAndKeywords)
{
    auto host = m_norv.AddDevice("host-1", 5);
    host->stRecord.stACSLink.vecLinkageSource = {"hostAntiDismantle", ";", "NetBroken"};
    host->vecZones = {{3, "Zone 3"}, {3, "Zone 3 again"}, {4, "Zone 4"}};
    host->vecAlarmInputNames = {{1, "Case 1"}};
    host->vecACSDoorNames = {{1, "Front Door"}};
    host->vecACSCardReaderNames = {{1, "Front Reader"}, {2, "Back Reader"}};
    auto semicolons = m_norv.AddDevice("host-2", 6);
    semicolons->stRecord.stACSLink.vecLinkageSource = {";", ";"};
    semicolons->vecACSDoorNames = {{1, "Hidden Door"}};

    OxelGUIToolkit::CStandardItemModel hosts;
    m_pSource->SetClientLinkOn(true);
    EXPECT_TRUE(Get<QRadioButton>("m_pMacRadio")->isHidden());
    EXPECT_FALSE(Combo("m_pHostListComboBox")->isHidden());
    // No host rows: refused at the host combo.
    m_pSource->SetHostListModel(&hosts);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(0);
    TESSEL::CrossDeviceLinkCfgSourceStruct source;
    EXPECT_FALSE(m_pSource->GetEventSourceInfo(source));
    EXPECT_EQ(LastTip(), std::make_pair(QString("Select a host controller."), QString("m_pHostListComboBox")));

    for (const char* guid : {"host-1", "host-2"})
    {
        auto* item = new OxelGUIToolkit::CStandardItem();
        item->setText(guid);
        item->setData(QString(guid), 715);
        hosts.appendRow(item);
    }
    Combo("m_pHostListComboBox")->setCurrentIndex(0);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(0);
    QComboBox* subTypes = Combo("m_pEventSubTypeComboBox");
    ASSERT_EQ(subTypes->count(), 2);
    EXPECT_EQ(subTypes->itemData(1, 1860).toInt(), 2);
    QSignalSpy counts(m_pSource.get(), &ACC::CEventSourceWidget::SignalSubAbilityCount);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(3);
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().first().toInt(), 0);
    Combo("m_pEventMainTypeComboBox")->setCurrentIndex(2);
    EXPECT_EQ(Combo("m_pEventLinkTmpCbx")->itemText(0), "Front Door");

    TESSEL::CrossDeviceLinkCfgSourceStruct shown;
    shown.IdSourceHost = "host-1";
    shown.iProMode = 1;
    shown.CardNo = "10086";
    shown.iEventSourceID = 2;
    m_pSource->SetInitLink(shown);
    EXPECT_EQ(Combo("m_pSourceComboBox")->currentText(), "Back Reader");
    ASSERT_TRUE(m_pSource->GetEventSourceInfo(source));
    EXPECT_EQ(source.IdSourceHost, "host-1");
    EXPECT_EQ(source.iProMode, 1);
    EXPECT_EQ(source.CardNo, "10086");
    EXPECT_EQ(source.iEventSourceID, 2);

    // A host with only ";" sources leaves every list empty.
    Combo("m_pHostListComboBox")->setCurrentIndex(1);
    EXPECT_EQ(Combo("m_pSourceComboBox")->count(), 0);
    Choose(0);
    for (int mainType = 0; mainType < 4; ++mainType)
    {
        Combo("m_pEventMainTypeComboBox")->setCurrentIndex(mainType);
        EXPECT_EQ(subTypes->count(), 0) << mainType;
    }
    EXPECT_EQ(Combo("m_pEventLinkTmpCbx")->count(), 0);
    EXPECT_EQ(m_norv.Outstanding(), 0u);
}
} // namespace
