// The Toolbar, VideoIntercom and AccessControl pages over the client's settings.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "ui/SystemOption/SysOptAccessControlSettings.h"
#include "ui/SystemOption/SysOptToolbarSettings.h"
#include "ui/SystemOption/SysOptVideoIntercomSettings.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/ToolIconView.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include "tests/support/ScopeGuard.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTimeEdit>

#include <gmock/gmock.h>

#include <atomic>

namespace tessel::test
{
namespace
{
using Tessel::CBaseSysOpt;

CToolbarConfig* Toolbar()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetToolbarConfig();
}

class CountingObserver : public IToolbarConfigObserver
{
public:
    void UpdateToolbarConfigState(const Param&) override { ++m_count; }
    std::atomic<int> m_count{0};
};

// A page over a form of its own, beside an open dialog that gives the rights.
class LocalPagesTest : public CSystemOptionTest
{
protected:
    void SetUp() override
    {
        CSystemOptionTest::SetUp();
        m_dialog = Open();
        SetUpSystemOptionForm(m_form, &m_host);
    }
    void TearDown() override
    {
        m_dialog.reset();
        CSystemOptionTest::TearDown();
    }
    QStringList Names(const QListWidget* list) const
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
        {
            names << list->item(row)->text();
        }
        return names;
    }
    QStringList ShownTypes(const QListWidget* list) const
    {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
        {
            if (list->item(row)->data(Qt::UserRole + 2).toBool())
            {
                shown << list->item(row)->data(Qt::UserRole + 1).toString();
            }
        }
        return shown;
    }

    std::unique_ptr<CSystemOptionWidget> m_dialog;
    QWidget m_host;
    Ui::CSysOptWidget m_form;
};

TEST_F(LocalPagesTest, TheToolbarPageShowsTheLayoutTogglesAndStoresTheOrderOnce)
{
    StartNotifyLoop();
    CountingObserver observer;
    ASSERT_TRUE(Toolbar()->RegisterObserver(&observer));
    const CScopeGuard unregister([&] { Toolbar()->SyncUnregisterObserver(&observer); });
    Tessel::CSysOptToolbarSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    OxelGUIToolkit::CToolIconView* preview = m_form.m_pListWidgetPreview;
    OxelGUIToolkit::CToolIconView* playback = m_form.m_pListWidgetPlayback;
    EXPECT_EQ(Names(preview), QStringList({"Stop Preview", "Snapshot", "Record", "PTZ Control", "Talking",
                                           "Digital Zoom", "Playback", "Config"}));
    EXPECT_EQ(Names(playback), QStringList({"Snapshot", "Record", "Digital Zoom", "Download"}));
    EXPECT_EQ(ShownTypes(preview), QStringList({"1", "2", "6"}));
    EXPECT_EQ(ShownTypes(playback), QStringList({"8", "9"}));
    EXPECT_EQ(preview->size(), QSize(463, 156));
    EXPECT_EQ(preview->iconSize(), QSize(62, 62));
    EXPECT_EQ(Tessel::CSysOptToolbarSettings::GetIconPath(2, true),
              ":/Tessel/ToolbarCfg/Images/Public/Control/Toolbar/cfg_record_click.png");
    EXPECT_EQ(Tessel::CSysOptToolbarSettings::GetIconPath(11, false),
              ":/Tessel/ToolbarCfg/Images/Public/Control/Toolbar/cfg_download.png");
    EXPECT_FALSE(QPixmap(Tessel::CSysOptToolbarSettings::GetIconPath(7, false)).isNull());
    EXPECT_EQ(Tessel::CSysOptToolbarSettings::GetIconPath(12, false), "");
    EXPECT_FALSE(page.IsChanged());

    // A click toggles, a second one restores the loaded state.
    const QPoint talking = preview->visualItemRect(preview->item(4)).center();
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, Qt::NoModifier, talking);
    EXPECT_EQ(ShownTypes(preview), QStringList({"1", "2", "4", "6"}));
    EXPECT_TRUE(page.IsChanged());
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, Qt::NoModifier, talking);
    EXPECT_FALSE(page.IsChanged());

    // What a drag of "Config" to the front leaves, and a playback tool hidden.
    preview->insertItem(0, preview->takeItem(7));
    QTest::mouseClick(playback->viewport(), Qt::LeftButton, Qt::NoModifier,
                      playback->visualItemRect(playback->item(1)).center());
    EXPECT_TRUE(page.IsChanged());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_FALSE(result.bRestart);
    EXPECT_FALSE(page.IsChanged());
    const ToolbarStruct& stored = Toolbar()->GetToolbarStruct();
    const int order[12] = {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
    for (int place = 0; place < 12; ++place)
    {
        EXPECT_EQ(stored.iButtons[place], order[place]) << place;
    }
    EXPECT_TRUE(stored.bVisible[2]);
    EXPECT_FALSE(stored.bVisible[9]);
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_EQ(observer.m_count.load(), 1);

    CBaseSysOpt::SavedResult again;
    EXPECT_TRUE(page.Save(again));
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_EQ(observer.m_count.load(), 1);

    ASSERT_TRUE(page.Load());
    EXPECT_EQ(Names(preview).first(), "Config");
    EXPECT_EQ(Names(playback).size(), 4);
    Toolbar()->Default();
    ASSERT_TRUE(DrainNotifyLoop());
}

