// The cross-device and channel controller linkage pages over the demo site's access-control hosts, offscreen and in
// a real window of their own under a window manager.

#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"
#include "ui/EventManagement/ChanCtrlAlarmOutWidget.h"
#include "ui/EventManagement/ChanCtrlEventConfig.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui/EventManagement/CrossDeviceEventWidget.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "tests/ui/EventManagement/EventFormUi.h"

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItemModel.h>
#include <OxelGUIToolkit/SwitchButton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/IACSDeviceManagerModel.h>
#include <Vistrel/Sim.h>

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
using Kind = OxelGUIToolkitSim::Kind;

// Pixels of the rect that differ from the colour at its corner: text and pictures, not an empty panel.
int DrawnPixels(const QImage& shot, const QRect& rect)
{
    // The sample lies one pixel inside the corner, so a one pixel frame line is not taken for the
    // background. Pixels that NearColour accepts at 24 do not count, so slight shading of an empty
    // panel is not mistaken for text.
    const QColor background = shot.pixelColor(rect.topLeft() + QPoint(1, 1));
    return CountPixels(shot, rect, [&](QColor colour) { return !NearColour(background, 24)(colour); });
}

// Writes a picture only when TESSEL_SCREENSHOT_DIR names a folder, so a plain run leaves no files
// behind. The result of the save is not looked at: a folder that cannot be written does not fail a
// test.
void Keep(const QImage& shot, const char* name)
{
    const QByteArray folder = qgetenv("TESSEL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + QString::fromLatin1(name));
    }
}

// Holds one window with the event form in it and the two linkage pages built over that same form.
// A test calls Open itself, so that a real-window test can skip before anything is started.
class AccessLinkageSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        // The base comes first, then the simulators are reset, so notices recorded while the base
        // was setting up do not count in a test.
        CAlarmSiteTest::SetUp();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        // The pages go first, because they work on the form's widgets and these die with the
        // window. The site behind them is stopped last, by the base, when no page is left to use
        // it.
        m_cross.reset();
        m_chan.reset();
        m_window.reset();
        OxelGUIToolkitSim::Reset();
        CAlarmSiteTest::TearDown();
    }

    void Open()
    {
        // The site has to be running before the pages are built: the tests expect the hosts in the
        // models directly after Open, with no further step.
        StartRoad(kSiteGroups, &m_system);
        ASSERT_NE(m_controller, nullptr);
        m_window = std::make_unique<QWidget>();
        // The window owns the frame as its Qt parent, so the raw pointer is not deleted by hand.
        m_frame = new QFrame(m_window.get());
        // Fills m_form with its widgets on the frame. It must run before the pages are built,
        // since they are handed the form and work on its widgets.
        tessel::test::SetUpEventForm(m_form, m_frame);
        m_window->resize(1200, 760);
        m_frame->resize(1200, 760);
        m_window->show();
        m_cross = std::make_unique<ACC::CCrossDeviceEventWidget>(m_form, m_frame);
        m_chan = std::make_unique<ACC::CChanCtrlEventConfig>(m_form, m_frame);
    }

    // Reads the display text of the top level rows in their order, so a comparison checks the
    // sorting as well as the names.
    QStringList Names(QAbstractItemModel* model) const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            names << model->index(row, 0).data().toString();
        }
        return names;
    }
    // Finds a device by its shown name. Without a match the index is invalid, and a caller that
    // selects it would then select nothing.
    QModelIndex Device(const QString& name) const
    {
        auto* model = m_chan->GetDeviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->index(row, 0).data().toString() == name)
            {
                return model->index(row, 0);
            }
        }
        return QModelIndex();
    }
    // Reads the editor and not the device, so edits that were not saved are part of the result.
    gnt::ChanCtrlEventLinkParameters Shown() const
    {
        gnt::ChanCtrlEventLinkParameters params;
        m_form.m_pWidgetChanCtrlEventLink->GetCfg(params);
        return params;
    }
    // Collects the notices in the order they were shown since the last reset of the simulator.
    // Questions are another kind and do not appear here.
    std::vector<QString> Notices() const
    {
        std::vector<QString> texts;
        for (const auto& shown : OxelGUIToolkitSim::ShownItems(Kind::Notice))
        {
            texts.push_back(shown.text);
        }
        return texts;
    }
    // The source widget's controls are found by object name, and findChild returns null when
    // neither the name nor the type fits. The name in a call must therefore match the one set on
    // the control.
    template <class T = QComboBox> T* Source(const char* name) const
    {
        return m_form.m_pEventSourceWidget->findChild<T*>(name);
    }
    // The door bell of the first host's door 1.
    void ChooseDoorEvent()
    {
        // Goes from the host through the kind of event to the door, from the widest choice to the
        // narrowest. Qt reports a changed index only when it really changes, so a box already on
        // row 0 sends no signal here.
        Source("m_pHostListComboBox")->setCurrentIndex(0);
        Source<QRadioButton>("m_pEventRadio")->click();
        Source("m_pEventMainTypeComboBox")->setCurrentIndex(2);
        Source("m_pEventSubTypeComboBox")->setCurrentIndex(0);
        Source("m_pEventLinkTmpCbx")->setCurrentIndex(0);
    }

    // Declared before m_system, which keeps its address, so it is built earlier and destroyed
    // later.
    CFakeUserConfig m_users{1, "admin", UserRole::SUPER_USER, true};
    CUsersSystemManager m_system{&m_users};
    // Its pointers lead to widgets under m_frame. They are usable from SetUpEventForm until
    // m_window is reset.
    Ui::CEventManagement m_form;
    std::unique_ptr<QWidget> m_window;
    QFrame* m_frame = nullptr;
    std::unique_ptr<ACC::CCrossDeviceEventWidget> m_cross;
    std::unique_ptr<ACC::CChanCtrlEventConfig> m_chan;
};

