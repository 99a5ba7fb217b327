// The system options dialog: its rows and first page, leaving, saving and resetting pages, the notices, the
// operation log and the rights.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/EmailConfig.h"
#include "logical/System/SystemConfig.h"
#include "ui/AlarmEvent/AlarmModel/AlarmSound.h"
#include "ui/SystemOption/AlarmSoundWidget.h"
#include "ui/SystemOption/BaseSysOpt.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkEvent.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/SelfDrawnButton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/Sim.h>
#include <Vistrel/SystemStatusMonitor.h>

#include "tests/support/FreePort.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"

#include <QtCore/QDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTimeEdit>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tessel::test
{
namespace
{
using OxelGUIToolkitSim::Answer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The empty subclass gives these cases a suite name of their own, while the state they use, such
// as m_users, is inherited from the shared fixture. Cases that change settings which count when
// the dialog is built, such as the keyboard switch or the rights, must do so before Open.
class SystemOptionDialogTest : public CSystemOptionTest
{
};

// Names the page on top of the stack. An empty stack gives an empty string, so a comparison fails
// with a readable message instead of crashing; the stack itself must exist, as its pointer is not
// checked.
QString CurrentPanel(const QWidget& dialog)
{
    const QWidget* panel = dialog.findChild<QStackedWidget*>("m_pStackedWidget")->currentWidget();
    return panel != nullptr ? panel->objectName() : QString();
}

// Opens a dialog for each mix of plug-in, switch and type, 2 x 2 x 10 = 40 in all, and compares it
// with lists built the same way for each mix. The two lists run in parallel: the panel at an index
// belongs to the row at that index.
TEST_F(SystemOptionDialogTest, TheRowsAndTheFirstPageFollowTheSwitchThePlugInAndTheType)
{
    for (const bool plugin : {false, true})
    {
        LoadAccessControllerPlugin(plugin);
        for (const bool keyboard : {true, false})
        {
            SetKeyboardSwitch(keyboard);
            QStringList rows = {"General", "Preview and Playback", "Image", "File", "Toolbar"};
            QStringList panels = {"pageGeneral", "pagePreview", "pageImage", "pageFile", "pageToolbar"};
            if (keyboard)
            {
                rows << "Keyboard And Joystick";
                panels << "pageKey";
            }
            // Appended after the optional keyboard row, because that row sits in the middle of the
            // list: with it "Alarm Sound" is row 6, without it row 5. The later rows move along
            // with it.
            rows << "Alarm Sound"
                 << "Email";
            panels << "pageAlarm"
                   << "pageEmail";
            if (plugin)
            {
                // The plug-in's rows come last, so loading it moves no other row. The list is thus
                // 7 rows long with neither option, 8 with the switch, 9 with the plug-in and 10
                // with both.
                rows << "VideoIntercom"
                     << "AccessControl";
                panels << "pageIntercom"
                       << "pageAccessControl";
            }
            // The types run over all ten values even when the list is shorter, so that types
            // without a row are tried too.
            for (int type = 0; type <= 9; ++type)
            {
                SCOPED_TRACE(testing::Message()
                             << "plug-in " << plugin << ", switch " << keyboard << ", type " << type);
                const auto dialog = Open(static_cast<SystemOptionType::Type>(type));
                EXPECT_EQ(Rows(*dialog), rows);
                // Type numbers count the keyboard row whether or not it is shown, so without it
                // the types from 6 on move up by one. Type 7 then selects row 6, "Email". Type 5
                // has lost its own row and selects row 5, "Alarm Sound", the same as type 6.
                int row = keyboard || type < 6 ? type : type - 1;
                // A type past the end selects nothing. With the switch on and no plug-in there are
                // 8 rows, so types 8 and 9 give -1; with neither option type 8 becomes 7, which is
                // also past the last row, 6.
                row = row < rows.size() ? row : -1;
                EXPECT_EQ(List(*dialog)->currentRow(), row);
                // The stack holds the shown pages in row order and the never-shown authentication panel.
                EXPECT_EQ(Stack(*dialog)->count(), rows.size() + 1);
                EXPECT_EQ(Stack(*dialog)->widget(rows.size())->objectName(), "pageServerAuth");
                if (row >= 0)
                {
                    EXPECT_EQ(CurrentPanel(*dialog), panels[row]);
                }
                // Only the page shown first is loaded.
                EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbLogRemainTime")->count(), row == 0 ? 4 : 0);
                EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbPictureFmt")->count(), row == 1 ? 2 : 0);
                // The port box is filled only by loading the Email page, so its text tells whether
                // that page was loaded. value() returns an empty string for row -1, where
                // operator[] would be out of range; the box is then expected to be empty.
                EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditSmtpPort")->text().isEmpty(),
                          panels.value(row) != "pageEmail");
            }
        }
    }
}

TEST_F(SystemOptionDialogTest, TheFrameShowsTheGreenDescriptionsAndHidesWhatNoPageOffers)
{
    const auto dialog = Open();
    EXPECT_EQ(dialog->size(), QSize(800, 725));
    EXPECT_EQ(dialog->GetTitle(), "System Option");
    const QString general = Find<QLabel>(*dialog, "m_pGeneralInfoLabel")->text();
    EXPECT_TRUE(general.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\""));
    EXPECT_THAT(general.toStdString(),
                ::testing::HasSubstr("color:#467735;\">Configure general settings of Tessel </span></p>\n<p style=\" "
                                     "margin-top:6px; margin-bottom:6px;"));
    EXPECT_THAT(general.toStdString(),
                ::testing::EndsWith("(Log expired time, Alarm Window, etc.).</span></p>\n</body></html>"));
    EXPECT_THAT(Find<QLabel>(*dialog, "m_pEmailInfoLabel")->text().toStdString(),
                ::testing::EndsWith("Configure Email sending/receiving parameters.</span></p>\n</body></html>"));
    EXPECT_EQ(Find<QLabel>(*dialog, "label_10")->text(), "Encryption Type:");
    for (const char* hidden :
         {"m_pChkEnableToolbar", "m_pCheckTemperatureInfor", "m_pChkEnableKeyAndJoy", "m_pLineEditRegistrationPort",
          "m_pLineEditAlarmPort", "m_pLineEditNginxPort", "m_pSslCbox", "m_pCheckBoxAttachment", "m_pEdtWebServerPort"})
    {
        // isHidden() is true only for a widget hidden in its own right. Testing for not visible
        // would also pass for a widget that merely lies on a page not shown at the moment, and so
        // would prove nothing here.
        EXPECT_TRUE(Find<QWidget>(*dialog, hidden)->isHidden()) << hidden;
    }
    EXPECT_EQ(Find<QPushButton>(*dialog, "m_pDefaultBtn")->size(), QSize(160, 24));
    EXPECT_EQ(Find<QPushButton>(*dialog, "m_pSaveBtn")->size(), QSize(90, 24));
    // Each row's own picture from the options' icon folder (both drawn as pixmaps, so alike to the bit).
    const char* icons[] = {"General.png", "Preview.png",    "Image.png", "File.png",
                           "Toolbar.png", "AlarmSound.png", "Email.png"};
    // Fatal, because the loop below dereferences the item of each row. Seven rows means that
    // neither the keyboard row nor the plug-in's rows are present, and the icon list above is in
    // that order.
    ASSERT_EQ(List(*dialog)->count(), 7);
    for (int row = 0; row < 7; ++row)
    {
        const QPixmap expected(QStringLiteral(":/Tessel/LocalConfig/Images/LocalConfig/") + icons[row]);
        // Without this check a missing picture could leave an empty image on both sides of the
        // comparison, which would then pass.
        ASSERT_FALSE(expected.isNull()) << icons[row];
        EXPECT_EQ(List(*dialog)->item(row)->icon().pixmap(expected.size()).toImage(), expected.toImage()) << icons[row];
    }
}

