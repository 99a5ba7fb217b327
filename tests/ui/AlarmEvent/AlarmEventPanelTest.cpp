// The alarm and event panel over a fresh client database: the category filter, the title, the numeric sort, the
// read marking, the blinking, the two stored switches, the supported device kinds, the docked and tab appearances,
// and where the pop-up opens and what it stores.

#include "tests/logical/System/SystemTableTest.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/EventModel.h"
#include "ui/MainWindow/MainWindowManager.h"

#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QBrush>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItem>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmEvent;
using Tessel::CAlarmModel;
using Tessel::CAlarmPreviewDlg;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;

// Gives the one settings manager of the process. The fixture starts and stops it round every test,
// and the tests that reload stop and start the same instance, so a pointer taken from it before a
// reload should be fetched again.
CSystemManager* Settings()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

// Counts the cells measured for the columns' widths.
class CCountingDelegate final : public QStyledItemDelegate
{
public:
    // Measures as the base class does, so the column widths are those of a plain styled delegate
    // and only the count is added. A cell measured twice counts twice: the number is of calls, not
    // of cells.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Changed from sizeHint(), which Qt declares const, hence mutable. It starts at 0 with each
    // delegate, and the tests install a new delegate just before the rows they want to count.
    mutable int measured = 0;
};

// One alarm type of each category, by its filter number.
const std::map<int, long> kTypeOfCategory = {{1, 3},   {2, 2},      {3, 0},    {4, 1},      {5, 1002},
                                             {6, 800}, {7, 200000}, {8, 1600}, {9, 205500}, {0, 50}};

// Brings up the settings and the client controller for every test and takes them down in the
// reverse order. The static helpers below find the panel's inner objects through Qt's object tree,
// by type, object name or text, so renaming a child widget breaks them at run time and not at
// compile time.
class AlarmEventPanelTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown(), so the settings manager starts
        // and stops inside the base's own set-up.
        CSystemTableTest::SetUp();
        Settings()->InitManager();
        // Although it comes from a singleton accessor, the controller is deleted by this fixture
        // in TearDown(). A panel has to be gone by then, which holds as long as the tests keep
        // their panels as locals of the test body.
        m_controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_controller->InitController(&m_system, nullptr, nullptr, nullptr);
    }

    void TearDown() override
    {
        // googletest runs TearDown() even when SetUp() failed, so the controller may still be null
        // here.
        if (m_controller != nullptr)
        {
            // Takes the controller by reference, so it has to come before the delete; the answers
            // a test set for this controller end with the test.
            VistrelSim::ClearSupportAnswers(*m_controller);
            m_controller->UninitController();
            delete m_controller;
        }
        // The minimising test registers a QWidget of its own stack as the main window. That widget
        // is destroyed when the test body ends, so the manager's pointer to it is dropped here.
        OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance()->SetMainWindow(nullptr);
        Settings()->UninitManager();
        CSystemTableTest::TearDown();
    }

    // Finds the model as a descendant of the panel by its type alone. The result is null if the
    // panel has no such child, and the tests dereference it without a check.
    static CAlarmModel* Model(CAlarmEvent& panel) { return panel.findChild<CAlarmModel*>(); }
    static CAlarmPreviewDlg* PopUp(CAlarmEvent& panel) { return panel.findChild<CAlarmPreviewDlg*>(); }
    static OxelGUIToolkit::CTableView* View(CAlarmEvent& panel)
    {
        // Searched by object name as well as by type, so that another table inside the panel would
        // not be taken for the alarm list.
        return panel.findChild<OxelGUIToolkit::CTableView*>(QStringLiteral("m_pAlarmView"));
    }
    // The proxy that the view uses at this moment. Choosing "Alarm" or "Event" gives the view
    // another model, so call this again after a switch instead of keeping the pointer; a model
    // that is no proxy yields null.
    static QSortFilterProxyModel* Shown(CAlarmEvent& panel)
    {
        return qobject_cast<QSortFilterProxyModel*>(View(panel)->model());
    }
    template <class Widget> static Widget* Child(CAlarmEvent& panel, const char* name)
    {
        // Both the type and the object name have to match; otherwise the result is null and the
        // caller's next access crashes the test.
        return panel.findChild<Widget*>(QString::fromLatin1(name));
    }
    static QTimer* Timer(CAlarmEvent& panel, const char* name) { return Child<QTimer>(panel, name); }
    // The columns have been fitted to what came so far.
    static bool Fitted(CAlarmEvent& panel)
    {
        // A panel without this timer counts as fitted at once. Otherwise the event loop has to run
        // until the timer is inactive, since the columns are fitted from the timer and not at the
        // insertion of a row.
        const QTimer* fit = Timer(panel, "m_pFitTimer");
        return fit == nullptr || WaitFor([fit] { return !fit->isActive(); });
    }
    // The list buttons change their object names with the choice; their texts stay.
    static QToolButton* ListButton(CAlarmEvent& panel, const char* text)
    {
        // Searches only the buttons of the lower frame. Object names are no use as a key here: the
        // same button is "m_pBtnAlarm" while chosen and "m_pBtnAlarmUnSel" while not.
        for (QToolButton* button : Child<QFrame>(panel, "pFrameDown")->findChildren<QToolButton*>())
        {
            if (button->text() == QString::fromLatin1(text))
            {
                return button;
            }
        }
        // Reached when no button has the text. The callers click the result directly, so a changed
        // or translated caption shows up as a crash here.
        return nullptr;
    }

    // An alarm row of the category's type, begun, through the model as the listener feeds it.
    static void AddAlarm(CAlarmModel& model, long type, unsigned int alarmID = 1, int action = 0,
                         const QString& device = QStringLiteral("Hall"))
    {
        VistrelSim::AlarmEventValues values;
        values.uiAlarmID = alarmID;
        values.iAlarmType = static_cast<int>(type);
        values.iObjectType = 5;
        values.strDeviceGUID = "dev";
        // A constant time for every alarm, here and in Announce(). Sorting by the time column
        // therefore compares equal texts, and the order of arrival has to settle it.
        values.tAlarmTime = 1000;
        const auto pool = VistrelSim::MakeAlarmEvent(values);
        // The record is owned by this function and destroyed on return, and the model is handed
        // only the raw pointer. The event made above is kept in a local too, so that it exists
        // while the record is in use.
        auto record = std::make_unique<Tessel::CAlarmInfoEvent>(pool.get(), TriggerActionStruct(), action);
        record->m_strDeviceName = device;
        // Enters below OnAlarmInfoEvent(), the entry that Announce() uses. Use this helper where
        // only the row matters, and Announce() where the "Start" or "Stop" ending or an end row is
        // needed.
        model.AddAlarmtoTable(record.get());
    }

    // The same as it reaches the model from the listener: the model ends the content with "Start" or "Stop".
    static void Announce(CAlarmModel& model, long type, unsigned int alarmID, int action, const QString& device,
                         const QString& detail = QString())
    {
        VistrelSim::AlarmEventValues values;
        values.uiAlarmID = alarmID;
        values.iAlarmType = static_cast<int>(type);
        values.iObjectType = 5;
        values.strDeviceGUID = "dev";
        values.tAlarmTime = 1000;
        // Empty unless the caller gives a text; the width test passes a long one to make the
        // detail column compete for room.
        values.strAlarmDetail = detail;
        const auto pool = VistrelSim::MakeAlarmEvent(values);
        auto record = std::make_unique<Tessel::CAlarmInfoEvent>(pool.get(), TriggerActionStruct(), action);
        record->m_strDeviceName = device;
        model.OnAlarmInfoEvent(record.get());
    }

    // Reads one column from top to bottom in the order of the model given: the shown order for the
    // proxy, the stored order for the alarm model. A model without rows gives an empty list.
    static QStringList Column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            texts << model.index(row, column).data(role).toString();
        }
        return texts;
    }

    // The controller is initialised with this object's address. As a member of the fixture it
    // lives until after TearDown(), so beyond UninitController().
    CSystemManagerDelegate m_system;
    CPublicClientController* m_controller = nullptr;
};

// ---- Module entry

