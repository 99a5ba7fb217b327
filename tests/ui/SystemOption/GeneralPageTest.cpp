// The General page's port checks, its switches in the client configuration and the time synchronisation thread.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/MainWindow/Title/SyncTimeMgr.h"
#include "ui/SystemOption/SystemOptionInterface.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/DebuggingOptionMgrManager.h>
#include <Vistrel/Sim.h>

#include "tests/support/FreePort.h"
#include "tests/support/ScopeGuard.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GeneralPageTest : public CSystemOptionTest
{
protected:
    static CSyncTimeMgr* Sync() { return OxelGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance(); }

    static QString Key(int key)
    {
        const auto item = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(key);
        return item != nullptr ? item->strValue : QString("(none)");
    }
};

struct PortCase
{
    const char* name;
    QString cms;
    QString ams;
    QString web;
    QString upgrade; // only with the upgrade server offered
    bool upgradeShown;
    std::optional<QString> toolTip;
    std::optional<QString> notice;
};

TEST_F(GeneralPageTest, ThePortChecksStopAtTheFirstFailureWithItsMessage)
{
    QTcpServer held;
    ASSERT_TRUE(held.listen(QHostAddress::AnyIPv4, 0));
    const QString heldPort = QString::number(held.serverPort());
    const QString freeA = QString::number(FreePort());
    QString freeB = QString::number(FreePort());
    while (freeB == freeA)
    {
        freeB = QString::number(FreePort());
    }
    const QString kRange2000 = "Port numbers range from 2000 to 65535.";
    const QString kRange1 = "Port ranges from 1 to 65535.";
    const QString kEmpty = "The port number can not be empty.";
    const PortCase cases[] = {
        {"CMS 1999", "1999", "7300", "80", "", false, kRange2000, {}},
        {"CMS 2000", "2000", "7300", "80", "", false, {}, {}},
        {"CMS 65535", "65535", "7300", "80", "", false, {}, {}},
        {"CMS empty", "", "7300", "80", "", false, kEmpty, {}},
        {"AMS 70000", "7660", "70000", "80", "", false, kRange2000, {}},
        {"CMS equal to AMS, both free",
         freeA,
         freeA,
         "80",
         "",
         false,
         {},
         "Saving failed. Alarm Management Server Port conflict, please reconfigure."},
        {"web equal to a free CMS",
         freeA,
         "7300",
         freeA,
         "",
         false,
         {},
         "Saving failed. Web Server Port conflict, please reconfigure."},
        {"web 0", "7660", "7300", "0", "", false, kRange1, {}},
        {"web empty", "7660", "7300", "", "", false, kEmpty, {}},
        {"a port another process holds",
         heldPort,
         "7300",
         "80",
         "",
         false,
         {},
         "Saving failed. Registration Management Server Port conflict, please reconfigure."},
        {"hidden upgrade field, empty", "7660", "7300", "80", "", false, {}, {}},
        {"shown upgrade field, empty", "7660", "7300", "80", "", true, kEmpty, {}},
        {"shown upgrade field, zero", "7660", "7300", "80", "0", true, kRange1, {}},
        {"shown upgrade field held",
         "7660",
         "7300",
         "80",
         heldPort,
         true,
         {},
         "Saving failed. Upgrade Server Port conflict, please reconfigure."},
        {"AMS equal to the shown upgrade port",
         "7660",
         freeB,
         "80",
         freeB,
         true,
         {},
         "Saving failed. Alarm Management Server Port conflict, please reconfigure."},
    };
    Vistrel::CDebuggingOptionMgrManager* debugging =
        Tamber::CSingleton<Vistrel::CDebuggingOptionMgrManager>::Instance();
    const CScopeGuard undo([debugging] { debugging->SetEnableUpgradeServer(false); });
    for (const PortCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        debugging->SetEnableUpgradeServer(c.upgradeShown);
        const auto dialog = Open();
        Find<QLineEdit>(*dialog, "m_pLineEditRegistrationPort")->setText(c.cms);
        Find<QLineEdit>(*dialog, "m_pLineEditAlarmPort")->setText(c.ams);
        Find<QLineEdit>(*dialog, "m_pLineEditNginxPort")->setText(c.web);
        Find<QLineEdit>(*dialog, "m_pLineEditUpgradeServerPort")->setText(c.upgrade);
        ClickButton(*dialog, "m_pSaveBtn");
        const bool saved = !c.toolTip && !c.notice;
        EXPECT_EQ(ToolTips(), c.toolTip ? std::vector<QString>{*c.toolTip} : std::vector<QString>{});
        if (saved)
        {
            ASSERT_EQ(NoticeTexts().size(), 1u);
            EXPECT_TRUE(NoticeTexts()[0].startsWith("Save successful."));
        }
        else
        {
            EXPECT_EQ(NoticeTexts(), c.notice ? std::vector<QString>{*c.notice} : std::vector<QString>{});
        }
        Config()->Default();
    }
}

