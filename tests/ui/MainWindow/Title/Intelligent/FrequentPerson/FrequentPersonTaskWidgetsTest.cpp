// The frequent-person task dialogs over the maker's devices of the fake plug-ins, and the task tile.

#include "tests/ui/MainWindow/Title/Intelligent/FrequentPerson/TaskDevicesTest.h"
#include "tests/support/ScopeGuard.h"

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/CreatTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/DeleteTaskWnd.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDConflictTaskWidget.h"

#include "ui_CreatTaskWnd.h"
#include "ui_DeleteTaskWnd.h"
#include "ui_HFPDConflictTaskWidget.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/SearchHFPDImageFile.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
// Item data role under which the device tree hands out a row's category. It lies above
// Qt::UserRole (256), so it cannot clash with Qt's own roles. A role that the model does not
// answer gives an invalid variant, which toInt() turns into 0, so a mismatch here would shrink the
// listed categories to {0}.
constexpr int kCategoryRole = 709;

using CCreatTaskWndTest = CTaskDevicesTest;

// Reads the untouched form first, then confirms it and reads the same values back through the
// dialog's getters, so a default that is changed in the form has to change in both halves.
TEST_F(CCreatTaskWndTest, TheFormStartsWithItsDefaultsOverTheListedCategories)
{
    EXPECT_EQ(m_pDialog->windowTitle(), "CSelectDevice");
    EXPECT_EQ(Form().m_pLabelDevice->text(), "Device");
    EXPECT_EQ(Form().m_pDateTimeStart->time(), QTime(0, 0, 0));
    EXPECT_EQ(Form().m_pDateTimeEnd->time(), QTime(23, 59, 59));
    EXPECT_EQ(Form().m_pFrameSim->GetValue(), 85);
    EXPECT_EQ(Form().m_pFrameSim->GetMinimum(), 80);
    EXPECT_EQ(Form().m_pFrameSim->GetMaximum(), 100);
    // The similarity control is disabled but still counts: its 85 is expected in the task data
    // after the confirmation below.
    EXPECT_FALSE(Form().m_pFrameSim->isEnabled());
    EXPECT_EQ(Form().m_pLineEditCapInterval->text(), "10");
    EXPECT_EQ(Form().m_pLineEditthreshold->text(), "7");
    EXPECT_EQ(Form().m_pLineEditCapInterval->toolTip(), "Capture Interval: [1 to 60]. Unit: min");
    EXPECT_EQ(Form().m_pLineEditthreshold->toolTip(), "Frequency Threshold: [5 to 100].");

    // A set, because several devices may share a category and the order of the rows does not
    // matter here.
    std::set<int> listed;
    QAbstractItemModel* model = Form().m_pServerView->model();
    // rowCount() and index() are called without a parent, so only the top-level rows are compared.
    for (int row = 0; row < model->rowCount(); ++row)
    {
        listed.insert(model->index(row, 0).data(kCategoryRole).toInt());
    }
    EXPECT_EQ(listed, (std::set<int>{0, 1, 8, 101, 104})) << "no storage server, transport or cloud device";
    EXPECT_FALSE(Row("storage").isValid());

    // Choosing a row is the only input the form needs: the default times, interval 10 and
    // threshold 7 pass the remaining checks as they stand.
    Form().m_pServerView->setCurrentIndex(Row("dev-guid"));
    m_pDialog->OnApplyBtn();
    ASSERT_THAT(m_results, testing::ElementsAre(QDialog::Accepted));
    Rekmo::HFPDCollisionInputData data;
    m_pDialog->GetCollisionTaskData(data);
    EXPECT_EQ(data.iCaptureInterval, 10);
    EXPECT_EQ(data.iSimilarity, 85);
    EXPECT_EQ(data.iThreshold, 7);
    // The date is taken from the form, so the test does not depend on the day it runs. Only the
    // time of day is fixed, at the first and the last second.
    EXPECT_EQ(data.strStartTime, Form().m_pDateTimeStart->date().toString(Qt::ISODate).toStdString() + "T00:00:00");
    EXPECT_EQ(data.strEndTime, Form().m_pDateTimeEnd->date().toString(Qt::ISODate).toStdString() + "T23:59:59");
    std::string guid;
    // Starts from a category other than the expected one, so the check below proves that the
    // getter wrote it.
    Device::DeviceCategory category = Device::CATEGORY_NONE;
    m_pDialog->GetIPDevice(guid, category);
    EXPECT_EQ(guid, "dev-guid");
    EXPECT_EQ(category, Device::ENCODE_DEVICE);
    EXPECT_NE(m_pDialog->GetDevice(), nullptr);
}