TEST_F(AlarmEventPanelTest, TheModuleEntryNamesThePanelAndItsPictures)
{
    CAlarmEvent panel(nullptr);
    EXPECT_EQ(panel.GetFrameID(), QStringLiteral("AlarmEvent"));
    for (const QString& name : {panel.GetPanelName(), panel.GetTabName(), panel.GetMenuName()})
    {
        EXPECT_EQ(name, QStringLiteral("Alarm Event"));
    }
    EXPECT_EQ(panel.GetPanelDescription(), QStringLiteral("Display the alarm event."));
    // Compared as images because a QPixmap offers no comparison of its content; two pixmaps loaded
    // from the same file differ in their cache keys.
    const QImage panelIcon = panel.GetPanelIcon().toImage();
    const QImage tabIcon = panel.GetTabIcon().toImage();
    EXPECT_EQ(panelIcon, QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/AlarmEvent.png")).toImage());
    EXPECT_EQ(tabIcon,
              QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/AlarmEvent.png")).toImage());
    // Without these two checks a missing resource would pass unnoticed: both sides of the
    // comparisons above would be null images, and null images are equal.
    EXPECT_FALSE(panelIcon.isNull());
    EXPECT_FALSE(tabIcon.isNull());
    EXPECT_TRUE(panel.GetMenuIcon().isNull());
    EXPECT_EQ(panel.GetOperatorView(), &panel);
    EXPECT_FALSE(panel.IsWorking());
    EXPECT_TRUE(panel.GetWorkInfomation().isEmpty());
}

// ---- Filter

struct FilterCase
{
    const char* name;
    // Object names of the boxes to clear. A new panel starts with all boxes checked, so an empty
    // list means no change.
    std::vector<const char*> unchecked;
    // Compared as exact text, so the order of the parts counts too: the tags follow the panel's
    // own order, in which 08 comes before 07 and 06 comes last.
    const char* pattern;
    // To be written in ascending order, since the test sorts the tags it finds before it compares
    // them.
    std::vector<std::string> shownTags;
};

// Ten rows go in, one for each category, and the boxes are cleared afterwards, so the filter has
// to remove rows that are already shown. The row of category 0 (type 50) is added in every case
// and expected in none: with all boxes checked nine tags remain of ten rows, and with motion and
// other off seven.
TEST_F(AlarmEventPanelTest, TheCheckedBoxesAdmitTheirCategoriesAndNothingAdmitsCategoryNone)
{
    // With every box cleared the pattern still holds "Filter All Alarm.", a text that none of the
    // rows carries. An empty pattern would do the opposite of what is wanted, since the proxy
    // would then accept every row.
    const std::vector<FilterCase> cases = {
        {"all checked",
         {},
         "Filter All Alarm.|Filter01|Filter02|Filter03|Filter04|Filter05|Filter08|Filter07|Filter09|Filter06",
         {"Filter01", "Filter02", "Filter03", "Filter04", "Filter05", "Filter06", "Filter07", "Filter08", "Filter09"}},
        {"motion and other off",
         {"m_pMotionChBox", "m_pOtherChBox"},
         "Filter All Alarm.|Filter02|Filter03|Filter04|Filter05|Filter08|Filter07|Filter09",
         {"Filter02", "Filter03", "Filter04", "Filter05", "Filter07", "Filter08", "Filter09"}},
        {"only ACS left",
         {"m_pMotionChBox", "m_pVideoChBox", "m_pInputChBox", "m_pDeviceChBox", "m_pIntellChBox", "m_pCIDChBox",
          "m_pCalvorChBox", "m_pOtherChBox"},
         "Filter All Alarm.|Filter07",
         {"Filter07"}},
        {"all unchecked",
         {"m_pMotionChBox", "m_pVideoChBox", "m_pInputChBox", "m_pDeviceChBox", "m_pIntellChBox", "m_pCIDChBox",
          "m_pACSChBox", "m_pCalvorChBox", "m_pOtherChBox"},
         "Filter All Alarm.",
         {}},
    };
    for (const FilterCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAlarmEvent panel(nullptr);
        QSortFilterProxyModel* proxy = Shown(panel);
        ASSERT_NE(proxy, nullptr);
        // Checks the proxy's signals and indexes at each change and ends the run with qFatal() at
        // the first inconsistency, so a filter that corrupts the proxy fails where it happens.
        QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const auto& entry : kTypeOfCategory)
        {
            AddAlarm(*Model(panel), entry.second);
        }
        for (const char* name : c.unchecked)
        {
            // setChecked() emits toggled() and not clicked(), so the filter has to follow the
            // state of the box and not the mouse.
            Child<QCheckBox>(panel, name)->setChecked(false);
        }
        EXPECT_EQ(proxy->filterRegExp().pattern().toStdString(), c.pattern);
        // The tag is read from the content column, 4, under a user role; it is no part of what the
        // operator sees.
        QStringList tags = Column(*proxy, 4, Qt::UserRole + 1);
        // This test is about which rows pass, not about their order, which has its own tests
        // below.
        tags.sort();
        std::vector<std::string> shown;
        for (const QString& tag : tags)
        {
            shown.push_back(tag.toStdString());
        }
        EXPECT_EQ(shown, c.shownTags);
    }
}

// ---- Title

// A sort the operator chose: the header section and its order.
struct SortOrderCase
{
    const char* name;
    int section;
    Qt::SortOrder order;
};

TEST_F(AlarmEventPanelTest, TheTitleShowsTheNewestAlarmWhateverTheSortOrder)
{
    // In the descending order by ID the newest row tends to be on top anyway. The ascending order
    // moves it to the bottom, and the order by time leaves only ties, so a title taken from the
    // top row on show would fail.
    const std::vector<SortOrderCase> cases = {{"by ID, descending", 0, Qt::DescendingOrder},
                                              {"by ID, ascending", 0, Qt::AscendingOrder},
                                              {"by time", 1, Qt::AscendingOrder}};
    for (const SortOrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAlarmEvent panel(nullptr);
        View(panel)->header()->setSortIndicator(c.section, c.order);
        auto* label = Child<QLabel>(panel, "m_pInformationLabel");
        for (long type : {3L, 2L, 1002L})
        {
            AddAlarm(*Model(panel), type);
            // Row 0 of the alarm model, not of the proxy: new rows are inserted at the top of the
            // model, whatever order the view shows.
            EXPECT_EQ(label->text(), Model(panel)->index(0, 4).data().toString()) << type;
        }
        // An end row sorts beside its start row, under the rows that came since: still the newest alarm.
        Announce(*Model(panel), 3, 7, 0, QStringLiteral("Hall"));
        // The title reads the same for the start and the end of an alarm, so the text kept here is
        // also what the end row has to bring back.
        const QString motion = label->text();
        Announce(*Model(panel), 2, 8, 0, QStringLiteral("Yard"));
        // The title has to have changed in between; otherwise the comparison after the end row
        // would hold even if that row were ignored.
        ASSERT_NE(label->text(), motion);
        Announce(*Model(panel), 3, 7, 1, QStringLiteral("Hall"));
        EXPECT_EQ(label->text(), motion) << "the motion alarm ended last";
        // Older rows a box admits again leave the title to the newest alarm.
        Child<QCheckBox>(panel, "m_pVideoChBox")->setChecked(false);
        // Admitting the type again makes the proxy report inserted rows although no alarm came. A
        // title that followed the proxy's insertions would now show the older video alarm.
        Child<QCheckBox>(panel, "m_pVideoChBox")->setChecked(true);
        EXPECT_EQ(label->text(), motion);
    }
}

TEST_F(AlarmEventPanelTest, ColumnsFitTheirHeadersAndRowsAndWidthsTheOperatorSetsSurviveASwitch)
{
    CAlarmEvent panel(nullptr);
    panel.resize(1024, 300);
    // The panel is shown because the view lays itself out only then; the widths checked below
    // depend on a real viewport.
    panel.show();
    ListButton(panel, "Alarm")->click();
    for (unsigned int id : {1U, 2U})
    {
        AddAlarm(*Model(panel), 3, id);
    }
    ASSERT_TRUE(Fitted(panel));
    OxelGUIToolkit::CTableView* view = View(panel);
    QHeaderView* header = view->header();
    for (int column = 0; column < header->count(); ++column)
    {
        if (view->isColumnHidden(column))
        {
            // A hidden column has the width 0 and would fail both comparisons.
            continue;
        }
        SCOPED_TRACE(Shown(panel)->headerData(column, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(view->columnWidth(column), header->sectionSizeHint(column));
        for (int row = 0; row < Shown(panel)->rowCount(); ++row)
        {
            const QString text = Shown(panel)->index(row, column).data().toString();
            // The bare advance of the text is a lower bound. The cell's margins come on top of it,
            // so this tells only that the text is not cut.
            EXPECT_GE(view->columnWidth(column), view->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    }

    // A width the operator sets is his, through a switch to the events and back and through new rows.
    header->resizeSection(3, 77);
    // Kept to prove that the next click really changes the list.
    const QAbstractItemModel* alarms = view->model();
    ListButton(panel, "Event")->click();
    // If the switch did nothing, a width that survived it would prove nothing.
    ASSERT_NE(view->model(), alarms);
    ListButton(panel, "Alarm")->click();
    EXPECT_EQ(view->columnWidth(3), 77);
    // A row of another type, and so with another content, asks for a new fit; the column set by
    // hand has to be left out of it.
    AddAlarm(*Model(panel), 2, 3);
    ASSERT_TRUE(Fitted(panel));
    EXPECT_EQ(view->columnWidth(3), 77);
}

// A new row fits the columns by the rows on show: measured over every row of the list (up to its 1,000), each
// alarm held the GUI thread for tens of milliseconds, and a dozen alarms a second held it whole.
TEST_F(AlarmEventPanelTest, ANewRowFitsTheColumnsByTheRowsOnShowNotByTheWholeList)
{
    // Made before the panel, so that it outlives the view that uses it.
    CCountingDelegate counting;
    CAlarmEvent panel(nullptr);
    panel.resize(1024, 300);
    panel.show();
    ListButton(panel, "Alarm")->click();
    // Far more rows than a panel 300 pixels high can show, so that measuring the visible rows and
    // measuring all of them give clearly different counts.
    constexpr unsigned int kRows = 150;
    for (unsigned int id = 1; id <= kRows; ++id)
    {
        AddAlarm(*Model(panel), 3, id);
    }
    // The fits for the first 150 rows have to be over before the counting starts, or their calls
    // would be counted as well.
    ASSERT_TRUE(Fitted(panel));
    OxelGUIToolkit::CTableView* view = View(panel);
    QAbstractItemDelegate* former = view->itemDelegate();
    // The view does not take ownership of a delegate set this way, so the former one has to be
    // kept and put back.
    view->setItemDelegate(&counting);
    // Declared after the panel and the delegate, so it runs before either is destroyed, also when
    // an ASSERT leaves the test early.
    CScopeGuard restore([view, former] { view->setItemDelegate(former); });
    AddAlarm(*Model(panel), 3, kRows + 1);
    // The fit comes from a timer, so the first measurement is waited for. Without this, a fit not
    // yet started could look like one that measured nothing.
    ASSERT_TRUE(WaitFor([&] { return counting.measured > 0; }));
    ASSERT_TRUE(Fitted(panel));
    // Measuring the whole list would take at least one call for each of its 151 rows, so fewer
    // than 150 calls means that most rows were left out.
    EXPECT_LT(counting.measured, static_cast<int>(kRows));
    // The rows on show still fit.
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < Shown(panel)->rowCount(); ++row)
    {
        const QModelIndex content = Shown(panel)->index(row, 4);
        // Rows outside the viewport may be wider than the column, as they were not measured; only
        // what the operator can see has to fit.
        if (!view->visualRect(content).intersects(shown))
        {
            continue;
        }
        const QString text = content.data().toString();
        EXPECT_GE(view->columnWidth(4), view->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
}

// Rows that arrive together are measured once after them: a fit lays out the whole list and measures the rows on
// show, and one fit per row under a flood took milliseconds a row from the GUI thread.
TEST_F(AlarmEventPanelTest, RowsArrivingTogetherAreMeasuredOnceAfterThemNotOnEachArrival)
{
    CCountingDelegate counting;
    CAlarmEvent panel(nullptr);
    panel.resize(1024, 300);
    panel.show();
    ListButton(panel, "Alarm")->click();
    // Uses up the fit that opening the list may have asked for, so that the counter starts with no
    // fit waiting.
    ASSERT_TRUE(Fitted(panel));
    OxelGUIToolkit::CTableView* view = View(panel);
    QAbstractItemDelegate* former = view->itemDelegate();
    view->setItemDelegate(&counting);
    CScopeGuard restore([view, former] { view->setItemDelegate(former); });
    constexpr unsigned int kRows = 200;
    for (unsigned int id = 1; id <= kRows; ++id)
    {
        // The names grow from "Hall 1" to "Hall 200", so the source column needs a new width for
        // the later rows.
        Announce(*Model(panel), 3, id, 0, QStringLiteral("Hall %1").arg(id));
    }
    // The loop above does not return to the event loop, so no timer could fire. A count above 0
    // would mean that a row was measured directly on its arrival.
    EXPECT_EQ(counting.measured, 0);
    ASSERT_TRUE(WaitFor([&] { return counting.measured > 0; }));
    ASSERT_TRUE(Fitted(panel));
    // One call for each of the 200 arrivals would already break this limit, so the whole burst has
    // to share very few fits.
    EXPECT_LT(counting.measured, static_cast<int>(kRows));
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < Shown(panel)->rowCount(); ++row)
    {
        const QModelIndex source = Shown(panel)->index(row, 2);
        if (view->visualRect(source).intersects(shown))
        {
            EXPECT_GE(view->columnWidth(2), view->fontMetrics().horizontalAdvance(source.data().toString()));
        }
    }
}

// The docked strip with its list down measures nothing while alarms come, and fits when the list shows.
TEST_F(AlarmEventPanelTest, ACollapsedPanelMeasuresNoRowUntilItsListShows)
{
    CCountingDelegate counting;
    CAlarmEvent panel(nullptr);
    // The height of the strip alone. The panel is visible, so it is the collapsed list and not a
    // hidden window that keeps the columns from being measured.
    panel.resize(1024, CAlarmEvent::kRaisedHeight);
    panel.show();
    ASSERT_FALSE(panel.IsRaise());
    OxelGUIToolkit::CTableView* view = View(panel);
    QAbstractItemDelegate* former = view->itemDelegate();
    view->setItemDelegate(&counting);
    CScopeGuard restore([view, former] { view->setItemDelegate(former); });
    constexpr int kRows = 50;
    for (int id = 1; id <= kRows; ++id)
    {
        Announce(*Model(panel), 3, static_cast<unsigned int>(id), 0, QStringLiteral("Car Park Help Point %1").arg(id));
    }
    // Gives posted layout requests and due timers their chance, so that the low count below does
    // not come merely from work that is still waiting.
    QApplication::processEvents();
    ASSERT_TRUE(Fitted(panel));
    // The view's own layout measures one row for the rows' height; no column is fitted.
    EXPECT_LT(counting.measured, kRows);

    // Expanding the list has to ask for the fit that was left out while it was down; no further
    // alarm arrives to trigger it.
    Child<QPushButton>(panel, "m_pBtnShowHideContent")->click();
    ASSERT_TRUE(panel.IsRaise());
    ASSERT_TRUE(Fitted(panel));
    EXPECT_GT(counting.measured, 0);
    // Column 2 holds the source, with names of up to "Car Park Help Point 50". Fitted to its
    // header alone, it would be too narrow for them.
    EXPECT_GE(view->columnWidth(2), view->fontMetrics().horizontalAdvance(Shown(panel)->index(0, 2).data().toString()));
}

TEST_F(AlarmEventPanelTest, AtTheDefaultWidthALongSourceLeavesTheWholeContentInView)
{
    // One pair of texts and what may be cut for it. A false flag permits the cut but does not
    // demand it; the test requires only that the content column stays whole and in view.
    struct Case
    {
        const char* device;
        const char* detail;
        bool wholeSource;
        bool wholeDetail;
    };
    const char* const longName = "Car Park Help Point North Entrance Barrier Recorder of the Second Basement";
    const char* const cidDetail = "CID Code:3129 CID Description:Emergency Call Help Alarm Restore Report of the "
                                  "terminal at the north entrance";
    // The demo site's longest device name, then texts no window of 1024 pixels holds beside the content: the
    // detail gives its end first, the source only when the detail is down to its header.
    const Case cases[] = {{"Car Park Help Point", "", true, true},
                          {longName, "", false, true},
                          {"Car Park Help Point", cidDetail, true, false},
                          {longName, cidDetail, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " / " + c.detail);
        CAlarmEvent panel(nullptr);
        panel.resize(1024, 300);
        panel.show();
        ListButton(panel, "Alarm")->click();
        OxelGUIToolkit::CTableView* view = View(panel);
        const int source = 2;
        const int content = 4;
        // Ties the two column numbers to the real header, so that a column inserted before the
        // content is reported here and not as a puzzling width failure.
        ASSERT_EQ(Shown(panel)->headerData(content, Qt::Horizontal).toString(), "Alarm Content");
        // Every text up to the content whole (a source too long aside), the content's right edge in view.
        const auto fitted = [&]
        {
            for (int row = 0; row < Shown(panel)->rowCount(); ++row)
            {
                // The ID column, 0, is left out; the columns from 1 up to the content share the
                // width with it.
                for (int column = 1; column <= content; ++column)
                {
                    const QString text = Shown(panel)->index(row, column).data().toString();
                    // The source may be cut only where wholeSource is false, and the detail beside
                    // it, column 3, only where wholeDetail is false. The other columns have no
                    // such exception in any case.
                    const bool mayCut =
                        (column == source && !c.wholeSource) || (column == source + 1 && !c.wholeDetail);
                    if (view->columnWidth(column) < view->fontMetrics().horizontalAdvance(text) && !mayCut)
                    {
                        return false;
                    }
                }
            }
            // Four conditions together: the view is not scrolled, so the positions count from its
            // left edge; the content ends inside the viewport; and neither the source nor the
            // detail is narrower than its header, even where its text is cut.
            return view->horizontalScrollBar()->value() == 0 &&
                   view->columnViewportPosition(content) + view->columnWidth(content) <= view->viewport()->width() &&
                   view->columnWidth(source) >= view->header()->sectionSizeHint(source) &&
                   view->columnWidth(source + 1) >= view->header()->sectionSizeHint(source + 1);
        };
        // The first row alone: the model ends its content with "Start" after inserting it.
        Announce(*Model(panel), 3, 1, 0, QString::fromLatin1(c.device), QString::fromLatin1(c.detail));
        // Checks that the long name really reached the source cell. With a shortened or empty
        // cell, the widths would fit without any effort.
        ASSERT_TRUE(Shown(panel)->index(0, source).data().toString().contains(QString::fromLatin1(c.device)));
        ASSERT_TRUE(Shown(panel)->index(0, content).data().toString().endsWith("Start"))
            << Shown(panel)->index(0, content).data().toString().toStdString();
        // Polled, since the fit runs from a timer. It also has to take in the "Start" that the
        // model adds after the insertion; a fit made only for the shorter text would cut the
        // content.
        EXPECT_TRUE(WaitFor(fitted)) << "one row";
        // The end of alarm 1 and the start of alarm 2 bring the list to three rows, so the
        // division of the width has to hold when rows are added to a fitted list.
        Announce(*Model(panel), 3, 1, 1, QString::fromLatin1(c.device), QString::fromLatin1(c.detail));
        Announce(*Model(panel), 3, 2, 0, QString::fromLatin1(c.device), QString::fromLatin1(c.detail));
        EXPECT_TRUE(WaitFor(fitted)) << "three rows";
    }
}

TEST_F(AlarmEventPanelTest, EveryEventNoticeBecomesTheNewestEventRowAndTheTitle)
{
    CAlarmEvent panel(nullptr);
    // Chosen first, so that Shown() below gives the proxy of the event list; taken earlier, the
    // tester would watch the alarm list.
    ListButton(panel, "Event")->click();
    auto* label = Child<QLabel>(panel, "m_pInformationLabel");
    auto* events = panel.findChild<Tessel::CEventModel*>();
    ASSERT_NE(events, nullptr);
    QAbstractItemModelTester tester(Shown(panel), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    notices->ShowEventInformation(QStringLiteral("first notice"));
    // The row count is polled, so the test does not depend on whether the notice is delivered
    // directly or through the event loop.
    ASSERT_TRUE(WaitFor([&] { return events->rowCount() == 1; }));
    // The second of the two entry points for notices; it has to add an event row just as
    // ShowEventInformation() does.
    notices->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("second notice"));
    ASSERT_TRUE(WaitFor([&] { return events->rowCount() == 2; }));
    EXPECT_EQ(label->text(), QStringLiteral("second notice"));
    // Both in the same second, most likely: the newer is still on top.
    EXPECT_THAT(Column(*Shown(panel), 1), ElementsAre("second notice", "first notice"));
    notices->ShowEventInformation(QStringLiteral("third notice"));
    ASSERT_TRUE(WaitFor([&] { return events->rowCount() == 3; }));
    EXPECT_EQ(label->text(), QStringLiteral("third notice"));
    EXPECT_THAT(Column(*Shown(panel), 1), ElementsAre("third notice", "second notice", "first notice"));
    // The rows checked above came from the event model, and showing notices has not switched the
    // view back to the alarms.
    EXPECT_EQ(Shown(panel)->sourceModel(), events);
}

// ---- Sorting and marking

struct SortCase
{
    const char* name;
    // Header sections clicked one after the other. A start on column 2 makes the later click on 0
    // change the sort column and not only the order.
    std::vector<int> clicks;
    // Set for each click in the list, so one case uses the same order throughout.
    Qt::SortOrder order;
    QStringList ids;
};

TEST_F(AlarmEventPanelTest, TheIDColumnSortsByNumberAndOtherColumnsByText)
{
    QStringList up;
    // Ten alarms are the smallest number that tells the two sorts apart: by text "10" would stand
    // between "1" and "2", by number it comes last.
    for (int n = 1; n <= 10; ++n)
    {
        up << QString::number(n);
    }
    QStringList down = up;
    std::reverse(down.begin(), down.end());
    const std::vector<SortCase> cases = {
        {"ID ascending after another column", {2, 0}, Qt::AscendingOrder, up},
        {"ID descending after another column", {2, 0}, Qt::DescendingOrder, down},
        {"ID ascending", {0}, Qt::AscendingOrder, up},
    };
    for (const SortCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAlarmEvent panel(nullptr);
        for (int n = 0; n < 10; ++n)
        {
            AddAlarm(*Model(panel), 3, static_cast<unsigned int>(n + 1));
        }
        QHeaderView* header = View(panel)->header();
        for (int column : c.clicks)
        {
            // Setting the indicator emits only sortIndicatorChanged(). The click is therefore
            // emitted by hand below, so that a slot on either signal sees what a real click on the
            // header would cause.
            header->setSortIndicator(column, c.order);
            emit header->sectionClicked(column);
        }
        EXPECT_EQ(Column(*Shown(panel), 0), c.ids);
    }
}

// Alarms keep coming while the list is sorted: each row takes its place in the order the header shows, an end
// row beside its start row (same number), and rows that sort equal in the order they came.
TEST_F(AlarmEventPanelTest, ArrivingRowsTakeTheirPlaceInTheChosenOrder)
{
    const std::vector<SortOrderCase> cases = {{"ID, descending (the default)", 0, Qt::DescendingOrder},
                                              {"ID, ascending", 0, Qt::AscendingOrder},
                                              {"time, descending", 1, Qt::DescendingOrder},
                                              {"source, ascending", 2, Qt::AscendingOrder},
                                              {"content, descending", 4, Qt::DescendingOrder}};
    struct Step
    {
        // One announcement. Action 0 begins the alarm and 1 ends it, and the end repeats the
        // number and the device of its start.
        unsigned int alarmID;
        int action;
        const char* device;
    };
    const Step steps[] = {{1, 0, "Hall"}, {2, 0, "Yard"}, {1, 1, "Hall"}, {3, 0, "Gate"},
                          {2, 1, "Yard"}, {4, 0, "Hall"}, {3, 1, "Gate"}};
    for (const SortOrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAlarmEvent panel(nullptr);
        QSortFilterProxyModel* shown = Shown(panel);
        QAbstractItemModelTester tester(shown, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QHeaderView* header = View(panel)->header();
        // The first case names the default order and is left untouched, so it also tests the order
        // that a new panel has before any click.
        if (c.section != header->sortIndicatorSection() || c.order != header->sortIndicatorOrder())
        {
            header->setSortIndicator(c.section, c.order);
            emit header->sectionClicked(c.section);
        }
        // -1, 0 or 1 as row a sorts before, with or after row b; the older row is the lesser of two equal ones.
        const auto compare = [&](int a, int b)
        {
            // Both indexes are taken from the sorted column, so one comparison serves all cases;
            // ties are settled below by the rows of the source model.
            const QModelIndex left = shown->index(a, c.section);
            const QModelIndex right = shown->index(b, c.section);
            int order = 0;
            if (c.section == 0)
            {
                // Numbers are compared through the sort role, since the displayed IDs are texts
                // and "10" would sort before "2".
                const unsigned int l = left.data(CAlarmModel::ROLE_SORT).toUInt();
                const unsigned int r = right.data(CAlarmModel::ROLE_SORT).toUInt();
                order = l < r ? -1 : (l > r ? 1 : 0);
            }
            else
            {
                order = QString::compare(left.data().toString(), right.data().toString());
            }
            if (order == 0)
            {
                // New rows enter the model at the top, so a higher source row is an older one and
                // counts as the lesser. For alarm 1 the start is older than the end: ascending
                // puts the start above, descending the end.
                order = shown->mapToSource(left).row() > shown->mapToSource(right).row() ? -1 : 1;
            }
            return order;
        };
        for (const Step& step : steps)
        {
            Announce(*Model(panel), 3, step.alarmID, step.action, QString::fromLatin1(step.device));
            const QString arrived = QString::number(step.alarmID) + (step.action == 0 ? " begun" : " ended");
            // Neighbouring pairs are enough, because the order is transitive. The check runs after
            // each arrival, so a failure names the alarm that went to the wrong place.
            for (int row = 0; row + 1 < shown->rowCount(); ++row)
            {
                const int order = compare(row, row + 1);
                // Strict in both directions: compare() does not return 0 for two different rows,
                // so each list has exactly one right order.
                EXPECT_TRUE(c.order == Qt::AscendingOrder ? order < 0 : order > 0)
                    << "after alarm " << arrived.toStdString() << ", rows " << row << " and " << row + 1 << ": "
                    << Column(*shown, 0).join(' ').toStdString();
            }
        }
        // Seven steps give seven rows. An end adds a row and does not replace its start.
        EXPECT_EQ(shown->rowCount(), 7);
    }
    // The default order ends with the newest alarm on top and each end row above its start row.
    CAlarmEvent panel(nullptr);
    for (const Step& step : steps)
    {
        Announce(*Model(panel), 3, step.alarmID, step.action, QString::fromLatin1(step.device));
    }
    // Alarm 4 has only its start, so it stands alone on top; the other three numbers appear twice.
    // The contents below have to alternate accordingly: the start of 4, then end and start of 3,
    // of 2 and of 1.
    EXPECT_THAT(Column(*Shown(panel), 0), ElementsAre("4", "3", "3", "2", "2", "1", "1"));
    std::vector<std::string> contents;
    for (const QString& content : Column(*Shown(panel), 4))
    {
        contents.push_back(content.toStdString());
    }
    EXPECT_THAT(contents, ElementsAre(EndsWith("Start"), EndsWith("Stop"), EndsWith("Start"), EndsWith("Stop"),
                                      EndsWith("Start"), EndsWith("Stop"), EndsWith("Start")));
}

TEST_F(AlarmEventPanelTest, ASelectedRowTurnsBlackAndStaysSo)
{
    CAlarmEvent panel(nullptr);
    for (unsigned int id : {1U, 2U, 3U})
    {
        AddAlarm(*Model(panel), 3, id);
    }
    OxelGUIToolkit::CTableView* view = View(panel);
    const QModelIndex second = Shown(panel)->index(1, 0);
    // Selecting and clearing at once shows that the mark is kept in the model's items and does not
    // depend on the selection.
    view->selectionModel()->select(second, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->clearSelection();
    // The colours are read from the alarm model, so the proxy's row is mapped back to it; with the
    // newest row on top, the two need not be numbered alike for every order.
    const int sourceRow = Shown(panel)->mapToSource(second).row();
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < Model(panel)->columnCount(); ++column)
        {
            // Every column is checked, as the mark applies to the whole row: red for rows not yet
            // selected, black for the one that was.
            const QColor colour = Model(panel)->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
            EXPECT_EQ(colour, row == sourceRow ? QColor(0, 0, 0, 255) : QColor(255, 0, 0)) << row << ":" << column;
        }
    }
}

// ---- Blinking

struct BlinkCase
{
    const char* name;
    // '+' an alarm began, '-' one ended, 'r' a row removed while others remain, 'R' the last rows removed.
    std::string steps;
    // As long as the steps; the test adds one character after each step and compares the two
    // texts.
    std::string blinking; // after each step: '1' running, '0' stopped
};

// The pop-up's alarm becomes the one whole selected row of the list, wherever the order put it; the event list
// has no alarm rows to select.
TEST_F(AlarmEventPanelTest, ThePopUpsAlarmIsSelectedInTheList)
{
    CAlarmEvent panel(nullptr);
    for (unsigned int id : {1U, 2U, 3U})
    {
        AddAlarm(*Model(panel), 3, id);
    }
    View(panel)->header()->setSortIndicator(0, Qt::AscendingOrder);
    QItemSelectionModel* selection = View(panel)->selectionModel();
    selection->select(Shown(panel)->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // An index of the alarm model, not of the proxy. The panel has to map it to the shown row,
    // because the view's selection model accepts only indexes of the view's own model.
    const QModelIndex alarm = Model(panel)->index(0, 0);
    emit PopUp(panel)->SignalUpdateCurAlarmFocus(alarm);
    const QModelIndexList rows = selection->selectedRows(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(Shown(panel)->mapToSource(rows.front()), alarm);
    // One selected row with as many selected cells as there are columns: the row is whole, and
    // nothing is left over from the selection made before.
    EXPECT_EQ(selection->selectedIndexes().size(), Shown(panel)->columnCount());

    ListButton(panel, "Event")->click();
    // The index still belongs to the alarm model while the view shows the events. Used as it is,
    // it would address a model that the view does not have.
    emit PopUp(panel)->SignalUpdateCurAlarmFocus(Model(panel)->index(1, 0));
    EXPECT_TRUE(View(panel)->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(AlarmEventPanelTest, TheIconBlinksWhileAlarmsAreActive)
{
    // The count of active alarms behind the first case runs 1, 2, 1, 0, hence "1110". In the
    // second it stays at 0, then goes to 1 and 0; if it fell to -1, the start after it would reach
    // only 0 and the timer would not run.
    const std::vector<BlinkCase> cases = {
        {"begin, begin, end, end", "++--", "1110"},
        {"an end at zero stays at zero", "-+-", "010"},
        {"removing some rows keeps blinking, the last row stops it", "++rR", "1110"},
    };
    for (const BlinkCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAlarmEvent panel(nullptr);
        CAlarmModel* model = Model(panel);
        // Two rows for the removing steps. They do not raise the active count themselves, or the
        // first '-' of the second case would leave the timer running.
        AddAlarm(*model, 3, 1);
        AddAlarm(*model, 3, 2);
        QTimer* blink = Timer(panel, "m_pBlinkTimer");
        ASSERT_NE(blink, nullptr);
        std::string seen;
        for (char step : c.steps)
        {
            switch (step)
            {
            case '+':
                emit model->SignalAlarmStatusChanged(true);
                break;
            case '-':
                emit model->SignalAlarmStatusChanged(false);
                break;
            case 'r':
                model->removeRow(0);
                break;
            default:
                // Removes whatever is left. An empty list has to stop the blinking even though no
                // alarm was reported as ended: the third case has two starts and no end.
                model->removeRows(0, model->rowCount());
                break;
            }
            // Read directly after the step, without the event loop, so the timer has to be started
            // and stopped within the signal itself.
            seen += blink->isActive() ? '1' : '0';
        }
        EXPECT_EQ(seen, c.blinking);
        EXPECT_EQ(blink->interval(), 500);
    }
}

// The icon flips between the two pictures it made once: no style sheet is set again, each of which made the style
// load the picture anew and keep that copy for good.
TEST_F(AlarmEventPanelTest, TheBlinkingIconAlternatesAndEndsLit)
{
    CAlarmEvent panel(nullptr);
    auto* icon = Child<QLabel>(panel, "m_pLabelAlarmIcon");
    const auto picture = [icon](const char* name)
    { return QIcon(QStringLiteral(":/Tessel/Alarm/Images/Alarm/") + name).pixmap(icon->size()).toImage(); };
    const QImage on = picture("AlarmOn.png");
    const QImage off = picture("AlarmOff.png");
    // A null picture would make the comparisons below meaningless, and two equal pictures would
    // let an icon that never changes pass as blinking.
    ASSERT_FALSE(on.isNull());
    ASSERT_NE(on, off);
    // Cache keys of the pixmaps seen. Copies of one QPixmap share their key, while a picture
    // loaded anew gets a new one, so the size of the set tells how many pictures were made.
    std::set<qint64> shown;
    const auto showing = [&](const QImage& expected)
    {
        // QLabel returns null when it has no pixmap set, as it would with a picture drawn by a
        // style sheet.
        const QPixmap* now = icon->pixmap();
        if (now == nullptr || now->toImage() != expected)
        {
            return false;
        }
        shown.insert(now->cacheKey());
        return true;
    };
    EXPECT_TRUE(showing(on));
    const QString styleSheet = icon->styleSheet();
    // The listener drives the count as the model does.
    emit Tessel::CAlarmEventAlarmListener::Instance()->SignalAlarmStatusChanged(true);
    // Its half second checked, the blink runs faster so that the flips take less than its seconds.
    QTimer* blink = Timer(panel, "m_pBlinkTimer");
    ASSERT_TRUE(blink->isActive());
    EXPECT_EQ(blink->interval(), 500);
    // Changing the interval of a running timer restarts it with the new value; the blinking itself
    // goes on.
    blink->setInterval(20);
    for (int flip = 0; flip < 4; ++flip)
    {
        // Waits for off and then for on, four times over, so the icon has to alternate and not
        // merely change once.
        ASSERT_TRUE(WaitFor([&] { return showing(off); }));
        ASSERT_TRUE(WaitFor([&] { return showing(on); }));
    }
    // The start came from the listener and the end comes from the model: both have to act on the
    // same count, or the timer would go on.
    emit Model(panel)->SignalAlarmStatusChanged(false);
    // Checked without waiting. The icon has to be lit by the end of the blinking itself, even if
    // the timer was stopped in an unlit half.
    EXPECT_TRUE(showing(on));
    EXPECT_FALSE(Timer(panel, "m_pBlinkTimer")->isActive());
    EXPECT_EQ(icon->styleSheet(), styleSheet);
    // The same two pictures at every flip.
    EXPECT_EQ(shown.size(), 2u);
}

// ---- The two switches

struct SwitchCase
{
    const char* name;
    const char* button;
    // Read from the settings after a reload, while the next member asks the model of the open
    // panel; together they tell a stored switch from one that only took effect.
    bool (CSystemConfig::*stored)() const;
    bool (CAlarmModel::*model)() const;
    // The tip names what the next click does and not the present state: while the sound is on it
    // reads "Close Sound".
    const char* tipOn;
    const char* tipOff;
    const char* iconOn;
    const char* iconOff;
};

// The button shows the picture of the file named.
bool ShowsIcon(const QAbstractButton& button, const char* file)
{
    // The expected icon is drawn at the button's own icon size, so both images are scaled alike
    // before they are compared.
    const QIcon expected(QStringLiteral(":/Tessel/Alarm/Images/Alarm/") + QString::fromLatin1(file));
    const QImage wanted = expected.pixmap(button.iconSize()).toImage();
    // A missing file gives a null image and so false, even if the button has no picture either.
    return !wanted.isNull() && button.icon().pixmap(button.iconSize()).toImage() == wanted;
}

// Each switch goes through a full round: off by default, clicked on, reloaded, seen on in a new
// panel, clicked off and reloaded again. Both directions are covered, as storing only the "on"
// would pass the first half.
TEST_F(AlarmEventPanelTest, EachSwitchIsStoredAndComesBackAfterAReload)
{
    const std::vector<SwitchCase> cases = {
        {"sound", "m_pVoiceBtn", &CSystemConfig::IsEnableAlarmVoice, &CAlarmModel::IsVoiceOpened, "Close Sound",
         "Open Sound", "VolumeOpen.png", "VolumeOff.png"},
        {"auto preview", "m_pAlarmAutoPreviewBtn", &CSystemConfig::IsEnableFlipAlarmPic, &CAlarmModel::IsAutoPreview,
         "Close AutoPreview", "Open AutoPreview", "AlarmImageOn.png", "AlarmImageOff.png"},
    };
    for (const SwitchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // The panel lives in its own block, so it is gone before the settings manager is taken
            // down below.
            CAlarmEvent panel(nullptr);
            auto* button = Child<QToolButton>(panel, c.button);
            EXPECT_FALSE((Model(panel)->*c.model)());
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tipOff));
            button->click();
            EXPECT_TRUE((Model(panel)->*c.model)());
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tipOn));
            EXPECT_TRUE(ShowsIcon(*button, c.iconOn));
        }
        // Stopping and starting the manager makes it load its values again; without this the check
        // could be met by a value held only in memory.
        Settings()->UninitManager();
        Settings()->InitManager();
        EXPECT_TRUE((Settings()->GetSystemConfig()->*c.stored)());
        {
            CAlarmEvent panel(nullptr);
            auto* button = Child<QToolButton>(panel, c.button);
            // No click has happened in this panel yet, so its state can come only from the stored
            // setting.
            EXPECT_TRUE((Model(panel)->*c.model)());
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tipOn));
            EXPECT_TRUE(ShowsIcon(*button, c.iconOn)) << "as stored";
            button->click();
            EXPECT_FALSE((Model(panel)->*c.model)());
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.tipOff));
            EXPECT_TRUE(ShowsIcon(*button, c.iconOff));
        }
        Settings()->UninitManager();
        Settings()->InitManager();
        EXPECT_FALSE((Settings()->GetSystemConfig()->*c.stored)());
    }
}

