// A cell of the help-call dialog over the demo site's help-call terminal: stopping its window at once, or, while
// the window records, only once the record file is written.

#include "tests/ui/AlarmEvent/AlarmForHelpSiteTest.h"

#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/SplitWidget.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Pendra/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QPointer>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
using Tessel::AlarmForHelpDlg;
using Tessel::AlarmForHelpPreviewDlg;
using Tessel::SplitWidget;
using SplitWidgetSiteTest = CAlarmForHelpSiteTest;

// One body runs twice against the same terminal, so the passes differ only in whether StopPreview
// finds a manual record running. Each pass builds its own dialog, and its cell starts without a
// window left over from the other.
TEST_F(SplitWidgetSiteTest, StopPreviewFreesTheCellAtOnceUnlessTheWindowRecords)
{
    StartTerminal();
    const std::string videos = PathOf("video");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(videos)));
    PendraSim::SetFolderReader(
        [videos](tessel::ISystemManager*)
        {
            PendraSim::Folders folders;
            folders.video = videos;
            return folders;
        });
    // The folder reader is simulator state that outlives the test body, so the guard puts empty
    // folders back on every way out, including the early return of a failed ASSERT.
    CScopeGuard folders([]
                        { PendraSim::SetFolderReader([](tessel::ISystemManager*) { return PendraSim::Folders{}; }); });

    for (const bool recording : {false, true})
    {
        SCOPED_TRACE(recording ? "recording" : "not recording");
        AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
        AddHelpCallRow(1, m_uiCameraID);
        dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
        SplitWidget* cell = dialog.GetSplitWidgets().at(0);
        // A QPointer turns null when its object is deleted, which lets the checks below tell a
        // destroyed window from one the cell merely let go of.
        QPointer<AlarmForHelpDlg> window = cell->GetAlarmForHelpDlg();
        ASSERT_NE(window, nullptr);
        // The window has to be in the set before the stop, or the later isEmpty checks would pass
        // without showing that it was removed.
        ASSERT_TRUE(WaitFor([&] { return dialog.GetAlarmForHelpDlgSet().contains(window.data()); }));
        if (recording)
        {
            ASSERT_TRUE(window->GetPlayWindow()->m_pLiveViewController->StartManualRecord());
        }
        ASSERT_EQ(cell->IsManualRecord(), recording);

        cell->StopPreview();
        if (!recording)
        {
            // No events are processed between the stop and this check, so the window has to be
            // deleted inside the call; a deferred delete would leave the pointer set.
            EXPECT_TRUE(window.isNull());
            EXPECT_EQ(cell->GetAlarmForHelpDlg(), nullptr);
            EXPECT_TRUE(cell->Available());
            EXPECT_TRUE(dialog.GetAlarmForHelpDlgSet().isEmpty());
            continue;
        }
        // The window closes its play window and stays until its record file is written; the cell is not free.
        EXPECT_FALSE(window.isNull());
        EXPECT_EQ(cell->GetAlarmForHelpDlg(), window.data());
        EXPECT_FALSE(cell->Available());
        // Both conditions are waited for together, so the checks after it read the cell once it no
        // longer holds the window.
        EXPECT_TRUE(WaitFor([&] { return window.isNull() && cell->GetAlarmForHelpDlg() == nullptr; }));
        EXPECT_TRUE(cell->Available());
        EXPECT_TRUE(dialog.GetAlarmForHelpDlgSet().isEmpty());
    }
}
} // namespace
} // namespace tessel::test