// Covers two things: the values shown with nothing stored beforehand, and that loading a page does
// not by itself make it count as changed. A value that did not survive the way from settings to
// widgets and back would show up as a question on leaving.
TEST_F(SystemOptionDialogTest, AFreshInstallationShowsTheDefaultsAndNoChange)
{
    const auto dialog = Open();
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbLogRemainTime")->currentText(), "A Month");
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 2);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbMaximization")->currentText(), "maximization");
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "m_pChkAutoLogin")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pChkPromoteRisk")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "m_pChkAutoSyncTime")->isChecked());
    EXPECT_EQ(Find<QTimeEdit>(*dialog, "m_pEditSyncTime")->time(), QTime(0, 0, 0));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pLineEditRegistrationPort")->text(), "7660");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pLineEditAlarmPort")->text(), "7300");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pLineEditNginxPort")->text(), "80");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pLineEditUpgradeServerPort")->text(), "15100");
    // Pages are loaded when first selected, so the boxes of rows 1 to 3 hold no stored values
    // until this walk. Each click also leaves the page before it, which runs its comparison with
    // the settings.
    for (int row = 1; row <= 3; ++row)
    {
        ClickRow(*dialog, row);
    }
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbStreamOffset")->currentText(), "30s");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbPlayPerformance")->currentText(), "Balanced");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbVideoSavePath")->currentText(),
              QString::fromStdString(AppFolder() + "File/video/"));
    // Every page so far compares equal to the stored settings: leaving them asked nothing.
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_EQ(List(*dialog)->currentRow(), 3);
}