// Each refused row expects exactly one notice, which shows that checking stops at the first
// failure. "both empty" fixes the order of the last two checks: with interval and threshold both
// missing, only the interval is reported.
TEST_F(CCreatTaskWndTest, ConfirmationsAreCheckedInOrderAndARefusalKeepsTheDialogOpen)
{
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0, 0));
    const struct
    {
        const char* name;
        bool select;
        // Seconds from start to end; a negative span puts the end first, so -60 gives 07:59:00
        // against a start of 08:00:00. The limit of seven days is inclusive: 7 * 24 * 3600 =
        // 604800 is accepted and 604801 is refused.
        qint64 span;
        const char* interval;
        const char* threshold;
        const char* notice; // null: accepted
    } cases[] = {
        {"no row", false, 3600, "10", "7", "Please select a device."},
        {"start equals end", true, 0, "10", "7", "The start time can't be later than or equal to end time."},
        {"end before start", true, -60, "10", "7", "The start time can't be later than or equal to end time."},
        {"exactly seven days", true, 604800, "10", "7", nullptr},
        {"a second more", true, 604801, "10", "7", "Time interval cannot be longer than 7 days."},
        {"both empty", true, 3600, "", "", "The capture interval cannot be empty."},
        {"threshold empty", true, 3600, "10", "", "The threshold cannot be empty."},
        {"threshold 4", true, 3600, "10", "4", "The threshold should be between 5 and 100."},
        {"threshold 5", true, 3600, "60", "5", nullptr},
        {"threshold 100", true, 3600, "1", "100", nullptr},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.name);
        // A new dialog for each case, so no selection or text carries over from the case before.
        // The connection to finished ended with the old dialog and has to be made again, and the
        // collected results are emptied with it.
        m_pDialog = std::make_unique<CCreatTaskWnd>();
        m_results.clear();
        QObject::connect(m_pDialog.get(), &QDialog::finished, [this](int result) { m_results.push_back(result); });
        // Drops the notices of the previous case; the checks below compare the whole list, not
        // just its last entry.
        VistrelSim::Reset();
        if (item.select)
        {
            Form().m_pServerView->setCurrentIndex(Row("host"));
        }
        Form().m_pDateTimeStart->setDateTime(start);
        // The end is derived from the fixed start, so the outcome does not depend on the current
        // date.
        Form().m_pDateTimeEnd->setDateTime(start.addSecs(item.span));
        Form().m_pLineEditCapInterval->setText(item.interval);
        Form().m_pLineEditthreshold->setText(item.threshold);
        m_pDialog->OnApplyBtn();
        if (item.notice == nullptr)
        {
            EXPECT_THAT(m_results, testing::ElementsAre(QDialog::Accepted));
            EXPECT_TRUE(NoticeTexts().empty());
            Rekmo::HFPDCollisionInputData data;
            m_pDialog->GetCollisionTaskData(data);
            // The expected numbers come from the typed texts, so the accepted rows also prove the
            // conversion: "100" must arrive as 100 and "60" as 60.
            EXPECT_EQ(data.iThreshold, QString(item.threshold).toInt());
            EXPECT_EQ(data.iCaptureInterval, QString(item.interval).toInt());
            // ISO text without a zone suffix, as the time is local: for the row of exactly seven
            // days it is 2026-12-08T08:00:00.
            EXPECT_EQ(data.strEndTime, start.addSecs(item.span).toString(Qt::ISODate).toStdString());
            continue;
        }
        // No result means that finished was not emitted, so the operator can correct the input and
        // confirm again.
        EXPECT_TRUE(m_results.empty()) << "the dialog stays open";
        EXPECT_THAT(NoticeTexts(), testing::ElementsAre(QString(item.notice)));
        EXPECT_EQ(VistrelSim::Notices().at(0).kind, VistrelSim::NoticeKind::Notice);
    }
}

