// The help-call preview dialog over the demo site's help-call terminal: a terminal whose call timed out calls
// again and its window is re-armed for the new alarm, and a terminal stays polled while one of its two windows
// is left, and a terminal that logged in again is polled under its new login only.

#include "tests/ui/AlarmEvent/AlarmForHelpSiteTest.h"

#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"
#include "ui/AlarmEvent/SplitWidget.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <Pendra/Sim.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace tessel::test
{
namespace
{
using Tessel::AlarmForHelpDlg;
using Tessel::AlarmForHelpPreviewDlg;
using Tessel::CCallListModel;
using AlarmForHelpPreviewSiteTest = CAlarmForHelpSiteTest;

int State(const QStandardItem* item)
{
    return item->data(CCallListModel::CallStateRole).toInt();
}

// Counts the status thread's reports of one login for as long as it lives.
class CReportCounter
{
public:
    CReportCounter(Tessel::GetOtherStatusThread* thread, int login)
        : m_heard(QObject::connect(thread, &Tessel::GetOtherStatusThread::SignalOtherStatus,
                                   [this, login](LONG userID, Tessel::AlarmForHelpMgr::EnumOtherStatus, bool)
                                   {
                                       if (userID == login)
                                       {
                                           ++m_count;
                                       }
                                   }))
    {
    }
    ~CReportCounter() { QObject::disconnect(m_heard); }
    CReportCounter(const CReportCounter&) = delete;
    CReportCounter& operator=(const CReportCounter&) = delete;

    std::atomic<int> m_count{0};

private:
    QMetaObject::Connection m_heard;
};

TEST_F(AlarmForHelpPreviewSiteTest, ATimedOutCallOfTheTerminalTakesTheNewAlarmAndItsWindowRingsAgain)
{
    StartTerminal();
    AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    AddHelpCallRow(1, m_uiCameraID);
    dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    ASSERT_EQ(dialog.GetCallListModel()->CallItems().size(), 1);
    QStandardItem* row = dialog.GetCallListModel()->CallItems().front();
    AlarmForHelpDlg* window = dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(State(row), CCallListModel::CallRinging) << "the terminal's own camera";

    dialog.SetTimeout(m_terminal.strDeviceGUID);
    ASSERT_EQ(State(row), CCallListModel::CallTimeout);
    AddHelpCallRow(2, m_uiCameraID);
    dialog.SetPreview(2, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));

    EXPECT_EQ(dialog.GetCallListModel()->CallItems().size(), 1);
    EXPECT_EQ(row->data(CCallListModel::AlarmIndexRole).toUInt(), 2u);
    EXPECT_EQ(State(row), CCallListModel::CallRinging);
    EXPECT_TRUE(row->isEnabled());
    EXPECT_EQ(dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg(), window) << "the timed-out window is reused";
    EXPECT_EQ(window->GetAlarmIndex(), 2u);
    EXPECT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    EXPECT_TRUE(dialog.GetAlarmForHelpDlgSet().contains(window));
    EXPECT_EQ(dialog.GetSplitWidgets().at(1)->GetAlarmForHelpDlg(), nullptr);
}

TEST_F(AlarmForHelpPreviewSiteTest, TheTerminalStaysPolledWhileOneOfItsTwoWindowsIsLeft)
{
    StartTerminal();
    AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    // Two calls of the terminal, told under two camera IDs, both showing the terminal's camera.
    AddHelpCallRow(1, m_uiCameraID);
    AddHelpCallRow(2, m_uiCameraID);
    dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    dialog.SetPreview(2, m_terminal.strDeviceGUID, m_uiCameraID + 1000, QStringLiteral("1976"));
    AlarmForHelpDlg* first = dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg();
    AlarmForHelpDlg* second = dialog.GetSplitWidgets().at(1)->GetAlarmForHelpDlg();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const int login = first->m_iUserID;
    ASSERT_GE(login, 0) << "the window takes the terminal's login from its live view";
    ASSERT_EQ(second->m_iUserID, login);

    CReportCounter counter(dialog.GetStatusThread(), login);
    std::atomic<int>& reports = counter.m_count;
    ASSERT_TRUE(WaitFor([&] { return reports > 0; }));

    dialog.GetSplitWidgets().at(0)->StopPreview();
    ASSERT_EQ(dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg(), nullptr);
    EXPECT_EQ(dialog.GetAlarmForHelpDlgSet().size(), 1);
    // Reports of a whole pass after the window went: the terminal is still polled for the window left.
    reports = 0;
    EXPECT_TRUE(WaitFor([&] { return reports >= 6; }));
}
TEST_F(AlarmForHelpPreviewSiteTest, AWindowStillWritingItsRecordWhenTheDialogClosesNeverReadsTheClearedList)
{
    StartTerminal();
    AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    AddHelpCallRow(1, m_uiCameraID);
    dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    Tessel::SplitWidget* cell = dialog.GetSplitWidgets().at(0);
    AlarmForHelpDlg* window = cell->GetAlarmForHelpDlg();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetPlayWindow(), nullptr);
    // Records go to the test's own folder.
    const std::string videos = PathOf("video");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(videos)));
    PendraSim::SetFolderReader(
        [videos](tessel::ISystemManager*)
        {
            PendraSim::Folders folders;
            folders.video = videos;
            return folders;
        });
    CScopeGuard folders([]
                        { PendraSim::SetFolderReader([](tessel::ISystemManager*) { return PendraSim::Folders{}; }); });
    ASSERT_TRUE(window->GetPlayWindow()->m_pLiveViewController->StartManualRecord());
    ASSERT_TRUE(cell->IsManualRecord());

    dialog.show();
    // The close question, and whatever the play window asks while it stops its record.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    CScopeGuard answers([] { OxelGUIToolkitSim::Reset(); });
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetCallListModel()->CallItems().isEmpty());

    // The terminal ends its call and calls again while the window still finishes its record file.
    dialog.SetTimeout(m_terminal.strDeviceGUID);
    AddHelpCallRow(2, m_uiCameraID);
    dialog.SetPreview(2, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    ASSERT_EQ(dialog.GetCallListModel()->CallItems().size(), 1);
    QStandardItem* newRow = dialog.GetCallListModel()->CallItems().front();
    EXPECT_EQ(State(newRow), CCallListModel::CallRinging);

    // The operator reaches the window left behind: it knows no row any more and its tool bar is off.
    ASSERT_EQ(cell->GetAlarmForHelpDlg(), window);
    EXPECT_EQ(window->GetCallItem(), nullptr);
    auto* tools = window->findChild<QWidget*>(QStringLiteral("m_pFrameTool"));
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->isEnabled());
    for (const char* name : {"m_pBtnRefuse", "m_pAnswerBtn", "m_pCloseBtn"})
    {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    EXPECT_EQ(State(newRow), CCallListModel::CallRinging) << "the new call is not the old window's";

    // Once the record is written the window goes and its cell is free again.
    EXPECT_TRUE(WaitFor([&] { return cell->GetAlarmForHelpDlg() == nullptr && cell->Available(); }));
}