// A page whose save breaks off with an exception, after storing what it had stored so far.
class CBreakingPage final : public Tessel::CBaseSysOpt
{
public:
    using CBaseSysOpt::CBaseSysOpt;
    void UpdateUi() override {}
    bool Load() override
    {
        m_bLoaded = true;
        return true;
    }
    // Reports a change until a save has been tried. Leaving the page therefore asks once, and
    // after the broken save the page no longer counts as changed.
    bool IsChanged() const override { return !m_bSaveTried; }
    bool Save(SavedResult&) override
    {
        // Set before the throw, as nothing after it runs; the attempt would otherwise leave no
        // trace in the page.
        m_bSaveTried = true;
        throw std::runtime_error("the settings store went away");
    }
    bool CheckInputValid() const override { return true; }

    bool m_bSaveTried = false;
};

// Both ways into a save are tried with a page that throws. Each must write its operation log entry
// and its error line, let no exception out to the caller, and show the operator no notice of
// success.
TEST_F(SystemOptionDialogTest, ASaveThatBreaksOffIsStillInTheOperationLogAndShowsNothing)
{
    CLogCapture log;
    const auto dialog = Open(SystemOptionType::Email);
    const int row = List(*dialog)->currentRow();
    CBreakingPage* page = nullptr;
    // A fatal failure inside the helper only returns from the helper. The wrapper ends the test as
    // well, since page would still be null and is dereferenced below.
    ASSERT_NO_FATAL_FAILURE(ReplacePage(*dialog, row,
                                        [&dialog, &page](Ui::CSysOptWidget& form)
                                        { return page = new CBreakingPage(form, dialog.get(), -1); }));
    // Clears what opening the dialog and replacing the page may have recorded, so that the counts
    // below belong to the two saves alone.
    Journal::Clear();
    VistrelSim::Reset();
    // By the Save button, and by leaving the page with a yes.
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(LocalParamLogs(), 1);
    // The first attempt left the page unchanged in its own eyes. Without this reset, leaving it
    // would ask nothing, the queued answer would stay unused and no second save would happen.
    page->m_bSaveTried = false;
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickRow(*dialog, 0);
    EXPECT_EQ(LocalParamLogs(), 2);
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    int errors = 0;
    // Counts whole messages, one for each broken save; other errors in the captured log do not
    // disturb the result.
    for (const LogLine& line : log.LinesAt("ERROR"))
    {
        errors += line.message == "dbError: local param saving failed." ? 1 : 0;
    }
    EXPECT_EQ(errors, 2);
}