// Ends the dialog through its scripted Cancel and Close answers. The device is stored before the
// threshold is checked, so a refused confirmation leaves it behind, and ending the dialog has to
// clear it.
TEST_F(CCreatTaskWndTest, CancelAndCloseForgetTheDeviceChosenBeforeARefusal)
{
    for (const OxelGUIToolkitSim::Answer answer : {OxelGUIToolkitSim::Answer::Cancel, OxelGUIToolkitSim::Answer::Close})
    {
        m_pDialog = std::make_unique<CCreatTaskWnd>();
        Form().m_pServerView->setCurrentIndex(Row("decoder"));
        // 4 is just below the lowest accepted threshold of 5; the other fields stay valid, so the
        // refusal comes from the last check, when the device is already stored.
        Form().m_pLineEditthreshold->setText("4");
        // The steps are queued before exec(), because exec() returns only once the dialog has
        // ended. They run in the order they were pushed: confirm, look at the kept device, then
        // answer.
        OxelGUIToolkitSim::PushAction([](QDialog& dialog) { static_cast<CCreatTaskWnd&>(dialog).OnApplyBtn(); });
        OxelGUIToolkitSim::PushAction(
            [](QDialog& dialog)
            {
                // This look has to happen while the dialog is still open; after exec() the device
                // is expected to be gone.
                std::string guid;
                Device::DeviceCategory category = Device::CATEGORY_NONE;
                static_cast<CCreatTaskWnd&>(dialog).GetIPDevice(guid, category);
                EXPECT_EQ(guid, "decoder") << "kept after the refused threshold";
            });
        OxelGUIToolkitSim::PushAnswer(answer);
        EXPECT_EQ(m_pDialog->exec(), QDialog::Rejected);
        // Both variables start with values that differ from the expected ones, so a getter that
        // left its arguments alone would fail the checks.
        std::string guid = "left over";
        Device::DeviceCategory category = Device::ENCODE_DEVICE;
        m_pDialog->GetIPDevice(guid, category);
        EXPECT_EQ(guid, "");
        // Compared as an unsigned 32-bit number, so the check holds whether the enum's underlying
        // type is signed or not. This is a different value from the CATEGORY_NONE used as a start
        // value elsewhere.
        EXPECT_EQ(static_cast<std::uint32_t>(category), 0xFFFFFFFFu);
    }
}

// The page's title is wider than the form needs: the form then spreads over the dialog's whole width instead of
// leaving an empty strip beside the fields.
TEST_F(CCreatTaskWndTest, TheFormFillsTheWidthThatALongTitleGivesTheDialog)
{
    m_pDialog->SetTitle("Create Frequently Appeared Person Comparison Task Create Frequently Appeared Person");
    // The layout gives the widgets their final geometry when the dialog is shown; positions
    // measured earlier would be those of an unlaid form.
    m_pDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    const QWidget* cancel = m_pDialog->GetCancelBtn();
    // The button and the fields may have different parents, so their own x() values cannot be
    // compared. mapTo() brings each right edge into the dialog's coordinates.
    const int cancelRight = cancel->mapTo(m_pDialog.get(), QPoint(cancel->width(), 0)).x();
    // The casts give both entries one type; a braced list of different pointer types cannot be
    // deduced for the loop.
    for (const QWidget* field :
         {static_cast<const QWidget*>(Form().m_pFrameDevice), static_cast<const QWidget*>(Form().m_pLineEditthreshold)})
    {
        SCOPED_TRACE(field->objectName().toStdString());
        const int right = field->mapTo(m_pDialog.get(), QPoint(field->width(), 0)).x();
        // Allows for margins of up to 20 pixels: with the Cancel button ending at 600, a field
        // must reach at least 580.
        EXPECT_GE(right, cancelRight - 20) << "the field reaches the dialog's right edge";
    }
    // With this constraint the dialog takes the size its layout asks for and the operator cannot
    // drag it wider, so the extra width can only come from the content.
    EXPECT_EQ(m_pDialog->layout()->sizeConstraint(), QLayout::SetFixedSize);
}