// Each tool shows its whole name on one line under its icon, and both rows of the preview list fit the fixed list.
TEST_F(LocalPagesTest, TheToolbarListsShowEveryToolWithItsWholeNameInsideTheList)
{
    Tessel::CSysOptToolbarSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    m_host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    for (QListWidget* list : {static_cast<QListWidget*>(m_form.m_pListWidgetPreview),
                              static_cast<QListWidget*>(m_form.m_pListWidgetPlayback)})
    {
        SCOPED_TRACE(list->objectName().toStdString());
        list->doItemsLayout();
        for (int row = 0; row < list->count(); ++row)
        {
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            option.font = list->font();
            option.decorationSize = list->iconSize();
            option.decorationPosition = QStyleOptionViewItem::Top;
            option.displayAlignment = Qt::AlignCenter;
            option.textElideMode = list->textElideMode();
            option.rect = QRect(QPoint(0, 0), list->gridSize());
            if (list->wordWrap())
            {
                option.features |= QStyleOptionViewItem::WrapText;
            }
            const QModelIndex index = list->model()->index(row, 0);
            const QSize needed = list->itemDelegate()->sizeHint(option, index);
            EXPECT_LE(needed.height(), list->gridSize().height()) << list->item(row)->text().toStdString();
            EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->item(row)->text()) + 4,
                      list->gridSize().width())
                << list->item(row)->text().toStdString();
            const QRect place = list->visualItemRect(list->item(row));
            EXPECT_TRUE(list->viewport()->rect().contains(place)) << list->item(row)->text().toStdString();
            EXPECT_GE(place.height(), needed.height()) << list->item(row)->text().toStdString();
        }
    }
}