TEST_F(AlarmForHelpPreviewSiteTest, ATerminalThatLoggedInAgainIsPolledOnlyUnderItsNewLogin)
{
    StartTerminal();
    AlarmForHelpPreviewDlg dialog(m_pModel.get(), nullptr);
    AddHelpCallRow(1, m_uiCameraID);
    dialog.SetPreview(1, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    AlarmForHelpDlg* window = dialog.GetSplitWidgets().at(0)->GetAlarmForHelpDlg();
    ASSERT_NE(window, nullptr);
    const int oldLogin = window->m_iUserID;
    ASSERT_GE(oldLogin, 0);

    // The call ends, the terminal drops off and logs in again, then calls once more. The broken live view's
    // warning is answered.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    CScopeGuard answers([] { OxelGUIToolkitSim::Reset(); });
    dialog.SetTimeout(m_terminal.strDeviceGUID);
    auto* terminal =
        dynamic_cast<tessel::IAbstractNorvDevice*>(m_controller->GetIDeviceByGUID(m_terminal.strDeviceGUID));
    ASSERT_NE(terminal, nullptr);
    ASSERT_TRUE(terminal->Logout());
    terminal->Login();
    AddHelpCallRow(2, m_uiCameraID);
    dialog.SetPreview(2, m_terminal.strDeviceGUID, m_uiCameraID, QStringLiteral("1129"));
    ASSERT_EQ(window->GetState(), AlarmForHelpDlg::STATE_RINGING);
    const int newLogin = window->m_iUserID;
    ASSERT_GE(newLogin, 0);
    ASSERT_NE(newLogin, oldLogin) << "a new login gets a new handle";

    CReportCounter counter(dialog.GetStatusThread(), newLogin);
    std::atomic<int>& reports = counter.m_count;
    ASSERT_TRUE(WaitFor([&] { return reports > 0; }));
    Journal::Clear();
    reports = 0;
    // Two passes' reports: at least one whole pass ran after the journal was cleared.
    ASSERT_TRUE(WaitFor([&] { return reports >= 6; }));
    const std::string stale = std::to_string(oldLogin) + ", 2228";
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_FALSE(entry.name == "DAXO_GetDVRConfig" && entry.args.rfind(stale, 0) == 0)
            << "the old handle is still polled: " << entry.args;
    }
}
} // namespace
} // namespace tessel::test