TEST_F(AlarmEventPanelTest, TheFacadesAnnouncementSwitchesAutoPreviewWithoutStoringIt)
{
    CAlarmEvent panel(nullptr);
    auto* button = Child<QToolButton>(panel, "m_pAlarmAutoPreviewBtn");
    // Emitted by the controller as if another part of the client had asked for it. The panel has
    // to change its model and its button but leave the setting alone, which a click would have
    // stored.
    emit m_controller->SignalEnableAutoPopupAlarmImage(true);
    EXPECT_TRUE(Model(panel)->IsAutoPreview());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Close AutoPreview"));
    EXPECT_FALSE(Settings()->GetSystemConfig()->IsEnableFlipAlarmPic());
    // Reloading also shows that nothing was written past the object in memory.
    Settings()->UninitManager();
    Settings()->InitManager();
    EXPECT_FALSE(Settings()->GetSystemConfig()->IsEnableFlipAlarmPic());
    // The panel outlives the reload here and still follows the controller.
    emit m_controller->SignalEnableAutoPopupAlarmImage(false);
    EXPECT_FALSE(Model(panel)->IsAutoPreview());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Open AutoPreview"));
}

// ---- Supported device kinds

struct KindsCase
{
    const char* name;
    // Three flags, which the cases pair with the CID, ACS and Calvor boxes in that order, then the
    // list of supported device categories, which decides about the video wall column.
    VistrelSim::SupportAnswers answers;
    bool cid;
    bool acs;
    bool calvor;
    bool tvWall;
};

