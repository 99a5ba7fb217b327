// Without a widget application (a service or console process) notices and questions show nothing and
// never crash; a question nobody can answer is not confirmed.

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

namespace
{
TEST(NoGuiTest, NoticesAndQuestionsShowNothing)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    OxelGUIToolkitSim::Reset();
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", nullptr),
              nullptr);
    EXPECT_EQ(OxelGUIToolkit::CInformationDlg::ShowSnapshotAtScreenRightBottom("/tmp/a.png", nullptr), nullptr);
    EXPECT_EQ(OxelGUIToolkit::CWarningDlg::CheckMessageInfo("Delete", "Delete?", nullptr), 0);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems().size(), 3u);
    OxelGUIToolkitSim::Reset();
}
} // namespace
