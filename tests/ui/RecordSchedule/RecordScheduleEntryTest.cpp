// The recording schedule module entry and the dialog that shows the page: names, the page's life, and the save
// question before the dialog closes either way.
#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"

#include "ui/RecordSchedule/RecordScheduleDialog.h"
#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

#include <utility>

namespace tessel::test
{
namespace
{
constexpr const char* kQuestion = "Record schedule config parameters have been modified, do you want to save?";

// The names, pictures and state are read before InitUi on purpose: the entry has to answer them,
// and survive a user switch, while it has no page yet.
TEST(RecordScheduleEntryTest, TheEntryNamesTheModuleAndMakesItsPageOnceInInitUi)
{
    Tessel::CRecordScheduleInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "RecordSchedule");
    EXPECT_EQ(entry.GetPanelName(), "Record Schedule");
    EXPECT_EQ(entry.GetTabName(), "Record Schedule");
    EXPECT_EQ(entry.GetMenuName(), "Record Schedule");
    EXPECT_EQ(entry.GetPanelDescription(), "Configure the recording schedule and related parameters.");
    // Each picture is the module's own file of its folder.
    const std::pair<QPixmap, const char*> pictures[] = {
        {entry.GetPanelIcon(), ":/Tessel/ControlPanel/Images/ControlPanel/RecordSchedule.png"},
        {entry.GetTabIcon(), ":/Tessel/Navigate/Images/Public/Component/Navigate/RecordSchedule.png"},
        {entry.GetMenuIcon(), ":/Tessel/Menu/Images/System/Menu/RecordSchedule.png"}};
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.second);
        const QPixmap expected(QString::fromLatin1(picture.second));
        // Two null images compare equal, so a wrong resource path would pass the comparison below
        // without this check.
        ASSERT_FALSE(expected.isNull());
        // The pictures are compared as images because QPixmap offers no comparison of its
        // contents.
        EXPECT_EQ(picture.first.toImage(), expected.toImage());
    }
    EXPECT_TRUE(entry.GetWorkInfomation().isEmpty());
    EXPECT_TRUE(entry.ShowView());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    EXPECT_FALSE(entry.IsWorking());
    entry.UpdateAfterSwitchUser();

    entry.InitUi();
    QWidget* page = entry.GetOperatorView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), nullptr);
    // A second call must keep the first page, since whoever took the pointer from GetOperatorView
    // still holds it.
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), page);
    // No camera, nothing changed: leaving asks nothing.
    EXPECT_FALSE(entry.IsWorking());
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).empty());
}

// Runs the page inside its real dialog while the inherited helpers keep working through m_pPanel.
class RecordScheduleDialogTest : public CRecordSchedulePanelSiteTest
{
protected:
    // The base SetUp calls this and stores the result in m_pPanel, so for the length of the test
    // two owners point at one page. TearDown resolves that.
    Tessel::CRecordSchedule* MakePanel() override
    {
        m_pDialog = std::make_unique<Tessel::CRecordScheduleDialog>();
        return m_pDialog->GetRecordSchedule();
    }

    // The order matters: m_pPanel gives up the page first, or it would be deleted twice. The
    // dialog then deletes it while the templates are still initialised, and the base class finds
    // an empty pointer.
    void TearDown() override
    {
        // The dialog owns its page.
        (void)m_pPanel.release();
        m_pDialog.reset();
        CRecordSchedulePanelSiteTest::TearDown();
    }

    std::unique_ptr<Tessel::CRecordScheduleDialog> m_pDialog;
};

TEST_F(RecordScheduleDialogTest, TheDialogAsksTheSaveQuestionBeforeItClosesByEitherButton)
{
    EXPECT_EQ(m_pDialog->size(), QSize(800, 600));
    EXPECT_EQ(m_pDialog->GetTitle(), "Record Schedule");
    EXPECT_EQ(m_pDialog->GetCancelBtn()->text(), "Close");
    // The dialog is not shown yet, so isVisible() would be false for any child. isVisibleTo tells
    // whether the button would appear with the dialog.
    EXPECT_FALSE(m_pDialog->GetConfirmBtn()->isVisibleTo(m_pDialog.get()));

    for (QPushButton* button : {m_pDialog->GetCancelBtn(), m_pDialog->GetCloseBtn()})
    {
        // The record of questions keeps growing over the rounds, so each round compares with the
        // count taken before it.
        const std::size_t asked = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size();
        m_pDialog->show();
        ASSERT_NO_FATAL_FAILURE(Choose("Entrance_Lobby NVR"));
        Combo("m_pComboBoxRecordSchedule")->setCurrentIndex(1);
        ASSERT_TRUE(m_pPanel->IsChanged());
        // The answer is queued before the click because the question opens and is answered inside
        // click().
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        button->click();
        const std::vector<QString> questions = Shown(OxelGUIToolkitSim::Kind::Question);
        ASSERT_EQ(questions.size(), asked + 1);
        EXPECT_EQ(questions.back(), kQuestion);
        // Cancel on the question means leaving without saving, so the dialog still closes.
        EXPECT_FALSE(m_pDialog->isVisible());
        // Another camera first, so the next round chooses Entrance afresh.
        ASSERT_NO_FATAL_FAILURE(Choose("Reception_Lobby NVR"));
    }
}
} // namespace
} // namespace tessel::test
