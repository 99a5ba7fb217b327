// The general guide's recording schedule step over the demo site: leaving the page by Home, Previous or Finished
// asks to save a changed schedule once, and asks nothing for an unchanged one.

#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include "tests/ui/RecordSchedule/RecordSchedulePanelSiteTest.h"
#include "ui_GuideDialog.h"

#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"

#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char kSaveQuestion[] = "Record schedule config parameters have been modified, do you want to save?";

class GuideScheduleSiteTest : public CRecordSchedulePanelSiteTest
{
protected:
    void TearDown() override
    {
        m_pDialog.reset();
        CRecordSchedulePanelSiteTest::TearDown();
    }

    // The general guide past its home page, its recording schedule page on the camera. Without the main window's
    // device page that page is the guide's only step page, shown at every step.
    void OpenOn(const std::string& camera)
    {
        m_pDialog = std::make_unique<Tessel::CGuideDialog>(nullptr, 0);
        m_pDialog->show();
        QObject::connect(m_pDialog.get(), &QDialog::finished, [this](int r) { m_iResult = r; });
        Button("pLinkBtn")->click();
        m_pGuide = dynamic_cast<Tessel::CGuidePageWidget*>(
            m_pDialog->findChild<QStackedWidget*>("pSwitchWidget")->currentWidget());
        ASSERT_NE(m_pGuide, nullptr);
        m_pSchedule = m_pGuide->findChild<Tessel::CRecordSchedule*>();
        ASSERT_NE(m_pSchedule, nullptr);
        ASSERT_EQ(m_pGuide->findChild<QStackedWidget*>("pGuideWidget")->currentWidget(), m_pSchedule);
        auto* tree = m_pSchedule->findChild<CTreeViewWidget*>("m_pTreeViewWidget");
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(WaitFor([tree] { return tree->GetModel() != nullptr && tree->GetModel()->rowCount() > 0; }));
        auto* templates = m_pSchedule->findChild<QComboBox*>("m_pComboBoxRecordSchedule");
        ASSERT_NE(templates, nullptr);
        // The load empties the template list and fills it again once its worker has ended.
        bool emptied = templates->count() == 0;
        const QMetaObject::Connection watch =
            QObject::connect(templates->model(), &QAbstractItemModel::rowsRemoved, [&emptied] { emptied = true; });
        m_pSchedule->OnAlarmCameraTreeSelection(CameraID(camera));
        const bool loaded = WaitFor([templates, &emptied] { return emptied && templates->count() == 12; });
        QObject::disconnect(watch);
        ASSERT_TRUE(loaded) << camera;
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
    }
    QPushButton* Button(const char* name) const { return m_pDialog->findChild<QPushButton*>(name); }
    // Recording on or off: the page then differs from what the device holds.
    void ChangeSchedule() const
    {
        auto* record = m_pSchedule->findChild<QCheckBox*>("m_pCheckBoxDVR");
        record->setChecked(!record->isChecked());
        ASSERT_TRUE(m_pSchedule->IsChanged());
    }
    static std::vector<std::string> Questions()
    {
        std::vector<std::string> texts;
        for (const QString& text : Shown(OxelGUIToolkitSim::Kind::Question))
        {
            texts.push_back(text.toStdString());
        }
        return texts;
    }

    std::unique_ptr<Tessel::CGuideDialog> m_pDialog;
    Tessel::CGuidePageWidget* m_pGuide = nullptr;
    Tessel::CRecordSchedule* m_pSchedule = nullptr;
    int m_iResult = -1;
};

TEST_F(GuideScheduleSiteTest, LeavingAnUnchangedScheduleAsksNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn("Entrance_Lobby NVR"));
    m_pGuide->Next();
    m_pGuide->Next();
    m_pGuide->Previous();
    Button("pHomeBtn")->click();
    Button("pLinkBtn")->click();
    Button("pCloseBtn")->click();
    EXPECT_THAT(Questions(), IsEmpty());
    EXPECT_EQ(m_iResult, QDialog::Accepted);
}

TEST_F(GuideScheduleSiteTest, LeavingAChangedScheduleByHomePreviousOrFinishedAsksOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn("Entrance_Lobby NVR"));
    m_pGuide->Next();
    m_pGuide->Next();
    ASSERT_EQ(m_pGuide->GetCurrentStep(), 2);
    // Previous: asked once; the refused change is restored, so nothing more is asked on the way back.
    ASSERT_NO_FATAL_FAILURE(ChangeSchedule());
    m_pGuide->Previous();
    EXPECT_THAT(Questions(), ElementsAre(kSaveQuestion));
    EXPECT_FALSE(m_pSchedule->IsChanged());
    m_pGuide->Previous();
    EXPECT_EQ(Questions().size(), 1u);
    // Home, from the dialog's button.
    ASSERT_NO_FATAL_FAILURE(ChangeSchedule());
    Button("pHomeBtn")->click();
    EXPECT_EQ(Questions().size(), 2u);
    EXPECT_EQ(m_pGuide->GetCurrentStep(), 0);
    // Finished asks, then accepts.
    Button("pLinkBtn")->click();
    EXPECT_EQ(Questions().size(), 2u) << "the schedule was restored";
    ASSERT_NO_FATAL_FAILURE(ChangeSchedule());
    Button("pCloseBtn")->click();
    EXPECT_THAT(Questions(), ElementsAre(kSaveQuestion, kSaveQuestion, kSaveQuestion));
    EXPECT_EQ(m_iResult, QDialog::Accepted);
}
} // namespace
} // namespace tessel::test