// What the operator can type into the capture interval: a lone sign passes the validator while typing but holds
// no interval, so it must not reach the device as 0.
TEST_F(CCreatTaskWndTest, ACaptureIntervalOfOnlyASignIsRefusedAsEmpty)
{
    // The validator works on each key. "0" is dropped and leaves the field empty; of "61" the 6 is
    // taken and the 1 refused, because 61 is above 60, so the task gets 6. "+7" stays as typed and
    // counts as 7.
    const struct
    {
        const char* typed;
        const char* shown;  // what the field holds after typing
        const char* notice; // null: accepted
    } cases[] = {
        {"+", "+", "The capture interval cannot be empty."},
        {"0", "", "The capture interval cannot be empty."},
        {"61", "6", nullptr},
        {"+7", "+7", nullptr},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.typed);
        m_pDialog = std::make_unique<CCreatTaskWnd>();
        m_results.clear();
        QObject::connect(m_pDialog.get(), &QDialog::finished, [this](int result) { m_results.push_back(result); });
        VistrelSim::Reset();
        Form().m_pServerView->setCurrentIndex(Row("host"));
        // The field starts with its default 10, and the keys would be added to that text.
        Form().m_pLineEditCapInterval->clear();
        // Real key events are needed here, because setText() puts a text into a line edit without
        // asking the validator.
        QTest::keyClicks(Form().m_pLineEditCapInterval, item.typed);
        // Stops the test if the field holds something else, as the notice would then belong to a
        // different input.
        ASSERT_EQ(Form().m_pLineEditCapInterval->text(), item.shown);
        m_pDialog->OnApplyBtn();
        if (item.notice == nullptr)
        {
            EXPECT_THAT(m_results, testing::ElementsAre(QDialog::Accepted));
            Rekmo::HFPDCollisionInputData data;
            m_pDialog->GetCollisionTaskData(data);
            EXPECT_EQ(data.iCaptureInterval, QString(item.shown).toInt());
            continue;
        }
        EXPECT_TRUE(m_results.empty()) << "the dialog stays open";
        EXPECT_THAT(NoticeTexts(), testing::ElementsAre(QString(item.notice)));
    }
}

// Escape and the window's own close end the dialog as Cancel does: the page would otherwise find the device
// kept from the refused confirmation and create a task with the form's empty values.
TEST_F(CCreatTaskWndTest, EscapeAndTheWindowsCloseForgetTheDeviceChosenBeforeARefusal)
{
    // The two ways take different paths through QDialog, the key handler and the close event, so
    // each gets its own round with a new dialog.
    for (const bool escape : {true, false})
    {
        SCOPED_TRACE(escape ? "escape" : "window close");
        m_pDialog = std::make_unique<CCreatTaskWnd>();
        Form().m_pServerView->setCurrentIndex(Row("decoder"));
        Form().m_pLineEditthreshold->setText("4");
        // Shown without exec(), so control stays with the test, which can confirm, send the key
        // and look at the dialog in between.
        m_pDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
        m_pDialog->OnApplyBtn();
        std::string guid;
        Device::DeviceCategory category = Device::CATEGORY_NONE;
        m_pDialog->GetIPDevice(guid, category);
        // Without a device kept at this point, the empty GUID expected at the end would prove
        // nothing.
        ASSERT_EQ(guid, "decoder") << "kept after the refused threshold";
        if (escape)
        {
            QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
        }
        else
        {
            m_pDialog->close();
        }
        // Rejected is also the result of a dialog that has not ended yet, so it takes this check
        // to show that the dialog was really closed.
        EXPECT_FALSE(m_pDialog->isVisible());
        EXPECT_EQ(m_pDialog->result(), QDialog::Rejected);
        // guid still holds "decoder" from the call above, so the empty text has to come from the
        // getter.
        m_pDialog->GetIPDevice(guid, category);
        EXPECT_EQ(guid, "");
        EXPECT_EQ(static_cast<std::uint32_t>(category), 0xFFFFFFFFu);
    }
}