// One dialog goes through the three outcomes in turn, so the log count carries over: it becomes 1
// with the first save and must stay there through the dropped edit and the refused input.
TEST_F(SystemOptionDialogTest, LeavingAChangedPageSavesStaysOrReloadsByTheAnswer)
{
    const auto dialog = Open();
    // Yes, valid: saved, then the next page.
    Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->SetCurIndex(0);
    // Answers are queued before the click, because the question is asked and answered while the
    // click is still being handled.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickRow(*dialog, 1);
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Information");
    EXPECT_EQ(questions[0].text, "Do you want to save the modified system settings?");
    // The button counts in the opposite direction to the setting: segment 0 stands for NORMAL and
    // segment 2 for BEST.
    EXPECT_EQ(Config()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful.The network performance modified, please re-preview."));
    EXPECT_EQ(LocalParamLogs(), 1);
    EXPECT_EQ(List(*dialog)->currentRow(), 1);

    // Another answer: the edit is dropped and the next page shown.
    Find<QCheckBox>(*dialog, "m_pChkEnableWheelControlZoom")->setChecked(true);
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    ClickRow(*dialog, 2);
    EXPECT_FALSE(Config()->IsEnableWheelControlZoom());
    // The box is back to its stored state although its page is no longer shown, so declining
    // reloads the page that is left and does not just skip the save. An edit kept in the widget
    // would bring the question up again later.
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "m_pChkEnableWheelControlZoom")->isChecked());
    EXPECT_EQ(List(*dialog)->currentRow(), 2);
    EXPECT_EQ(LocalParamLogs(), 1);

    // Yes with invalid input: the page stays with its message.
    ClickRow(*dialog, 0);
    // 1999 is one below the lowest port allowed, 2000. The box is hidden on the page, but its text
    // still counts as a change and is still validated.
    Find<QLineEdit>(*dialog, "m_pLineEditRegistrationPort")->setText("1999");
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickRow(*dialog, 1);
    EXPECT_EQ(List(*dialog)->currentRow(), 0);
    EXPECT_THAT(ToolTips(), ElementsAre("Port numbers range from 2000 to 65535."));
    EXPECT_EQ(Config()->GetObrinCMSPort(), 7660);
    EXPECT_EQ(LocalParamLogs(), 1);

    // The empty part of the list, double clicks and Return do nothing.
    const int questionsBefore =
        static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size());
    // The row count is one past the last index, so this click is meant for the area below the
    // rows.
    ClickRow(*dialog, List(*dialog)->count());
    QTest::mouseDClick(List(*dialog)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       List(*dialog)->visualItemRect(List(*dialog)->item(2)).center());
    QTest::keyClick(Find<QLineEdit>(*dialog, "m_pLineEditRegistrationPort"), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    // The box still holds 1999, so the page still differs from the settings and a real attempt to
    // leave it would have to ask. An unchanged number of questions therefore shows that no such
    // attempt was made.
    EXPECT_EQ(static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size()),
              questionsBefore);
    EXPECT_EQ(List(*dialog)->currentRow(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(LocalParamLogs(), 1);
}

struct SaveCase
{
    const char* name;
    SystemOptionType::Type type;
    // Runs on the open dialog before Save is clicked and plays the operator's part, including any
    // answer the save will need.
    std::function<void(QWidget&)> edit;
    // The complete texts expected, in order; empty where the save must announce nothing.
    std::vector<QString> notices;
};

// Each case changes one page, saves once and compares the whole text. Several notes raised by one
// save are joined into a single notice in a fixed order, not that of the edits: the search mode is
// changed before the VCA box, yet its note comes last.
TEST_F(SystemOptionDialogTest, OneSaveGivesOneNoticeWithTheRaisedNotesInOrderAndOneLogEntry)
{
    const SaveCase cases[] = {
        {"play performance and a box",
         SystemOptionType::Image,
         [](QWidget& d)
         {
             Find<QComboBox>(d, "m_pCmbPlayPerformance")->setCurrentIndex(2);
             Find<QCheckBox>(d, "m_pChkFrameExtraction")->setChecked(false);
         },
         {"Save successful.It will take effect after reconnecting.The play performance modified, please replay the "
          "videos."}},
        {"display scale only",
         SystemOptionType::Image,
         [](QWidget& d) { Find<QComboBox>(d, "m_pCmbDisplayScale")->setCurrentIndex(2); },
         {"Save successful."}},
        {"no offset",
         SystemOptionType::PreviewAndPlayback,
         [](QWidget& d) { Find<QComboBox>(d, "m_pCmbStreamOffset")->setCurrentIndex(0); },
         {"Save successful.Event Playback Stream Offset has changedIt will take effect after research Event record."}},
        {"search mode and VCA",
         SystemOptionType::PreviewAndPlayback,
         [](QWidget& d)
         {
             Find<QComboBox>(d, "m_pCmbSearchFileCameraMode")->setCurrentIndex(2);
             Find<QCheckBox>(d, "m_pChkOnlyPlayVCA")->setChecked(true);
         },
         {"Save successful.VCA Play back only play VCA Videohas changed,It will take effect after research VCA "
          "record.Search File Camera Mode has changedIt will take effect after research record."}},
        {"web server port",
         SystemOptionType::General,
         [](QWidget& d) { Find<QLineEdit>(d, "m_pLineEditNginxPort")->setText(QString::number(FreePort())); },
         {"Save successful.Web Server Port has changed, it will take effect after restart client."}},
        {"registration port and network",
         SystemOptionType::General,
         [](QWidget& d)
         {
             Find<QLineEdit>(d, "m_pLineEditAlarmPort")->setText(QString::number(FreePort()));
             Find<OxelGUIToolkit::CSelfDrawnButton>(d, "m_pRankBtnNetworkPerformance")->SetCurIndex(1);
         },
         {"Save successful.The network performance modified, please re-preview.Obrin Port has changed, it will take "
          "effect after restart client."}},
        {"a short folder declined",
         SystemOptionType::File,
         [](QWidget& d)
         {
             // The answer to the question about too little space, queued ahead of the path change
             // so that it is there whenever the question comes. Declining suppresses the notice,
             // but the attempt is still logged once, as the shared check at the end of the loop
             // demands.
             OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
             Find<OxelGUIToolkit::CPathComboBox>(d, "m_pCmbVideoSavePath")->SetPath(QDir::tempPath() + "/short");
         },
         {}},
    };
    auto* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    // The free-space reader set in the loop lives in this shared object. Deleting the object when
    // the test ends, by whatever exit, keeps the reader from affecting later tests.
    const CScopeGuard undo([monitor] { delete monitor; });
    for (const SaveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the defaults. The values saved by the case before would otherwise
        // remain, and an edit to the same value would be no change and raise no note. The notices
        // and the journal are emptied for the same reason, so that both are counted per case.
        Config()->Default();
        VistrelSim::Reset();
        Journal::Clear();
        const QString roomy = QString::fromStdString(AppFolder());
        // Reports 1 << 40, that is 1,099,511,627,776, for paths inside the application folder and
        // nothing anywhere else, so only the "/short" folder runs out of space, whatever the
        // machine's real disk holds. The shift needs the 64-bit operand; a plain int would
        // overflow.
        monitor->SetFreeSpaceReader([roomy](const QString& folder)
                                    { return folder.startsWith(roomy) ? (qint64{1} << 40) : qint64{0}; });
        const auto dialog = Open(c.type);
        c.edit(*dialog);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_EQ(NoticeTexts(), c.notices);
        EXPECT_EQ(LocalParamLogs(), 1);
    }
}

TEST_F(SystemOptionDialogTest, TheNetworkLevelsSetTheConnectTimeOutAndTheFullScreenModeAppliesAtOnce)
{
    const struct
    {
        int segment;
        int level;
        // The leading digits of the recorded call's arguments, which hold the connect time-out.
        const char* journal;
    } cases[] = {{0, 2, "30000"}, {2, 0, "3000"}};
    for (const auto& c : cases)
    {
        // Starts from the middle level, which neither case selects, so that each save really
        // changes the level and has a time-out to pass on.
        Config()->SetNetworkPerfor(static_cast<ISystemConfig::NetworkPerformance>(1));
        ASSERT_TRUE(Config()->Save());
        Journal::Clear();
        const auto dialog = Open();
        Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->SetCurIndex(c.segment);
        Find<QComboBox>(*dialog, "m_pCmbMaximization")->setCurrentIndex(1);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_EQ(static_cast<int>(Config()->GetNetworkPerfor()), c.level);
        bool journalled = false;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            // rfind(text, 0) == 0 means "starts with". "3000" is also the start of "30000", so the
            // second test rejects a further zero: for the case "3000", arguments beginning with
            // "30000" do not count, and a wrong time-out ten times as long cannot pass.
            journalled = journalled || (entry.name == "DAXO_SetConnectTime" && entry.args.rfind(c.journal, 0) == 0 &&
                                        entry.args.rfind(std::string(c.journal) + "0", 0) != 0);
        }
        EXPECT_TRUE(journalled) << c.journal;
        EXPECT_EQ(
            OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWidgetMaximizeManager>::Instance()->GetWidgetMaximizeMode(),
            OxelGUIToolkit::WidgetMaximizeFullScreen);
    }
}