TEST_F(AccessLinkageSiteTest, TheDemosHostsOfferCrossDeviceRulesAndTheirChannelControllerLinkage)
{
    Open();
    EXPECT_EQ(Names(m_cross->GetHostModel()), QStringList({"ACS Controller 1", "ACS Controller 2"}));
    EXPECT_EQ(m_cross->GetLinkModel()->rowCount(), 0) << "the demo seeds no cross-device rule";

    ASSERT_EQ(m_chan->GetDeviceModel()->rowCount(), 2);
    EXPECT_EQ(m_chan->GetCurrentIndex().data().toString(), "ACS Controller 1");
    const gnt::ChanCtrlEventLinkParameters first = Shown();
    // An assertion, because the next lines read links[1] and need the list to be that long.
    ASSERT_EQ(first.links.size(), 6u);
    EXPECT_EQ(first.links[1].masterAlarmOut, "1,2");
    EXPECT_EQ(first.links[1].slaveAlarmOut, "1");
    // Selecting the other host makes the page read that host's list into the editor, which Shown
    // then returns.
    m_form.m_pDeviceTreeChanCtrl->SetCurrentIndex(Device("ACS Controller 2"));
    ASSERT_EQ(Shown().links.size(), 6u);
    EXPECT_EQ(Shown().links[0].slaveAlarmOut, "1");
    // Both hosts have six links, so the size alone would not notice an editor that still shows the
    // first host's list.
    EXPECT_NE(Shown(), first);
}

// Adds nothing to the fixture. The name of its own lets a test filter pick out the real-window
// tests.
class AccessLinkageScreenshotTest : public AccessLinkageSiteTest
{
};