TEST_F(LocalPagesTest, TheIntercomPageChecksItsBoundsAndStoresTheTimes)
{
    Tessel::CSysOptVideoIntercomSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pcbCallRing->currentText(), OxelGUIToolkit::GetTargetPathFile("call_ringtone1.wav"));
    EXPECT_EQ(m_form.m_peditRingOutTime->text(), "40");
    EXPECT_EQ(m_form.m_pedMaxCallTimeWithIndoor->text(), "120");
    EXPECT_EQ(m_form.m_pedMaxCallTimeWithOutdoor->text(), "90");
    EXPECT_EQ(m_form.m_peditRingOutTime->toolTip(), "15 - 60");
    EXPECT_EQ(m_form.m_pComboBox_CardReader->count(), 2);
    EXPECT_EQ(m_form.m_pComboBox_CardReader->itemText(1), "RQ-M7P400-C3E");
    EXPECT_TRUE(m_form.m_pComboBox_CardReader->isHidden());
    EXPECT_TRUE(m_form.label_28->isHidden());
    EXPECT_FALSE(page.IsChanged());
    // The dialog's play button sits beside the ring tone, a sound icon without text.
    EXPECT_TRUE(m_form.m_pbtnCallRing->text().isEmpty());
    EXPECT_FALSE(m_form.m_pbtnCallRing->icon().isNull());
    int row = -1, column = -1, rows = 0, columns = 0;
    m_form.gl_intercom->getItemPosition(m_form.gl_intercom->indexOf(m_form.m_pbtnCallRing), &row, &column, &rows,
                                        &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 1));
    m_form.gl_intercom->getItemPosition(m_form.gl_intercom->indexOf(m_form.m_pcbCallRing), &row, &column, &rows,
                                        &columns);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 0));

    struct Case
    {
        QLineEdit* edit;
        QString text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {m_form.m_peditRingOutTime, "14", false},         {m_form.m_peditRingOutTime, "15", true},
        {m_form.m_peditRingOutTime, "", false},           {m_form.m_pedMaxCallTimeWithIndoor, "119", false},
        {m_form.m_pedMaxCallTimeWithIndoor, "120", true}, {m_form.m_pedMaxCallTimeWithOutdoor, "89", false},
        {m_form.m_pedMaxCallTimeWithOutdoor, "90", true},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(page.Load());
        OxelGUIToolkitSim::Reset();
        c.edit->setText(c.text);
        EXPECT_EQ(page.CheckInputValid(), c.valid) << c.edit->objectName().toStdString() << " " << c.text.toStdString();
        EXPECT_EQ(ToolTips().empty(), c.valid);
        if (!c.valid)
        {
            EXPECT_EQ(ToolTips().front(), "The time is not in the Range!");
        }
    }
    ASSERT_TRUE(page.Load());
    const struct
    {
        QLineEdit* edit;
        QString typed;
        QString kept;
    } refused[] = {{m_form.m_peditRingOutTime, "61", "6"},
                   {m_form.m_pedMaxCallTimeWithIndoor, "601", "60"},
                   {m_form.m_pedMaxCallTimeWithOutdoor, "121", "12"}};
    for (const auto& r : refused)
    {
        r.edit->clear();
        QTest::keyClicks(r.edit, r.typed);
        EXPECT_EQ(r.edit->text(), r.kept);
    }

    ASSERT_TRUE(page.Load());
    OxelGUIToolkitSim::Reset();
    m_form.m_pcbCallRing->setEditText("/" + QString(259, 'a'));
    EXPECT_TRUE(page.CheckInputValid());
    m_form.m_pcbCallRing->setEditText("/" + QString(260, 'a'));
    EXPECT_FALSE(page.CheckInputValid());
    EXPECT_THAT(ToolTips(), ::testing::ElementsAre("File path size can not big than 260."));

    ASSERT_TRUE(page.Load());
    m_form.m_peditRingOutTime->setText("55");
    m_form.m_pedMaxCallTimeWithIndoor->setText("600");
    EXPECT_TRUE(page.IsChanged());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_FALSE(result.bRestart);
    EXPECT_EQ(Config()->GetVideoIntercomRingOutTime(), 55u);
    EXPECT_EQ(Config()->GetVideoIntercomMaxCallTimeWithIndoor(), 600u);
    ASSERT_TRUE(page.Load());
    EXPECT_FALSE(page.IsChanged());
}

TEST_F(LocalPagesTest, AnUnknownCardReaderSavesAsTheFirstWithARestartAndARefusedPathFails)
{
    ASSERT_TRUE(Config()->SetCardReaderType(static_cast<ISystemConfig::CardReaderType>(7)));
    Tessel::CSysOptVideoIntercomSettings page(m_form, m_dialog.get(), 0);
    ASSERT_TRUE(page.Load());
    EXPECT_EQ(m_form.m_pComboBox_CardReader->currentIndex(), -1);
    EXPECT_TRUE(page.IsChanged());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_TRUE(result.bRestart);
    EXPECT_EQ(static_cast<int>(Config()->GetCardReaderType()), 0);

    // Over 260 bytes in the 8-bit encoding, though fewer characters.
    ASSERT_TRUE(page.Load());
    m_form.m_pcbCallRing->setEditText("/" + QString(200, QChar(0x00E9)));
    CBaseSysOpt::SavedResult refused;
    EXPECT_TRUE(page.Save(refused));
    EXPECT_EQ(refused.nResult, -1);
}