// The row is selected, but the device behind it cannot be resolved at the moment of confirming.
// The dialog then neither ends nor shows a notice, unlike the case without a selection.
TEST_F(CCreatTaskWndTest, ARowTheFacadeDoesNotKnowIsRefusedSilently)
{
    auto device = m_norv.AddDevice("vanishing", -1);
    // Name and GUID are filled in before the device is reported, so the report already finds them;
    // Row() later looks the device up as "vanishing".
    device->stRecord.strDeviceName = "Vanishing";
    device->stRecord.strDeviceGUID = "vanishing";
    m_norv.ReportDevice(1, "vanishing");
    // Lets work queued by the report finish before the tree is searched.
    ProcessEvents();
    const QModelIndex row = Row("vanishing");
    ASSERT_TRUE(row.isValid());
    Form().m_pServerView->setCurrentIndex(row);
    // The facade no longer finds the device, while the tree still lists it.
    m_norv.RemoveDevice("vanishing");
    // Confirms the state the test is about. No events are processed between the removal and
    // OnApplyBtn(), so the tree gets no chance to catch up.
    ASSERT_EQ(m_pFacade->GetIDeviceByGUID("vanishing"), nullptr);
    m_pDialog->OnApplyBtn();
    EXPECT_TRUE(m_results.empty());
    EXPECT_TRUE(NoticeTexts().empty());
}

// The simulator's answers are shared by the whole process. Resetting on both sides keeps answers
// queued elsewhere out of these tests and leaves none behind for the next one.
class CDeleteTaskWndTest : public ::testing::Test
{
protected:
    void SetUp() override { OxelGUIToolkitSim::Reset(); }
    void TearDown() override { OxelGUIToolkitSim::Reset(); }
};

TEST_F(CDeleteTaskWndTest, ConfirmKeepsTrueCancelAndCloseFalse)
{
    CDeleteTaskWnd dialog;
    EXPECT_EQ(dialog.windowTitle(), "CSelectDevice");
    EXPECT_EQ(dialog.GetWndShowText(), "Are you sure to cancel the task you selected?");
    // Starts as true, so the false below has to come from the dialog: a question not yet answered
    // counts as no.
    bool status = true;
    dialog.GetKeepTaskStatus(status);
    EXPECT_FALSE(status);
    dialog.SetWndShowText("Clear Task List?");
    EXPECT_EQ(dialog.GetWndShowText(), "Clear Task List?");
    // A yes stands before each no on the same dialog object, so Cancel and Close have to turn an
    // earlier true back into false instead of just leaving the initial value.
    const struct
    {
        OxelGUIToolkitSim::Answer answer;
        bool keep;
    } cases[] = {{OxelGUIToolkitSim::Answer::Confirm, true},
                 {OxelGUIToolkitSim::Answer::Cancel, false},
                 {OxelGUIToolkitSim::Answer::Confirm, true},
                 {OxelGUIToolkitSim::Answer::Close, false}};
    for (const auto& item : cases)
    {
        // Queued first, because exec() blocks until the dialog has its answer.
        OxelGUIToolkitSim::PushAnswer(item.answer);
        dialog.exec();
        dialog.GetKeepTaskStatus(status);
        EXPECT_EQ(status, item.keep);
    }
}