TEST_F(AccessLinkageScreenshotTest, ANewCrossDeviceRuleIsListedAndTheChannelControllerLinkageIsSaved)
{
    // These tests send mouse clicks to an exposed window and grab the screen. The skip leaves the
    // test before Open, so on other platforms no site is started.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    Open();
    m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetCrossDevice);
    m_form.m_pTabWidget->tabBar()->hide();
    m_window->setWindowTitle(QStringLiteral("Cross Device Link"));
    // Puts the window at the screen's origin, so that the rows examined later lie inside the
    // grabbed picture.
    m_window->move(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeView* list = m_form.m_pDevTreeWidget->GetCurrentTreeView();
    EXPECT_EQ(list->model()->rowCount(), 0);

    QTest::mouseClick(m_form.m_pAddBtn, Qt::LeftButton);
    // The target host box is enabled only while a new rule is being entered, so this tells that
    // the click on Add arrived.
    ASSERT_TRUE(m_form.m_pLinkHostListComboBox->isEnabled());
    ChooseDoorEvent();
    m_form.m_pLinkHostListComboBox->setCurrentIndex(1);
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentText(), "ACS Controller 2");
    auto* outputs = m_form.m_pLinkAlarmOutWidget->findChild<QTreeView*>();
    ASSERT_NE(outputs, nullptr);
    ASSERT_EQ(outputs->model()->rowCount(), 2);
    EXPECT_EQ(outputs->model()->index(0, 0).data().toString(), "Alarm Output 1");
    // The search does not rely on the column that holds the switch. It starts at 1 because column
    // 0 is the output's name, and qobject_cast turns a cell without a widget into null, so the
    // loop passes over it.
    ACC::CAlarmLinkSwitchButton* output1 = nullptr;
    for (int column = 1; column < outputs->model()->columnCount() && output1 == nullptr; ++column)
    {
        output1 = qobject_cast<ACC::CAlarmLinkSwitchButton*>(outputs->indexWidget(outputs->model()->index(0, column)));
    }
    ASSERT_NE(output1, nullptr);
    // The clickable part is a child of the link button, so the click goes to the middle of that
    // child and not of the whole cell.
    auto* toggle = output1->findChild<OxelGUIToolkit::CSwitchButton*>();
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    ASSERT_TRUE(output1->GetOnorOff());
    QTest::mouseClick(m_form.m_pSaveBtn, Qt::LeftButton);

    EXPECT_EQ(Notices(), std::vector<QString>({"Save successful."}));
    ASSERT_EQ(list->model()->rowCount(), 1);
    const QString name = list->model()->index(0, 0).data().toString();
    EXPECT_TRUE(name.startsWith("Event Linkage_")) << name.toStdString();
    // The event's own name stands between the two checked ends and is left open, since its text
    // comes from the event catalogue.
    EXPECT_TRUE(name.endsWith("_ACS Controller 1_Door 1_ACS Controller 2")) << name.toStdString();
    EXPECT_FALSE(m_form.m_pLinkHostListComboBox->isEnabled());
    const QImage saved = GrabScreenWhen(
        [&](const QImage& shot)
        {
            // The row's place is worked out anew for each grab, as the layout may still be
            // settling. visualRect speaks in viewport coordinates and the grab covers the screen,
            // so the corner is mapped to global first.
            const QRect row = list->visualRect(list->model()->index(0, 0));
            return row.isValid() &&
                   DrawnPixels(shot, QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size())) > 40;
        });
    // Taken before the assertion, so a picture of the screen exists even when the wait for the
    // name has failed.
    Keep(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "cross-device-now.png");
    ASSERT_FALSE(saved.isNull()) << "the new rule's name was never drawn";
    Keep(saved, "cross-device-saved.png");
    // The disabled target box is drawn, with the target host's name.
    EXPECT_GT(DrawnPixels(saved, OnScreen(m_form.m_pLinkHostListComboBox)), 20);

    // Closing and opening the page again lists the rule.
    m_cross.reset();
    // The old page was destroyed beforehand. Assigning straight over it would build the new page
    // first, and for a moment two pages would serve the same form.
    m_cross = std::make_unique<ACC::CCrossDeviceEventWidget>(m_form, m_frame);
    ASSERT_EQ(m_cross->GetLinkModel()->rowCount(), 1);
    EXPECT_EQ(m_cross->GetLinkModel()->index(0, 0).data().toString(), name);

    // The channel controller page: a master output of the first event, saved and read again.
    m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetChanCtrl);
    m_window->setWindowTitle(QStringLiteral("Channel Controller Event Link"));
    ASSERT_EQ(m_chan->GetCurrentIndex().data().toString(), "ACS Controller 1");
    auto* rows = m_form.m_pWidgetChanCtrlEventLink->findChild<QTreeView*>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->model()->rowCount(), 6);
    // Column 1 holds the widget for the master outputs. What is set in it for row 0 is compared
    // with links[0].masterAlarmOut at the end.
    auto* master = qobject_cast<ACC::CChanCtrlAlarmOutWidget*>(rows->indexWidget(rows->model()->index(0, 1)));
    ASSERT_NE(master, nullptr);
    const std::string before = master->GetAlarmOutInfo();
    // Chooses a value that differs from the current one whatever was seeded: "1,2" becomes "2",
    // and anything else becomes "1,2".
    master->SetAlarmOutInfo(before == "1,2" ? "2" : "1,2");
    const std::string changed = master->GetAlarmOutInfo();
    ASSERT_NE(changed, before);
    // Drops the notice of the cross-device save, so the next check sees only what this page says.
    OxelGUIToolkitSim::Reset();
    QTest::mouseClick(m_form.m_pSaveBtnChanCtrlEventLink, Qt::LeftButton);
    EXPECT_EQ(Notices(), std::vector<QString>({"Save successful.\n"}));
    const QImage chan = GrabScreenWhen([&](const QImage& shot) { return DrawnPixels(shot, OnScreen(rows)) > 200; });
    ASSERT_FALSE(chan.isNull());
    Keep(chan, "chan-ctrl-saved.png");
    // Leaving the host and coming back makes the page read it again, so the value below comes from
    // the device and not from what the editor still held.
    m_form.m_pDeviceTreeChanCtrl->SetCurrentIndex(Device("ACS Controller 2"));
    m_form.m_pDeviceTreeChanCtrl->SetCurrentIndex(Device("ACS Controller 1"));
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(Kind::Question).empty());
    ASSERT_EQ(Shown().links.size(), 6u);
    EXPECT_EQ(Shown().links[0].masterAlarmOut, changed);
}