// A port typed beyond 65535 stays as typed and is refused with the field's range, instead of losing its last digit.
TEST_F(GeneralPageTest, APortTypedOutOfRangeIsRefusedAsTyped)
{
    Vistrel::CDebuggingOptionMgrManager* debugging =
        Tamber::CSingleton<Vistrel::CDebuggingOptionMgrManager>::Instance();
    debugging->SetEnableUpgradeServer(true);
    const CScopeGuard undo([debugging] { debugging->SetEnableUpgradeServer(false); });
    const std::pair<const char*, QString> fields[] = {
        {"m_pLineEditRegistrationPort", "Port numbers range from 2000 to 65535."},
        {"m_pLineEditAlarmPort", "Port numbers range from 2000 to 65535."},
        {"m_pLineEditNginxPort", "Port ranges from 1 to 65535."},
        {"m_pLineEditUpgradeServerPort", "Port ranges from 1 to 65535."},
    };
    for (const auto& field : fields)
    {
        for (const char* typed : {"70000", "99999"})
        {
            SCOPED_TRACE(std::string(field.first) + " " + typed);
            OxelGUIToolkitSim::Reset();
            const auto dialog = Open();
            QLineEdit* edit = Find<QLineEdit>(*dialog, field.first);
            edit->clear();
            QTest::keyClicks(edit, typed);
            EXPECT_EQ(edit->text(), typed);
            ClickButton(*dialog, "m_pSaveBtn");
            EXPECT_EQ(ToolTips(), std::vector<QString>{field.second});
            EXPECT_TRUE(NoticeTexts().empty());
        }
    }
}

TEST_F(GeneralPageTest, ThePortsThisClientListensOnAreNeverLookedUp)
{
    // The look-up script leaves a mark when it runs.
    WriteFile("checkport.bat", "#!/bin/sh\ntouch \"$(dirname \"$0\")/looked-up\"\necho other\n");
    std::filesystem::permissions(PathOf("checkport.bat"), std::filesystem::perms::owner_all);
    QTcpServer cms;
    QTcpServer ams;
    ASSERT_TRUE(cms.listen(QHostAddress::AnyIPv4, 0));
    ASSERT_TRUE(ams.listen(QHostAddress::AnyIPv4, 0));
    Config()->SetObrinCMSPort(cms.serverPort());
    Config()->SetObrinAMSPort(ams.serverPort());
    ASSERT_TRUE(Config()->Save());
    Config()->SetRuntimeObrinCMSPort(cms.serverPort());
    Config()->SetRuntimeObrinAMSPort(ams.serverPort());
    const auto dialog = Open();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(ToolTips(), IsEmpty());
    ASSERT_EQ(NoticeTexts().size(), 1u);
    EXPECT_EQ(NoticeTexts()[0], "Save successful.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("looked-up"))));

    // A stored port the client does not listen on, held by another process, stops the save although hidden.
    Config()->SetRuntimeObrinAMSPort(0);
    VistrelSim::Reset();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(NoticeTexts(),
                ElementsAre("Saving failed. Alarm Management Server Port conflict, please reconfigure."));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(PathOf("looked-up"))));
}

TEST_F(GeneralPageTest, TheSynchronisationRunsAfterASaveExactlyWithTheBoxAndRight204)
{
    const auto dialog = Open();
    QCheckBox* box = Find<QCheckBox>(*dialog, "m_pChkAutoSyncTime");
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(Find<QWidget>(*dialog, "m_pEditSyncTime")->isEnabled());
    Find<QTimeEdit>(*dialog, "m_pEditSyncTime")->setTime(QTime(3, 4, 5));
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_TRUE(Config()->IsAutoSyncTime());
    EXPECT_EQ(Config()->GetSyncTime(), "03:04:05");
    EXPECT_TRUE(Sync()->IsSyncing());

    // Unchecked: stopped, and the stored time stays.
    box->setChecked(false);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_FALSE(Sync()->IsSyncing());
    EXPECT_EQ(Config()->GetSyncTime(), "03:04:05");

    // Without right 204 the save still succeeds, but nothing runs.
    m_users.Refuse(204);
    box->setChecked(true);
    VistrelSim::Reset();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_FALSE(Sync()->IsSyncing());
    EXPECT_TRUE(NoticeTexts().back().startsWith("Save successful."));
}

TEST_F(GeneralPageTest, AUserSwitchStartsTheSynchronisationOnceForAnOperatorWithTheRight)
{
    Tessel::CSystemOptionInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "SystemOption");
    EXPECT_EQ(entry.GetPanelName(), "System Option");
    EXPECT_EQ(entry.GetPanelDescription(), "Configure the general parameters.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_FALSE(entry.GetMenuIcon().isNull());
    EXPECT_FALSE(entry.GetTabIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);

    entry.UpdateAfterSwitchUser();
    EXPECT_FALSE(Sync()->IsSyncing());
    Config()->SetAutoSyncTime(true);
    m_users.Refuse(204);
    entry.UpdateAfterSwitchUser();
    EXPECT_FALSE(Sync()->IsSyncing());
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    m_users.m_refused.clear();
    entry.UpdateAfterSwitchUser();
    EXPECT_TRUE(Sync()->IsSyncing());
    EXPECT_FALSE(Sync()->StartSyncTime());
    entry.UpdateAfterSwitchUser();
    EXPECT_TRUE(Sync()->IsSyncing());
}