// The page reuses the dialog, so a yes given to an earlier question must not answer one closed by Escape or
// by the window's own close.
TEST_F(CDeleteTaskWndTest, EscapeAndTheWindowsCloseAnswerNoAfterAnEarlierYes)
{
    // One object for both rounds, since the reuse is what is being tested.
    CDeleteTaskWnd dialog;
    for (const bool escape : {true, false})
    {
        SCOPED_TRACE(escape ? "escape" : "window close");
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        dialog.exec();
        bool status = false;
        dialog.GetKeepTaskStatus(status);
        // The earlier yes has to be in place, or the false at the end could be just the initial
        // state.
        ASSERT_TRUE(status);
        // This time no answer is queued and exec() is not used, so the dialog ends only through
        // the key or the close below.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (escape)
        {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        else
        {
            dialog.close();
        }
        EXPECT_FALSE(dialog.isVisible());
        dialog.GetKeepTaskStatus(status);
        EXPECT_FALSE(status);
    }
}

TEST(CHFPDConflictTaskWidgetTest, ANewTileShowsTheRunningTask)
{
    Tessel::CHFPDConflictTaskWidget tile;
    Ui_CHFPDConflictTaskWidget& form = *tile.GetUi();
    tile.resize(300, 80);
    // isVisible() is true only when the parents are shown too, so the visibility checks below need
    // the tile on screen first.
    tile.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
    EXPECT_GE(tile.minimumWidth(), 236);
    // Starts from 0, which is a real status (success), so the -1 has to be written by the tile.
    int status = 0;
    tile.GetCompleteStatus(status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(form.m_pDeletePbt->text(), "Cancel");
    EXPECT_EQ(form.label_2->text(), "Current Progress: ");
    EXPECT_TRUE(form.m_pProgressBar->isVisible());
    EXPECT_FALSE(form.m_pLabelResult->isVisible());
    EXPECT_FALSE(form.m_pLabelSearchResult->isVisible());
    EXPECT_FALSE(form.m_pLabelSearchResultData->isVisible());
    tile.SetDeviceName("<b>Lobby NVR</b>");
    EXPECT_EQ(form.m_pLabelDeviceName->text(), "<b>Lobby NVR</b>");
    // text() returns the same string in either format; it takes this check to show that a name
    // containing tags appears literally and is not rendered as bold.
    EXPECT_EQ(form.m_pLabelDeviceName->textFormat(), Qt::PlainText);
    tile.SetTaskProgress(30);
    EXPECT_EQ(form.m_pProgressBar->value(), 30);

    int clicked = 0;
    int deleted = 0;
    QObject::connect(&tile, &Tessel::CHFPDConflictTaskWidget::SignalClicked, [&] { ++clicked; });
    QObject::connect(&tile, &Tessel::CHFPDConflictTaskWidget::SignalDelete, [&] { ++deleted; });
    // The tile reacts to the press itself, without waiting for the release, and only to the left
    // button.
    QTest::mousePress(&tile, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&tile, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked, 0);
    QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(deleted, 0);
    // Deleting has its own signal: the press on the tile above left this count at 0, and only the
    // button raises it.
    QTest::mouseClick(form.m_pDeletePbt, Qt::LeftButton);
    EXPECT_EQ(deleted, 1);
    tile.SetCancelShow(false);
    EXPECT_FALSE(form.m_pDeletePbt->isVisible());
}

TEST(CHFPDConflictTaskWidgetTest, TheCompleteStatusSwitchesBetweenResultAndRunningViews)
{
    // Rows 0 to 2 show a result, the others the running view. Statuses 9 and -1 are both stored as
    // 3. A failure ignores its count: the number stays at the 5 set beforehand although 12 is
    // passed. The percentage shows only in the stopped text, "40% Stopped".
    const struct
    {
        int status;
        int count;
        int percent;
        int stored;
        const char* text; // null: the running view
        const char* style;
        const char* number;
    } cases[] = {
        {0, 12, 40, 0, "Success", "color:#6ebe56;", "12"},
        {1, 12, 40, 1, "Failure", "color:#da4236;", "5"},
        {2, 12, 40, 2, "40% Stopped", "color:#c1c1c1;", "12"},
        {3, 0, 0, 3, nullptr, nullptr, nullptr},
        {9, 0, 0, 3, nullptr, nullptr, nullptr},
        {-1, 0, 0, 3, nullptr, nullptr, nullptr},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.status);
        Tessel::CHFPDConflictTaskWidget tile;
        Ui_CHFPDConflictTaskWidget& form = *tile.GetUi();
        tile.show();
        // This call also puts the tile into the result view, so the running rows have to switch it
        // back rather than merely leave it as it started.
        tile.SetCompleteStatus(0, 5, 0); // a number from before
        tile.SetCompleteStatus(item.status, item.count, item.percent);
        // No row stores -2, so a getter that wrote nothing would be noticed.
        int stored = -2;
        tile.GetCompleteStatus(stored);
        EXPECT_EQ(stored, item.stored);
        if (item.text == nullptr)
        {
            EXPECT_TRUE(form.m_pProgressBar->isVisible());
            EXPECT_FALSE(form.m_pLabelResult->isVisible());
            EXPECT_FALSE(form.m_pLabelSearchResult->isVisible());
            EXPECT_FALSE(form.m_pLabelSearchResultData->isVisible());
            continue;
        }
        EXPECT_FALSE(form.m_pProgressBar->isVisible());
        EXPECT_TRUE(form.m_pLabelResult->isVisible());
        EXPECT_EQ(form.m_pLabelResult->text(), item.text);
        EXPECT_EQ(form.m_pLabelResult->styleSheet(), item.style);
        EXPECT_TRUE(form.m_pLabelSearchResult->isVisible());
        EXPECT_EQ(form.m_pLabelSearchResult->text(), "Search Result");
        EXPECT_EQ(form.m_pLabelSearchResultData->text(), item.number);
    }
}
// The texts of a tile's shown labels and button that are wider than their room, "<text> needs <n> has <m>".
std::vector<std::string> CutTexts(const Ui_CHFPDConflictTaskWidget& form)
{
    std::vector<std::string> cuts;
    // Takes the text by value, because the copy is shortened while the widget keeps its own.
    const auto check = [&](const QWidget* widget, QString text, int room)
    {
        // Trailing blanks show nothing.
        while (text.endsWith(QLatin1Char(' ')))
        {
            text.chop(1);
        }
        // Measured with the widget's own font, so a font set on a single label is taken into
        // account.
        const int need = widget->fontMetrics().horizontalAdvance(text);
        // Widgets of the view that is not shown are skipped. A text exactly as wide as its room
        // still fits.
        if (widget->isVisible() && !text.isEmpty() && need > room)
        {
            cuts.push_back(text.toStdString() + " needs " + std::to_string(need) + " has " + std::to_string(room));
        }
    };
    for (const QLabel* label : {form.m_pLabelDeviceName, form.label_2, form.m_pLabelResult, form.m_pLabelSearchResult,
                                form.m_pLabelSearchResultData})
    {
        check(label, label->text(), label->contentsRect().width());
    }
    // Handled apart from the loop, as a button is not a QLabel; the measurement is the same.
    check(form.m_pDeletePbt, form.m_pDeletePbt->text(), form.m_pDeletePbt->contentsRect().width());
    return cuts;
}

TEST(CHFPDConflictTaskWidgetTest, EveryTextFitsTheTileAtTheSizesOfTheTaskList)
{
    // The client's own font.
    const QFont before = QApplication::font();
    // The font belongs to the whole application and would change the measurements of later tests.
    // The guard also restores it when an ASSERT leaves the test early.
    CScopeGuard restore([before] { QApplication::setFont(before); });
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    // Has to happen before the tiles are created, so that they are built and measured with this
    // font.
    QApplication::setFont(font);

    const struct
    {
        int status; // -1: running
        int count;
        int percent;
    } states[] = {{-1, 0, 40}, {0, 36, 100}, {1, 0, 60}, {2, 12, 40}};
    // 220 wide in a task list of up to six tiles, 203 from seven on.
    for (const int width : {220, 203})
    {
        for (const auto& state : states)
        {
            SCOPED_TRACE(std::to_string(width) + " wide, status " + std::to_string(state.status));
            Tessel::CHFPDConflictTaskWidget tile;
            Ui_CHFPDConflictTaskWidget& form = *tile.GetUi();
            tile.SetDeviceName("Lobby NVR");
            tile.SetTaskProgress(state.percent);
            // A running tile is left in its initial state of -1; passing -1 to SetCompleteStatus()
            // would store 3 instead.
            if (state.status >= 0)
            {
                tile.SetCompleteStatus(state.status, state.count, state.percent);
            }
            // The width is fixed before the tile is shown, so the layout shares out exactly this
            // room among the texts.
            tile.setFixedSize(width, 80);
            tile.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&tile));
            // Compared as a list, so a failure prints every cut text with the width it needs and
            // the width it has.
            EXPECT_THAT(CutTexts(form), ::testing::IsEmpty());
            EXPECT_LE(form.m_pDeletePbt->height(), 16);
            EXPECT_GE(form.m_pDeletePbt->width(), 50);
            if (state.status < 0)
            {
                EXPECT_GE(form.m_pProgressBar->width(), 40) << "the progress still shows";
            }
        }
    }
}
} // namespace
} // namespace tessel::test