// Moves three settings away from their defaults, two in the system settings and one in the mail
// settings, and checks after the reset both what is stored and what the already loaded pages show.
TEST_F(SystemOptionDialogTest, DefaultResetsEverySettingStoresTheWebPortAndTellsOfAMovedVideoFolder)
{
    Config()->SetVideoSavedPath(AppFolder() + "elsewhere/");
    Config()->SetNetworkPerfor(ISystemConfig::NETWORK_PERFORMANCE_NORMAL);
    ASSERT_TRUE(Config()->Save());
    ASSERT_TRUE(Email()->SetSMTPAddress("smtp.example.org"));
    ASSERT_TRUE(Email()->Save());
    // Opened on Email and then switched to General, so that both pages are loaded before the
    // reset. The checks below can then tell whether a page that is not on top is refreshed too.
    const auto dialog = Open(SystemOptionType::Email);
    ClickRow(*dialog, 0);
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 0);
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    // The second answer is for the message about the moved video folder, which comes after the
    // question. PendingAnswers() must then be 0: both were used up. When the folder does not move,
    // further down, a single answer is enough.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickButton(*dialog, "m_pDefaultBtn");
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).at(0).text,
              "Do you want to recover default system settings?");
    EXPECT_EQ(Config()->GetNetworkPerfor(), ISystemConfig::NETWORK_PERFORMANCE_BEST);
    EXPECT_EQ(Email()->GetSMTPAddress(), "");
    EXPECT_EQ(Find<OxelGUIToolkit::CSelfDrawnButton>(*dialog, "m_pRankBtnNetworkPerformance")->GetCurIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditSmtpServer")->text(), "");
    const auto port = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::WebServerPort);
    ASSERT_NE(port, nullptr);
    // Kept as text in the client's own configuration, apart from the system settings, hence the
    // separate look-up.
    EXPECT_EQ(port->strValue, "80");
    const auto messages = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Vedio saving path has changed, it will take effect after restart client.");
    EXPECT_EQ(LocalParamLogs(), 1);

    // Again: the folder stays, so no message; declining resets nothing.
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    ClickButton(*dialog, "m_pDefaultBtn");
    OxelGUIToolkitSim::PushAnswer(Answer::Cancel);
    ClickButton(*dialog, "m_pDefaultBtn");
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message).size(), 1u);
    // Two resets confirmed, two entries; the one declined added none.
    EXPECT_EQ(LocalParamLogs(), 2);
}