TEST_F(LocalPagesTest, TheAccessControlPageAnnouncesEverySaveAndKeepsTheTimeWhileOff)
{
    ASSERT_TRUE(Config()->SetSyncEventTime("01:02:03"));
    Tessel::CSysOptAccessControlSettings page(m_form, m_dialog.get(), 0);
    QSignalSpy enabled(m_pController, &CPublicClientController::SignalEnableSyncEvent);
    QSignalSpy disabled(m_pController, &CPublicClientController::SignalDisableSyncEvent);
    ASSERT_TRUE(page.Load());
    EXPECT_FALSE(m_form.m_pChkAutoSyncEvent->isChecked());
    EXPECT_FALSE(m_form.m_pEditSyncEventTime->isEnabled());
    EXPECT_EQ(m_form.m_pEditSyncEventTime->time(), QTime(1, 2, 3));

    // Checked, changed and unchecked again: no change, and the new time is not stored.
    m_form.m_pChkAutoSyncEvent->setChecked(true);
    EXPECT_TRUE(m_form.m_pEditSyncEventTime->isEnabled());
    m_form.m_pEditSyncEventTime->setTime(QTime(5, 6, 7));
    EXPECT_TRUE(page.IsChanged());
    m_form.m_pChkAutoSyncEvent->setChecked(false);
    EXPECT_FALSE(page.IsChanged());
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, 1);
    EXPECT_EQ(Config()->GetSyncEventTime(), "01:02:03");
    EXPECT_EQ(disabled.count(), 1);
    EXPECT_EQ(enabled.count(), 0);

    m_form.m_pChkAutoSyncEvent->setChecked(true);
    m_form.m_pEditSyncEventTime->setTime(QTime(23, 59, 58));
    EXPECT_TRUE(page.Save(result));
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(disabled.count(), 1);
    EXPECT_TRUE(Config()->IsAutoSyncEvent());
    EXPECT_EQ(Config()->GetSyncEventTime(), "23:59:58");
    EXPECT_FALSE(page.IsChanged());
    EXPECT_FALSE(result.bRestart);
    ASSERT_TRUE(Config()->SetAutoSyncEvent(false));
    ASSERT_TRUE(Config()->SetSyncEventTime("00:00:00"));
    ASSERT_TRUE(Config()->Save());
}
TEST_F(LocalPagesTest, TheAccessControlPageReportsATableItCouldNotWriteAndStillAnnouncesTheState)
{
    Tessel::CSysOptAccessControlSettings page(m_form, m_dialog.get(), 0);
    QSignalSpy enabled(m_pController, &CPublicClientController::SignalEnableSyncEvent);
    ASSERT_TRUE(page.Load());
    Execute("CREATE TRIGGER RefuseSystemRow BEFORE INSERT ON System BEGIN SELECT RAISE(ABORT, 'refused'); END");
    m_form.m_pChkAutoSyncEvent->setChecked(true);
    m_form.m_pEditSyncEventTime->setTime(QTime(4, 5, 6));
    CBaseSysOpt::SavedResult result;
    EXPECT_TRUE(page.Save(result));
    EXPECT_EQ(result.nResult, -1);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_THAT(StoredRows("SELECT COUNT(*) FROM System WHERE EnableAutoSyncEvent = 1"),
                ::testing::ElementsAre(std::vector<std::string>{"0"}));
    Execute("DROP TRIGGER RefuseSystemRow");
}

TEST_F(LocalPagesTest, DefaultShowsBothAccessControlPagesAtTheirDefaultsAndWithoutTheRightTheyAreFilledButDisabled)
{
    m_dialog.reset();
    LoadAccessControllerPlugin(true);
    ASSERT_TRUE(Config()->SetAutoSyncEvent(true));
    ASSERT_TRUE(Config()->SetSyncEventTime("07:08:09"));
    ASSERT_TRUE(Config()->SetVideoIntercomRingOutTime(50));
    ASSERT_TRUE(Config()->Save());
    auto dialog = Open();
    const QStringList rows = Rows(*dialog);
    auto* check = Find<QCheckBox>(*dialog, "m_pChkAutoSyncEvent");
    auto* time = Find<QTimeEdit>(*dialog, "m_pEditSyncEventTime");
    auto* ringOut = Find<QLineEdit>(*dialog, "m_peditRingOutTime");
    ClickRow(*dialog, rows.indexOf("AccessControl"));
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(time->isEnabled());
    EXPECT_EQ(time->time(), QTime(7, 8, 9));
    ClickRow(*dialog, rows.indexOf("VideoIntercom"));
    EXPECT_EQ(ringOut->text(), "50");

    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    ClickButton(*dialog, "m_pDefaultBtn");
    EXPECT_EQ(ringOut->text(), "40");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pComboBox_CardReader")->count(), 2);
    ClickRow(*dialog, rows.indexOf("AccessControl"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(time->isEnabled());
    EXPECT_EQ(time->time(), QTime(0, 0, 0));
    EXPECT_FALSE(Config()->IsAutoSyncEvent());
    EXPECT_EQ(Config()->GetSyncEventTime(), "00:00:00");
    dialog.reset();

    ASSERT_TRUE(Config()->SetSyncEventTime("10:11:12"));
    ASSERT_TRUE(Config()->Save());
    m_users.Refuse(401);
    dialog = Open();
    for (const char* panel : {"pageIntercom", "pageAccessControl"})
    {
        EXPECT_FALSE(Find<QWidget>(*dialog, panel)->isEnabled()) << panel;
    }
    ClickRow(*dialog, rows.indexOf("AccessControl"));
    EXPECT_EQ(Find<QTimeEdit>(*dialog, "m_pEditSyncEventTime")->time(), QTime(10, 11, 12));
    ClickRow(*dialog, rows.indexOf("VideoIntercom"));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_peditRingOutTime")->text(), "40");
}

} // namespace
} // namespace tessel::test