TEST_F(AlarmEventPanelTest, TheBoxesAndTheVideoWallColumnFollowTheSupportedKinds)
{
    using Category = tessel::Device::DeviceCategory;
    // Lets the table below give categories as plain numbers; an empty list stands for no supported
    // kind.
    const auto kinds = [](std::initializer_list<int> values)
    {
        std::list<Category> list;
        for (int value : values)
        {
            list.push_back(static_cast<Category>(value));
        }
        return list;
    };
    // The column appears for a list that holds 1 or 4 and stays hidden for 0 and 2: {0, 1} shows
    // it, {0, 2} does not. Each of the three boxes follows its own flag alone.
    const std::vector<KindsCase> cases = {
        {"nothing", {false, false, false, {}}, false, false, false, false},
        {"encoders and storage", {false, false, false, kinds({0, 2})}, false, false, false, false},
        {"decoders", {false, false, false, kinds({0, 1})}, false, false, false, true},
        {"cascading servers", {false, false, false, kinds({4})}, false, false, false, true},
        {"alarm hosts", {true, false, false, {}}, true, false, false, false},
        {"access control", {false, true, false, {}}, false, true, false, false},
        {"alarm panels", {false, false, true, {}}, false, false, true, false},
    };
    // One panel goes through all cases, so it has to follow changes in both directions: the column
    // shown for the cascading servers has to be hidden again for the alarm hosts.
    CAlarmEvent panel(nullptr);
    for (const KindsCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        VistrelSim::SetSupportAnswers(*m_controller, c.answers);
        // Asks isHidden() and not isVisible(): the panel is not shown in this test, so isVisible()
        // would be false for every child, whatever the answers say.
        EXPECT_EQ(!Child<QCheckBox>(panel, "m_pCIDChBox")->isHidden(), c.cid);
        EXPECT_EQ(!Child<QCheckBox>(panel, "m_pACSChBox")->isHidden(), c.acs);
        EXPECT_EQ(!Child<QCheckBox>(panel, "m_pCalvorChBox")->isHidden(), c.calvor);
        EXPECT_EQ(!View(panel)->isColumnHidden(7), c.tvWall);
        for (const char* always :
             {"m_pMotionChBox", "m_pVideoChBox", "m_pInputChBox", "m_pDeviceChBox", "m_pIntellChBox", "m_pOtherChBox"})
        {
            EXPECT_FALSE(Child<QCheckBox>(panel, always)->isHidden()) << always;
        }
    }
    // A new panel starts from the answers of the moment.
    CAlarmEvent later(nullptr);
    // No new answers are set after the panel is made, so it has to read them in its construction
    // and not wait for the next change.
    EXPECT_TRUE(View(later)->isColumnHidden(7)) << "the last answer had no decoders";
}

