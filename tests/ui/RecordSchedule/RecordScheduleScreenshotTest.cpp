// The module "Record Schedule" over the demo site as a real window on an X server: its page with the camera tree,
// a chosen camera and the template its schedule matches, and the snapshot and storage dialogs it opens. Run under
// xvfb-run on the xcb platform.
#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"

#include "tests/support/ScreenPixels.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTableView>

#include <functional>

namespace tessel::test
{
namespace
{
// QColor::lightness runs from 0 to 255, so black text at 0 counts as drawn, while a white
// background at 255 and a middle grey at 128 do not.
bool Dark(QColor colour)
{
    return colour.lightness() < 110;
}

// Window 0 is the root window on X11, so the picture holds the whole screen as it stands there,
// with one window covering another. The conversion gives 32-bit pixels whatever depth the server
// runs at.
QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

class RecordScheduleScreenshotTest : public CRecordSchedulePanelSiteTest
{
protected:
    // The entry builds the page and the fixture only borrows it, which is why TearDown lets go of
    // the pointer. The static_cast is unchecked and relies on the operator view being a
    // CRecordSchedule.
    Tessel::CRecordSchedule* MakePanel() override
    {
        m_pEntry = std::make_unique<Tessel::CRecordScheduleInterface>();
        m_pEntry->InitUi();
        return static_cast<Tessel::CRecordSchedule*>(m_pEntry->GetOperatorView());
    }

    void TearDown() override
    {
        // The entry owns its page.
        (void)m_pPanel.release();
        // Comes after the release above: with m_pPanel still holding the page, the entry and the
        // fixture would each delete it.
        m_pEntry.reset();
        CRecordSchedulePanelSiteTest::TearDown();
    }

    std::unique_ptr<Tessel::CRecordScheduleInterface> m_pEntry;
};

TEST_F(RecordScheduleScreenshotTest, TheModulePageShowsTheChosenCamerasTemplate)
{
    ASSERT_EQ(m_pEntry->GetFrameID(), "RecordSchedule");
    QWidget* page = m_pEntry->GetOperatorView();
    page->setWindowTitle(m_pEntry->GetTabName());
    page->resize(1180, 640);
    page->move(20, 20);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    // A fatal failure inside Choose only returns from Choose; the macro makes it end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
    QComboBox* combo = Combo("m_pComboBoxRecordSchedule");
    EXPECT_EQ(combo->currentText(), "Day Template");
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(page->findChild<QCheckBox*>("m_pCheckBoxDVR")->isChecked());
    // repaint draws at once and processEvents handles what is still queued, so the grab below does
    // not catch an older frame.
    page->repaint();
    QApplication::processEvents();
    const QImage shot = Screen();
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
        shot.save(qEnvironmentVariable("TESSEL_SHOT"));
    // The minimums only tell drawn text from an empty area; they are not exact counts, so another
    // font does not break the test.
    EXPECT_GT(CountPixels(shot, OnScreen(Tree()), Dark), 200) << "the camera tree is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(combo), Dark), 30) << "the template name is drawn";
    EXPECT_GT(CountPixels(shot, OnScreen(Button("m_pBtnSave")), Dark), 20) << "the save button is drawn";
}

// Shows the dialog the page opens, checks it with `check` and closes it; TESSEL_SHOT + suffix keeps a picture.
void LookAtDialog(const char* suffix, const std::function<void(QDialog&)>& check)
{
    // Only queues the action, so it must be called before the slot that opens the dialog. The
    // lambda copies `suffix` and `check`; whatever `check` captured by reference has to live until
    // that slot has run.
    OxelGUIToolkitSim::PushAction(
        [=](QDialog& dialog)
        {
            dialog.move(60, 60);
            dialog.show();
            // A failed assertion here leaves only the lambda: `check` is skipped, and the caller
            // notices by its still empty or false result.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            dialog.repaint();
            QApplication::processEvents();
            if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
                Screen().save(qEnvironmentVariable("TESSEL_SHOT") + suffix);
            check(dialog);
        });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
}

TEST_F(RecordScheduleScreenshotTest, TheSnapshotAndStorageDialogsOpenFromThePage)
{
    QWidget* page = m_pEntry->GetOperatorView();
    page->resize(1180, 640);
    page->move(20, 20);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));

    QStringList intervals;
    LookAtDialog(".snapshot.png",
                 [&](QDialog& dialog)
                 {
                     auto* box = dialog.findChild<QComboBox*>("m_pTimeIntervalCmb");
                     // Without the combo box the list stays empty and the size check fails,
                     // instead of the test crashing on null.
                     for (int i = 0; box != nullptr && i < box->count(); ++i)
                         intervals << box->itemText(i);
                 });
    // The page lives in this thread, so the slot runs directly and the dialog has been handled
    // when `intervals` is read. If no dialog opened, the queued answer would still be pending
    // below.
    QMetaObject::invokeMethod(page, "OnSnapshotAdvance");
    EXPECT_EQ(intervals.size(), 11) << "the demo recorder's interval codes";
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);

    bool embedded = false;
    LookAtDialog(".storage.png",
                 [&](QDialog& dialog)
                 {
                     const QTableView* table = dialog.findChild<QTableView*>("m_pTable");
                     // isVisible needs the dialog itself to be shown, which LookAtDialog does
                     // before it calls this.
                     embedded = table != nullptr && table->isVisible() && table->width() > 700;
                 });
    QMetaObject::invokeMethod(page, "OnBtnNVRMgrClick");
    EXPECT_TRUE(embedded) << "the plug-in's storage-server list fills the frame";
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}
} // namespace
} // namespace tessel::test