TEST_F(SystemOptionDialogTest, WithoutTheLocalParameterRightNothingIsWrittenOnAnyPath)
{
    // Refused before the dialog opens, so that the buttons and the pages already come up disabled.
    m_users.Refuse(401);
    const auto dialog = Open();
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pSaveBtn")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(*dialog, "m_pDefaultBtn")->isEnabled());
    for (const char* panel : {"pageGeneral", "pagePreview", "pageImage", "pageFile", "pageAlarm", "pageEmail"})
    {
        EXPECT_FALSE(Find<QWidget>(*dialog, panel)->isEnabled()) << panel;
    }
    // A stored offset that no item carries makes the page differ right after loading.
    Config()->SetStreamOffset(static_cast<ISystemConfig::StreamOffset>(7));
    ASSERT_TRUE(Config()->Save());
    ClickRow(*dialog, 1);
    // The stored 7 matches no item, so nothing is selected. The page now differs from the settings
    // without any edit, which would normally bring up the question on leaving.
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbStreamOffset")->currentIndex(), -1);
    // Any question asked from here on would be answered with yes. A missing rights check would
    // therefore not stay unnoticed behind a declined question but would go on to write.
    OxelGUIToolkitSim::AnswerAllWith(Answer::Confirm);
    ClickRow(*dialog, 2);
    // Called by name, past the disabled buttons, so the slots themselves have to refuse.
    QMetaObject::invokeMethod(dialog.get(), "OnSave");
    QMetaObject::invokeMethod(dialog.get(), "OnDefault");
    QMetaObject::invokeMethod(dialog.get(), "OnClose");
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    // Still the odd value: neither the empty selection nor the default has replaced it.
    EXPECT_EQ(static_cast<int>(Config()->GetStreamOffset()), 7);
    EXPECT_EQ(LocalParamLogs(), 0);
}

TEST_F(SystemOptionDialogTest, ClosingAChangedPageAsksAndSavesOnYes)
{
    const auto dialog = Open(SystemOptionType::Image);
    Find<QCheckBox>(*dialog, "m_pChkRule")->setChecked(false);
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    // Closing takes the same course as leaving a page: question, save, notice and log entry, and
    // only then does the dialog go.
    QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
    EXPECT_FALSE(Config()->IsEnableRuleShow());
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful.It will take effect after reconnecting."));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(LocalParamLogs(), 1);
}

TEST_F(SystemOptionDialogTest, TheToolkitEventSetsThePasswordRiskBox)
{
    const auto dialog = Open();
    QCheckBox* risk = Find<QCheckBox>(*dialog, "m_pChkPromoteRisk");
    // The value 1 clears the box, 0 sets it and another value such as 5 leaves it alone. The
    // events go to the application object, not to the dialog. sendEvent() delivers at once and
    // does not take ownership, so they may live on the stack.
    OxelGUIToolkit::CGUIToolkEvent off(1);
    QApplication::sendEvent(qApp, &off);
    EXPECT_FALSE(risk->isChecked());
    OxelGUIToolkit::CGUIToolkEvent other(5);
    QApplication::sendEvent(qApp, &other);
    EXPECT_FALSE(risk->isChecked());
    OxelGUIToolkit::CGUIToolkEvent on(0);
    QApplication::sendEvent(qApp, &on);
    EXPECT_TRUE(risk->isChecked());
}

// A page whose loads fail until it is told otherwise.
class CUnloadablePage final : public Tessel::CBaseSysOpt
{
public:
    using CBaseSysOpt::CBaseSysOpt;
    void UpdateUi() override {}
    bool Load() override
    {
        ++m_nLoads;
        // The loaded flag follows the outcome. A page that stays marked as not loaded is tried
        // again at the next selection; one marked as loaded is left alone.
        m_bLoaded = m_bLoadable;
        return m_bLoadable;
    }
    // Never changed, so moving away from the page asks no question and needs no answer in the
    // test.
    bool IsChanged() const override { return false; }
    bool Save(SavedResult&) override { return true; }
    bool CheckInputValid() const override { return true; }

    bool m_bLoadable = false;
    int m_nLoads = 0;
};