TEST_F(GeneralPageTest, TheModuleEntryGivesItsNamesAndPicturesAndNoViewOfItsOwn)
{
    Tessel::CSystemOptionInterface entry;
    EXPECT_EQ(entry.GetTabName(), "System Option");
    EXPECT_EQ(entry.GetMenuName(), "System Option");
    const struct
    {
        QPixmap picture;
        const char* path;
    } pictures[] = {
        {entry.GetPanelIcon(), ":/Tessel/ControlPanel/Images/ControlPanel/SystemOption.png"},
        {entry.GetTabIcon(), ":/Tessel/Navigate/Images/Public/Component/Navigate/SystemOption.png"},
        {entry.GetMenuIcon(), ":/Tessel/Menu/Images/System/Menu/SystemOption.png"},
    };
    for (const auto& p : pictures)
    {
        const QImage expected(p.path);
        ASSERT_FALSE(expected.isNull()) << p.path;
        EXPECT_EQ(p.picture.toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << p.path;
    }
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_EQ(entry.GetWorkInfomation(), "");
    entry.InitUi();
    entry.HideView();
    entry.StopWorking();
    entry.Close();
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
}

TEST_F(GeneralPageTest, TheKeyboardSwitchWritesKey32AndAsksForARestartAndEverySaveWritesKey9)
{
    const auto dialog = Open();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::WebService), "false");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::NetAndJoystickCheck), "(none)");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful."));

    VistrelSim::Reset();
    Find<QCheckBox>(*dialog, "m_pChkEnableKeyAndJoy")->setChecked(true);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::NetAndJoystickCheck), "true");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::WebService), "true");
    EXPECT_THAT(
        NoticeTexts(),
        ElementsAre("Save successful.Vedio saving path has changed, it will take effect after restart client."));
}

TEST_F(GeneralPageTest, Key9FollowsTheKeyboardSwitchAsStoredOnEverySave)
{
    SetKeyboardSwitch(true);
    const auto dialog = Open();
    QCheckBox* box = Find<QCheckBox>(*dialog, "m_pChkEnableKeyAndJoy");
    ASSERT_TRUE(box->isChecked());
    // Turned off: both keys say so, and a save without a change writes the same again.
    box->setChecked(false);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::NetAndJoystickCheck), "false");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::WebService), "false");
    EXPECT_THAT(
        NoticeTexts(),
        ElementsAre("Save successful.Vedio saving path has changed, it will take effect after restart client."));
    VistrelSim::Reset();
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Key(Vistrel::CClientConfigManager::WebService), "false");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Save successful."));
}

TEST_F(GeneralPageTest, ARetentionAboveTheListIsKeptAndShortOnesRoundUp)
{
    Config()->SetLogRetentionTime(365);
    ASSERT_TRUE(Config()->Save());
    {
        const auto dialog = Open();
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbLogRemainTime")->currentIndex(), -1);
        ClickButton(*dialog, "m_pSaveBtn");
        EXPECT_EQ(Config()->GetLogRetentionTime(), 365u);
    }
    Config()->SetLogRetentionTime(10);
    ASSERT_TRUE(Config()->Save());
    const auto dialog = Open();
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pCmbLogRemainTime")->currentText(), "Half a Month");
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    ClickRow(*dialog, 1);
    EXPECT_EQ(Config()->GetLogRetentionTime(), 15u);
}

// The alarm panel follows "Enable Auto Popup Alarm Images" as soon as it is saved, ticked or unticked, not at the
// next start.
TEST_F(GeneralPageTest, TheAutoPopupSwitchTakesEffectInTheAlarmPanelWhenSaved)
{
    Tessel::CAlarmEvent panel(nullptr);
    const auto* button = panel.findChild<QToolButton*>(QStringLiteral("m_pAlarmAutoPreviewBtn"));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->toolTip(), QStringLiteral("Open AutoPreview"));
    const auto dialog = Open();
    QCheckBox* box = Find<QCheckBox>(*dialog, "m_pChkEnableAutoPopAlarmImages");
    box->setChecked(true);
    ClickButton(*dialog, "m_pSaveBtn");
    ASSERT_TRUE(Config()->IsEnableFlipAlarmPic());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Close AutoPreview"));
    box->setChecked(false);
    ClickButton(*dialog, "m_pSaveBtn");
    ASSERT_FALSE(Config()->IsEnableFlipAlarmPic());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Open AutoPreview"));
}
} // namespace
} // namespace tessel::test