TEST_F(AccessLinkageScreenshotTest, ARuleWhoseTargetHostIsGoneShowsNoTargetHost)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    {
        GTEST_SKIP() << "a real-window test";
    }
    Open();
    QAbstractItemModel* hosts = m_cross->GetHostModel();
    ASSERT_EQ(hosts->rowCount(), 2);
    TESSEL::CrossDeviceLinkCfgStruct rule;
    rule.Id = "kept";
    // Role 715 of a host row carries the id by which a rule refers to its host.
    rule.Source.IdSourceHost = hosts->index(0, 0).data(715).toString().toStdString();
    rule.Source.iProMode = 0;
    rule.Source.iMainType = 2;
    rule.Source.iEventSourceID = 1;
    rule.Target.IdTargetHost = hosts->index(1, 0).data(715).toString().toStdString();
    rule.Target.LinkAlarmOut = {1};
    auto* store = Tamber::CSingleton<TESSEL::CCrossDeviceLinkCfgManager>::Instance();
    ASSERT_TRUE(store->AddLink(rule));
    // The same variable is stored a second time: only the id and the two hosts change, while the
    // event and output 1 carry over from the first rule.
    rule.Id = "orphan";
    rule.Source.IdSourceHost = hosts->index(1, 0).data(715).toString().toStdString();
    rule.Target.IdTargetHost = "a-host-deleted-while-the-page-was-closed";
    ASSERT_TRUE(store->AddLink(rule));
    m_cross.reset();
    // The rules went into the store past the open page, so the page is built again to list them.
    m_cross = std::make_unique<ACC::CCrossDeviceEventWidget>(m_form, m_frame);
    m_form.m_pTabWidget->setCurrentWidget(m_form.m_pTabWidgetCrossDevice);
    m_form.m_pTabWidget->tabBar()->hide();
    m_window->setWindowTitle(QStringLiteral("Cross Device Link"));
    m_window->move(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeView* list = m_form.m_pDevTreeWidget->GetCurrentTreeView();
    ASSERT_EQ(list->model()->rowCount(), 2);
    // The order of the rules is not assumed. Role 1858 gives a row's rule id, and with exactly two
    // rows the other one is 1 minus this: an orphan in row 0 puts the kept rule in row 1.
    const int orphanRow = list->model()->index(0, 0).data(1858).value<std::string>() == "orphan" ? 0 : 1;
    const int keptRow = 1 - orphanRow;
    const auto click = [list](int row)
    {
        // visualRect is relative to the viewport, which is also the widget that receives a view's
        // mouse events.
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    };
    click(keptRow);
    ASSERT_EQ(list->currentIndex().row(), keptRow);
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentText(), "ACS Controller 2");

    // The operator clicks the rule whose target is gone: the box names no host, the outputs show none.
    const QRect orphan = list->visualRect(list->model()->index(orphanRow, 0));
    click(orphanRow);
    ASSERT_EQ(list->currentIndex().row(), orphanRow);
    // The kept rule has just shown ACS Controller 2. Were that left standing, the rule would seem
    // to have a target host that it does not have.
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentIndex(), -1);
    EXPECT_TRUE(m_form.m_pLinkHostListComboBox->currentText().isEmpty());
    const QImage shot = GrabScreenWhen(
        [&](const QImage& grabbed)
        { return DrawnPixels(grabbed, QRect(list->viewport()->mapToGlobal(orphan.topLeft()), orphan.size())) > 40; });
    ASSERT_FALSE(shot.isNull());
    Keep(shot, "cross-device-gone-target.png");

    // Going back asks nothing and stores nothing.
    click(keptRow);
    EXPECT_EQ(list->currentIndex().row(), keptRow);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(Kind::Question).empty());
    std::vector<TESSEL::CrossDeviceLinkCfgStruct> stored;
    // Reads the store itself, to show that walking over the orphan neither removed nor added a
    // rule.
    ASSERT_TRUE(store->GetAllLink(stored));
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(m_form.m_pLinkHostListComboBox->currentText(), "ACS Controller 2");
}
} // namespace
} // namespace tessel::test