// A failed load must not block the operator: the page is still shown, one notice names its row,
// and the load is repeated only when the row is selected again, not while the page stays in view.
TEST_F(SystemOptionDialogTest, AFailedLoadIsToldWithTheRowAndTriedAgainAtTheNextSelectionOnly)
{
    const auto dialog = Open();
    CUnloadablePage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReplacePage(*dialog, 3,
                                        [&dialog, &page](Ui::CSysOptWidget& form)
                                        { return page = new CUnloadablePage(form, dialog.get(), -1); }));
    ClickRow(*dialog, 3);
    EXPECT_EQ(CurrentPanel(*dialog), "pageFile");
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, VistrelSim::NoticeKind::NoticeAndEvent);
    EXPECT_EQ(notices[0].text, "Failed to Load File.");
    EXPECT_EQ(page->m_nLoads, 1);

    page->m_bLoadable = true;
    // Leaving and coming back is what triggers the second load. It succeeds, so the count becomes
    // 2 and no further notice joins the first.
    ClickRow(*dialog, 0);
    ClickRow(*dialog, 3);
    EXPECT_EQ(page->m_nLoads, 2);
    ClickRow(*dialog, 0);
    ClickRow(*dialog, 3);
    // Loaded once: the next selections show it as it is.
    EXPECT_EQ(page->m_nLoads, 2);
    EXPECT_EQ(VistrelSim::Notices().size(), 1u);
}

struct CloseCase
{
    const char* name;
    std::function<void(QWidget&)> edit;
    // Queued in this order before the close button is clicked; empty where no question is
    // expected.
    std::vector<Answer> answers;
    bool closed;
    bool ruleShown; // the stored switch afterwards
    // Questions expected while closing. Comparing the number also catches a question in the case
    // without a change, which the other fields might not show.
    int questions;
    int logs;
};

TEST_F(SystemOptionDialogTest, TheCloseButtonAsksOnlyForAChangeAndStaysForInvalidInput)
{
    const CloseCase cases[] = {
        {"no change", [](QWidget&) {}, {}, true, true, 0, 0},
        {"a change, answered no",
         [](QWidget& d) { Find<QCheckBox>(d, "m_pChkRule")->setChecked(false); },
         {Answer::Cancel},
         true,
         true,
         1,
         0},
        {"a change, answered yes",
         [](QWidget& d) { Find<QCheckBox>(d, "m_pChkRule")->setChecked(false); },
         {Answer::Confirm},
         true,
         false,
         1,
         1},
    };
    for (const CloseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts the rule switch back on, so that clearing the box is a change in each case and a
        // stored "off" can only come from the case at hand.
        Config()->Default();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        Journal::Clear();
        const auto dialog = Open(SystemOptionType::Image);
        c.edit(*dialog);
        for (const Answer answer : c.answers)
        {
            OxelGUIToolkitSim::PushAnswer(answer);
        }
        QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
        EXPECT_EQ(!dialog->isVisible(), c.closed);
        EXPECT_EQ(Config()->IsEnableRuleShow(), c.ruleShown);
        EXPECT_EQ(static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size()),
                  c.questions);
        EXPECT_EQ(LocalParamLogs(), c.logs);
    }

    // Yes with a port the page refuses: its message, nothing stored, the dialog stays.
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    const auto dialog = Open();
    // This part uses the General page, since its port check can refuse the input. The yes then
    // leads neither to a save nor to closing, and the refused attempt adds no log entry.
    Find<QLineEdit>(*dialog, "m_pLineEditRegistrationPort")->setText("1999");
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);
    QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_THAT(ToolTips(), ElementsAre("Port numbers range from 2000 to 65535."));
    EXPECT_EQ(Config()->GetObrinCMSPort(), 7660);
    EXPECT_EQ(LocalParamLogs(), 0);
}

// What the dialog plays, instead of the sound card.
class CPlayedSound final : public Tessel::CAlarmSound
{
public:
    // Shares the list of plays with the test. The sounds belong to whoever asked the factory for
    // them and may be gone before the test looks, while the list remains.
    CPlayedSound(std::shared_ptr<std::vector<QString>> plays, QString path)
        : m_plays(std::move(plays)), m_path(std::move(path))
    {
    }
    void Play() override { m_plays->push_back("play " + m_path); }
    void Stop() override { m_plays->push_back("stop " + m_path); }

private:
    std::shared_ptr<std::vector<QString>> m_plays;
    QString m_path;
};