// A hidden column measures 0: kept as the operator's width across a switch of lists, it came back 0 wide when
// decoders came, and the cell the operator clicks for the video wall was not there.
TEST_F(AlarmEventPanelTest, TheVideoWallColumnComesBackWithItsWidthAfterTheListsWereSwitched)
{
    using Category = tessel::Device::DeviceCategory;
    VistrelSim::SetSupportAnswers(*m_controller, {false, false, false, {}});
    CAlarmEvent panel(nullptr);
    // Going to the events and back makes the panel keep and restore the widths while column 7 is
    // hidden, and so measures 0.
    ListButton(panel, "Event")->click();
    ListButton(panel, "Alarm")->click();
    ASSERT_TRUE(View(panel)->isColumnHidden(7));
    VistrelSim::SetSupportAnswers(*m_controller, {false, false, false, {static_cast<Category>(1)}});
    EXPECT_FALSE(View(panel)->isColumnHidden(7));
    // The column gets its own fixed width back, not the 0 it had while the lists were switched.
    EXPECT_EQ(View(panel)->columnWidth(7), 60);
}

TEST_F(AlarmEventPanelTest, TheVideoWallRequestGoesOnThroughTheFacade)
{
    CAlarmEvent panel(nullptr);
    std::vector<std::string> heard;
    // Listens on the controller while the signal below is emitted by the panel, so the text can
    // arrive only if the panel passes its request on.
    QObject::connect(m_controller, &CPublicClientController::SignalShowAlarmVideoOnTvWall, &panel,
                     [&](unsigned int camera, Alarm::AlarmType type)
                     { heard.push_back(std::to_string(camera) + ":" + std::to_string(static_cast<long>(type))); });
    emit panel.SignalShowAlarmVideoOnTvWall(12, static_cast<Alarm::AlarmType>(3));
    EXPECT_THAT(heard, ElementsAre("12:3"));
    // Qt can carry an argument through a queued connection only if its type is registered under
    // the name used in the signal. An unregistered name would make such a signal get lost with a
    // warning at run time.
    EXPECT_NE(QMetaType::type("ID"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("AlarmType"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("AlarmWindowStruct"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("IntelAlarmInfoStruct"), QMetaType::UnknownType);
}

// ---- Docked and tab appearances

TEST_F(AlarmEventPanelTest, ShowHideAndTheTabChangeTheAppearance)
{
    CAlarmEvent panel(nullptr);
    std::vector<std::string> heard;
    // All three signals write into one list, so their order is recorded as well as their number.
    QObject::connect(&panel, &CAlarmEvent::SignalRaise, &panel,
                     [&](bool raised) { heard.push_back(raised ? "raise" : "dock"); });
    QObject::connect(&panel, &CAlarmEvent::SignalShowMaxSize, &panel, [&] { heard.push_back("max"); });
    QObject::connect(&panel, &CAlarmEvent::SignalCloseAlarmFromTab, &panel, [&] { heard.push_back("back"); });
    auto* showHide = Child<QPushButton>(panel, "m_pBtnShowHideContent");
    auto* lock = Child<QPushButton>(panel, "m_pLockBtn");
    auto* view = View(panel);
    // Shown or not is read with isHidden() here as well, because the panel itself is not opened
    // and its children would not count as visible.
    EXPECT_FALSE(panel.IsRaise());
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(showHide->toolTip(), QStringLiteral("Show"));

    showHide->click();
    EXPECT_TRUE(panel.IsRaise());
    // Expanding sets the height of the panel itself, at once and without a layout pass.
    EXPECT_EQ(panel.height(), 215);
    EXPECT_FALSE(view->isHidden());
    EXPECT_FALSE(Child<QFrame>(panel, "pFrameDown")->isHidden());
    EXPECT_EQ(showHide->toolTip(), QStringLiteral("Hide"));
    EXPECT_THAT(showHide->styleSheet().toStdString(), ::testing::HasSubstr("Hide.png"));
    showHide->click();
    EXPECT_FALSE(panel.IsRaise());
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(showHide->toolTip(), QStringLiteral("Show"));

    // "Event" while docked expands; "Alarm" again expands too without choosing anew.
    ListButton(panel, "Event")->click();
    EXPECT_TRUE(panel.IsRaise());
    // The object name changes with the choice, "UnSel" marking the button that is not chosen, so a
    // style sheet can address the two states by name.
    EXPECT_EQ(ListButton(panel, "Alarm")->objectName(), QStringLiteral("m_pBtnAlarmUnSel"));
    EXPECT_EQ(ListButton(panel, "Event")->objectName(), QStringLiteral("m_pBtnEvents"));
    ListButton(panel, "Alarm")->click();
    EXPECT_EQ(Shown(panel)->sourceModel(), Model(panel));
    EXPECT_EQ(ListButton(panel, "Event")->objectName(), QStringLiteral("m_pBtnEventsUnSel"));
    EXPECT_EQ(ListButton(panel, "Alarm")->objectName(), QStringLiteral("m_pBtnAlarm"));
    // Forgets the raising and docking so far; the list at the end covers the tab only.
    heard.clear();

    // In the tab the panel is not raised and yet shows its list. IsRaise() describes the docked
    // strip only and does not tell whether the list is visible.
    EXPECT_TRUE(panel.ShowView());
    EXPECT_FALSE(panel.IsRaise());
    EXPECT_TRUE(lock->isHidden());
    EXPECT_TRUE(showHide->isHidden());
    EXPECT_TRUE(Child<QPushButton>(panel, "m_pBtnMaxsize")->isHidden());
    EXPECT_FALSE(view->isHidden());
    // The limit on the height is lifted, so the tab can stretch the panel to its full size.
    EXPECT_EQ(panel.maximumHeight(), QWIDGETSIZE_MAX);
    // In the tab, entering and leaving change nothing.
    lock->click();
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers directly, so the reaction to the mouse is complete when it returns.
    QApplication::sendEvent(&panel, &enter);
    EXPECT_FALSE(panel.IsRaise());
    panel.HideView();
    EXPECT_FALSE(lock->isHidden());
    // Back from the tab the pin is locked, although the button was clicked while the panel was in
    // the tab.
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Auto Hide"));
    EXPECT_THAT(lock->styleSheet().toStdString(), ::testing::HasSubstr("Ding.png"));
    EXPECT_TRUE(view->isHidden());
    // The exact list also shows that the click on the pin and the entering mouse announced no
    // raise while in the tab.
    EXPECT_THAT(heard, ElementsAre("max", "dock", "back"));
}

TEST_F(AlarmEventPanelTest, WithThePinReleasedTheListHidesASecondAfterTheMouseLeft)
{
    CAlarmEvent panel(nullptr);
    auto* lock = Child<QPushButton>(panel, "m_pLockBtn");
    lock->click();
    // As with the two switches, the tip names the next action: a released pin offers "Lock", a
    // locked one "Auto Hide".
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Lock"));
    EXPECT_THAT(lock->styleSheet().toStdString(), ::testing::HasSubstr("DingRelease.png"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&panel, &enter);
    EXPECT_TRUE(panel.IsRaise());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QTimer* timer = Timer(panel, "m_pAutoHideTimer");
    // Leaving only starts the timer; the list stays up until it runs out, so a mouse that slips
    // off for a moment does not close it.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // Coming back in time keeps it open.
    QApplication::sendEvent(&panel, &enter);
    EXPECT_FALSE(timer->isActive());
    QApplication::sendEvent(&panel, &leave);
    // Started again with its second, then shortened: the hide is what is waited for, not the second.
    ASSERT_TRUE(timer->isActive());
    // Leaving has to set the full second again; only then is it shortened for the wait below.
    EXPECT_EQ(timer->interval(), 1000);
    timer->setInterval(50);
    ASSERT_TRUE(WaitFor([&] { return !panel.IsRaise(); }));
    // The timer has to stop after hiding the list and not fire every interval while the panel is
    // docked.
    EXPECT_FALSE(timer->isActive());
    // Pressed again, leaving keeps the list.
    lock->click();
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Auto Hide"));
    QApplication::sendEvent(&panel, &enter);
    // With the pin locked again, entering does not raise the docked strip; it opens by itself only
    // while the pin is released.
    EXPECT_FALSE(panel.IsRaise());
}

// ---- The pop-up

// Two screens side by side; the panel is on the first. Records the indexes asked.
class CTwoScreens : public Tessel::CAlarmWindowScreens
{
public:
    // Writes into a vector of the test, because the panel takes over the object itself and the
    // test has no other way to read what was asked.
    explicit CTwoScreens(std::vector<int>& asked) : m_asked(asked) {}
    int ScreenCount() const override { return 2; }
    QRect ScreenGeometry(int screen) const override
    {
        // Recorded before the index is examined, so a request for a screen that does not exist is
        // seen too.
        m_asked.push_back(screen);
        switch (screen)
        {
        case 0:
            return QRect(0, 0, 1280, 1024);
        case 1:
            // Starts at x = 1280, where the first screen ends, as both lie in one common
            // coordinate system. A place such as (1300, 10) is therefore on this screen.
            return QRect(1280, 0, 1920, 1080);
        default:
            // An empty rectangle contains no window, so a place on an unknown screen cannot fit.
            return QRect();
        }
    }
    // The same for every widget and not recorded, so the list of asked screens holds only the
    // requests by index.
    QRect HomeGeometry(const QWidget*) const override { return QRect(0, 0, 1280, 1024); }

private:
    // Being a reference, it can be written to from the const ScreenGeometry().
    std::vector<int>& m_asked;
};

struct PlaceCase
{
    const char* name;
    AlarmWindowStruct stored;
    // The index handed to ScreenGeometry(), which may differ from the stored one: 5 is asked as 1,
    // but -1 as -1.
    int askedScreen;
    bool maximised;
    // Not looked at for a maximised pop-up, which is why that case gives an empty point.
    QPoint at;
};

// Sets only the place, the screen and the maximised flag; the remaining fields keep what the
// structure starts with.
AlarmWindowStruct Stored(int x, int y, int screen, bool maximised = false)
{
    AlarmWindowStruct window;
    window.iLeft = x;
    window.iTop = y;
    window.iScreen = screen;
    window.bMaximized = maximised;
    return window;
}

TEST_F(AlarmEventPanelTest, ThePopUpOpensAtItsStoredPlaceCentredOrMaximised)
{
    // Works out to (260, 237), the middle of the first screen for a pop-up of 760 by 550.
    const QPoint centred((1280 - 760) / 2, (1024 - 550) / 2);
    // The edges count as inside: 520 + 760 = 1280 and 474 + 550 = 1024 still fit, while 521 and
    // 475 go one pixel over. The last misfit was stored for screen 1 but is centred on the first,
    // the panel's own; the middle of the second would be at x = 1860.
    const std::vector<PlaceCase> cases = {
        {"a place that fits", Stored(100, 50, 0), 0, false, QPoint(100, 50)},
        {"touching the right and bottom edges", Stored(520, 474, 0), 0, false, QPoint(520, 474)},
        {"over the right edge", Stored(521, 50, 0), 0, false, centred},
        {"over the bottom edge", Stored(100, 475, 0), 0, false, centred},
        {"a screen above the last becomes the last", Stored(1300, 10, 5), 1, false, QPoint(1300, 10)},
        {"a negative screen is asked unchanged", Stored(100, 50, -1), -1, false, centred},
        {"a place off its screen", Stored(5000, 5000, 1), 1, false, centred},
        {"maximised on its screen", Stored(100, 50, 0, true), 0, true, QPoint()},
    };
    for (const PlaceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Settings()->GetAlarmWindowConfig()->SetAlarmWindowConfig(c.stored));
        CAlarmEvent panel(nullptr);
        std::vector<int> asked;
        // Has to come before SetAlarmWindowLocation(); otherwise the real screens of the machine
        // that runs the test would decide the place.
        panel.SetWindowScreens(std::make_unique<CTwoScreens>(asked));
        CAlarmPreviewDlg* popUp = PopUp(panel);
        ASSERT_NE(popUp, nullptr);
        // Hides the pop-up at the end of every case, also after a failed check, before the panel
        // that holds it is destroyed.
        CScopeGuard closed([popUp] { popUp->hide(); });
        EXPECT_FALSE(popUp->isVisible());
        panel.SetAlarmWindowLocation();
        // Exactly one request: the screen is looked up once for each placing.
        EXPECT_THAT(asked, ElementsAre(c.askedScreen));
        EXPECT_EQ(popUp->isMaximized(), c.maximised);
        if (!c.maximised)
        {
            // The place and the size are compared only for a normal window; for a maximised one
            // the window system sets them.
            EXPECT_EQ(popUp->pos(), c.at);
            EXPECT_EQ(popUp->size(), QSize(760, 550));
        }
    }
}

TEST_F(AlarmEventPanelTest, ClosingThePopUpStoresItsPlaceAndChoice)
{
    CAlarmEvent panel(nullptr);
    CAlarmPreviewDlg* popUp = PopUp(panel);
    popUp->move(123, 45);
    popUp->SetAlarmShowCur(false);
    // The pop-up has not been shown yet; closing the panel has to store its place all the same.
    panel.Close();
    AlarmWindowStruct stored = Settings()->GetAlarmWindowConfig()->GetAlarmWindowConfig();
    EXPECT_EQ(stored.iLeft, 123);
    EXPECT_EQ(stored.iTop, 45);
    EXPECT_FALSE(stored.bShowCurrent);
    EXPECT_EQ(stored.iWidth, 760);
    EXPECT_EQ(stored.iHeight, 550);
    // Read from the database itself: the table keeps a single row for the pop-up.
    EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM AlarmWindow"), std::vector<std::vector<std::string>>{{"1"}});

    // Shown and closed by the operator: the new place is stored again.
    popUp->show();
    popUp->move(200, 100);
    popUp->SetAlarmShowCur(true);
    popUp->close();
    // Closing the pop-up alone has to store as well, without a second Close() of the panel.
    stored = Settings()->GetAlarmWindowConfig()->GetAlarmWindowConfig();
    EXPECT_EQ(stored.iLeft, 200);
    EXPECT_EQ(stored.iTop, 100);
    EXPECT_TRUE(stored.bShowCurrent);
    Settings()->UninitManager();
    Settings()->InitManager();
    // The reload shows that the second place reached the database and did not merely change the
    // object in memory.
    EXPECT_EQ(Settings()->GetAlarmWindowConfig()->GetAlarmWindowConfig().iLeft, 200);
}

TEST_F(AlarmEventPanelTest, AnAlarmOpensThePopUpOnceAndAVisiblePopUpKeepsItsAlarmAndPlace)
{
    ASSERT_TRUE(Settings()->GetAlarmWindowConfig()->SetAlarmWindowConfig(Stored(100, 50, 0)));
    CAlarmEvent panel(nullptr);
    std::vector<int> asked;
    panel.SetWindowScreens(std::make_unique<CTwoScreens>(asked));
    CAlarmPreviewDlg* popUp = PopUp(panel);
    CScopeGuard closed([popUp] { popUp->hide(); });
    // The same signal that the model sends for a new alarm; the number is the alarm's index, and
    // no row has to exist for it here.
    emit Model(panel)->SignalAutoPreview(3);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->GetAlarmId(), 3u);
    EXPECT_EQ(popUp->pos(), QPoint(100, 50));
    popUp->move(300, 200);
    emit Model(panel)->SignalAutoPreview(4);
    // The second alarm neither replaces the one being looked at nor moves the window back to its
    // stored place.
    EXPECT_EQ(popUp->GetAlarmId(), 3u);
    EXPECT_EQ(popUp->pos(), QPoint(300, 200));
    // Index 0 takes the oldest previewable alarm; with none, nothing happens.
    popUp->hide();
    // The list is empty in this test, so there is no previewable alarm to find and the pop-up has
    // to stay closed.
    panel.OnAutoPreview(0);
    EXPECT_FALSE(popUp->isVisible());
    // Stored maximised, it opens maximised and stays so.
    ASSERT_TRUE(Settings()->GetAlarmWindowConfig()->SetAlarmWindowConfig(Stored(100, 50, 0, true)));
    // The setting was changed while the panel existed, so the place has to be read at each opening
    // and not once at the start.
    emit Model(panel)->SignalAutoPreview(5);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_TRUE(popUp->isMaximized());
    EXPECT_EQ(popUp->GetAlarmId(), 5u);
    // Where the client maximises to the whole screen, it opens full screen and stays so.
    using OxelGUIToolkit::CWidgetMaximizeManager;
    CWidgetMaximizeManager* manager = OxelGUIToolkit::CUiSingleton<CWidgetMaximizeManager>::Instance();
    // The mode belongs to a manager shared by the whole process; it is put back at the end so that
    // later tests find it unchanged.
    const OxelGUIToolkit::WidgetMaximizeMode mode = manager->GetWidgetMaximizeMode();
    CScopeGuard restore([manager, mode] { manager->SetWidgetMaximizeMode(mode); });
    manager->SetWidgetMaximizeMode(OxelGUIToolkit::WidgetMaximizeFullScreen);
    // Hidden first, since a visible pop-up would ignore the next alarm, as shown above.
    popUp->hide();
    emit Model(panel)->SignalAutoPreview(6);
    EXPECT_TRUE(popUp->isVisible());
    // The stored flag is the same as before; the manager's mode alone turns maximised into full
    // screen.
    EXPECT_TRUE(popUp->isFullScreen());
}

// The pop-up that a new alarm opens leaves the keyboard with the client's window in use; opened from its row by the
// operator, it takes it as any window does.
TEST_F(AlarmEventPanelTest, TheAutomaticPopUpLeavesTheKeyboardWithTheWindowInUse)
{
    CAlarmEvent panel(nullptr);
    CAlarmPreviewDlg* popUp = PopUp(panel);
    CScopeGuard closed([popUp] { popUp->hide(); });
    QWidget working;
    working.resize(320, 200);
    working.show();
    working.activateWindow();
    // The other window has to be active before the alarm comes, or there would be no keyboard
    // focus to leave alone.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &working; }));
    emit Model(panel)->SignalAutoPreview(3);
    ASSERT_TRUE(popUp->isVisible());
    // Tests the attribute and not the active window: it tells Qt to show the pop-up without
    // activating it, and reading it does not depend on how soon the window system reacts.
    EXPECT_TRUE(popUp->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(AlarmEventPanelTest, WhileTheMainWindowIsMinimisedEachAlarmAlertsOnceAndOpensThePopUpMinimised)
{
    QWidget mainWindow;
    // Registered before the panel is made. The fixture clears it again in TearDown(), as this
    // widget ends with the test.
    OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance()->SetMainWindow(&mainWindow);
    mainWindow.showMinimized();
    CAlarmEvent panel(nullptr);
    CAlarmPreviewDlg* popUp = PopUp(panel);
    CScopeGuard closed([popUp] { popUp->hide(); });
    int alerts = 0;
    QObject::connect(&panel, &CAlarmEvent::SignalShowActiveStatus, &panel, [&] { ++alerts; });
    Child<QToolButton>(panel, "m_pAlarmAutoPreviewBtn")->click();
    for (int i = 0; i < 5; ++i)
    {
        // Minimising five times has to count as one state: the alarm that follows may raise the
        // alert once and not five times.
        emit panel.SignalShowMinSize();
    }
    emit Model(panel)->SignalAutoPreview(1);
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(popUp->isMinimized());
    // The alarm leaves the main window minimised; opening the pop-up must not bring it up.
    EXPECT_TRUE(mainWindow.isMinimized());
    // Shown again, the main window brings the pop-up back.
    emit panel.SignalMainWindowShow();
    EXPECT_FALSE(popUp->isMinimized());

    // With preview after minimising, minimising no longer alerts.
    ASSERT_TRUE(Settings()->GetSystemConfig()->SetEnablePreviewAfterMinimized(true));
    emit panel.SignalShowMinSize();
    // Closed again so that the next alarm opens it anew; while it is visible, the alarm would be
    // passed over.
    popUp->hide();
    emit Model(panel)->SignalAutoPreview(2);
    // Still the one alert from before. With this setting, the alarm restores the main window and
    // opens the pop-up at normal size instead.
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(mainWindow.isMinimized());
    EXPECT_FALSE(popUp->isMinimized());
}

// An announcement without an alarm index previews the oldest alarm that has something to preview, not the newest
// row nor a row without a preview.
TEST_F(AlarmEventPanelTest, AnAnnouncementWithoutAnIndexPreviewsTheOldestPreviewableAlarm)
{
    CAlarmEvent panel(nullptr);
    CAlarmPreviewDlg* popUp = PopUp(panel);
    ASSERT_NE(popUp, nullptr);
    CScopeGuard closed([popUp] { popUp->hide(); });
    CAlarmModel* model = Model(panel);
    // Rows come at the top, newest first: 9 (previewable), 4 (nothing to preview), 7 and 8 (previewable).
    for (const auto& [serial, previewable] :
         std::vector<std::pair<unsigned int, bool>>{{8u, true}, {7u, true}, {4u, false}, {9u, true}})
    {
        // Built by hand, because the test needs to choose the serial number and the preview flag
        // of each row freely.
        QList<QStandardItem*> row;
        for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
        {
            // The model takes ownership of the items with insertRow(), so nothing is deleted here.
            // Each column gets an item, since a missing one would be a null pointer in the list.
            row.append(new QStandardItem());
        }
        row[CAlarmModel::COLUMN_PREVIEW]->setData(previewable, CAlarmModel::ROLE_USER);
        row[CAlarmModel::COLUMN_PREVIEW]->setData(serial, CAlarmModel::ROLE_SERIAL);
        model->insertRow(0, row);
    }
    panel.OnAutoPreview(0);
    EXPECT_TRUE(popUp->isVisible());
    // The lowest serial with a preview wins. 4 is lower but has nothing to preview, 9 is the top
    // row, and 8 is at the bottom, having come in first; so the choice goes by the serial and not
    // by the position of the row.
    EXPECT_EQ(popUp->GetAlarmId(), 7u);
}
} // namespace
} // namespace tessel::test