TEST_F(SystemOptionDialogTest, ATestPlayOfAMissingFileOrOfAFolderSaysTheFileDoesNotExist)
{
    auto plays = std::make_shared<std::vector<QString>>();
    Tessel::CAlarmSound::SetFactory([plays](const QString& path)
                                    { return std::make_unique<CPlayedSound>(plays, path); });
    // The factory is static and would outlast the test; the empty function set here takes the
    // recording one away again on every exit.
    const CScopeGuard undo([] { Tessel::CAlarmSound::SetFactory({}); });
    WriteFile("ring.wav", "RIFF");
    // A folder named like a sound file. A check for mere existence would accept it, so it shows
    // that a real file is required.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PathOf("tones.wav"))));
    const QString missing = "Local Parameters Settings File does not exist.";
    const struct
    {
        QString text; // the call-ring box; a bare name lies in the application folder
        bool plays;
    } rings[] = {{"ring.wav", true}, {"", false}, {"tones.wav", false}, {"gone.wav", false}};
    const auto dialog = Open();
    auto* ring = Find<OxelGUIToolkit::CPathComboBox>(*dialog, "m_pcbCallRing");
    for (const auto& c : rings)
    {
        SCOPED_TRACE(c.text.toStdString());
        plays->clear();
        VistrelSim::Reset();
        ring->setEditText(c.text);
        // The intercom panel is not on the stack here; its button still reaches the dialog.
        Find<QPushButton>(*dialog, "m_pbtnCallRing")->click();
        if (c.plays)
        {
            // A bare name is looked up in the application folder: "ring.wav" must reach the player
            // as the full path inside it.
            EXPECT_THAT(*plays, ElementsAre("play " + QString::fromStdString(PathOf(c.text.toStdString()))));
            EXPECT_THAT(NoticeTexts(), IsEmpty());
        }
        else
        {
            EXPECT_THAT(*plays, IsEmpty());
            EXPECT_THAT(NoticeTexts(), ElementsAre(missing));
        }
    }

    // The alarm sound table's test icon, with the toolkit's notice.
    plays->clear();
    auto* table = Find<CAlarmSoundWidget>(*dialog, "m_pSoundTableView");
    for (const std::string& folder : {PathOf("tones.wav"), AppFolder()})
    {
        SCOPED_TRACE(folder);
        OxelGUIToolkitSim::Reset();
        // Emitted directly in place of a click on the icon, with a full path. Both paths exist but
        // are folders, so both must be refused, and the refusal comes as a toolkit notice, not as
        // one of those NoticeTexts() returns.
        emit table->SignalPlayAlarmSound(QString::fromStdString(folder));
        const auto notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].text, missing);
    }
    EXPECT_THAT(*plays, IsEmpty());
}

// Rebuilds the layout of each row as the style would draw it and compares the room left for the
// name with the room it needs. The font, the switch and the plug-in are set before Open, so that
// the list is built with all of them.
TEST_F(SystemOptionDialogTest, EveryPageNameReadsWholeInTheListInTheClientsFont)
{
    // The client's own font (its start-up sets it); the list keeps its fixed width.
    QApplication::setFont(QFont("Arial", 12));
    SetKeyboardSwitch(true);
    LoadAccessControllerPlugin(true);
    const auto dialog = Open();
    QListWidget* list = List(*dialog);
    EXPECT_EQ(list->width(), 180);
    // The longest list there is: the seven fixed rows, the keyboard row and the plug-in's two.
    ASSERT_EQ(list->count(), 10);
    int bottom = 0;
    for (int row = 0; row < list->count(); ++row)
    {
        const QListWidgetItem* item = list->item(row);
        SCOPED_TRACE(item->text().toStdString());
        QStyleOptionViewItem option;
        // Takes state, palette and rectangle from the viewport, so it has to come first; the row's
        // own rectangle, font and text then replace the general ones.
        option.initFrom(list->viewport());
        // What the viewport shows of the row: a row wider than it is cut at its edge.
        option.rect = list->visualItemRect(item) & list->viewport()->rect();
        option.font = list->font();
        option.text = item->text();
        option.icon = item->icon();
        option.decorationSize = list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.features =
            QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        // The part of the row that is left for the text once the icon and the margins are taken
        // off.
        const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        // Breaks lines only between words. A name of several words that is too long needs more
        // height, and a single word that is too long needs more width, so both are compared.
        const QRect needed = QFontMetrics(option.font).boundingRect(text, Qt::TextWordWrap, item->text());
        EXPECT_LE(needed.width(), text.width());
        EXPECT_LE(needed.height(), text.height());
        // Rows follow one another without overlapping.
        EXPECT_GE(option.rect.top(), bottom);
        // QRect::bottom() is the last line inside the rectangle, top + height - 1. A row from 0
        // with height 40 ends at 39, so the next one may start at 40.
        bottom = option.rect.bottom() + 1;
    }
    EXPECT_LE(bottom, list->viewport()->height());
}
} // namespace
} // namespace tessel::test
