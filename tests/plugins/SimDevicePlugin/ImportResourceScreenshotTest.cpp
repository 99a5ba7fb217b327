// The import dialog over the demo site as a real window on an X server: the channel pictures fill with the
// captured test patterns, and one channel picked there goes into another device's group right after the member
// chosen in the group tree. Run under xvfb-run on the xcb platform.
#include "tests/plugins/SimDevicePlugin/SimSiteFacadeTest.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "ui/resources/ChannelCaptureList.h"
#include "ui/resources/GroupTreeView.h"
#include "ui/resources/ImportGroupWidget.h"
#include "ui/resources/ImportResourceDialog.h"

#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
// The demo's test patterns are colour bars; the placeholder and the empty label are grey.
bool Coloured(QColor colour)
{
    // Grey has saturation 0 and fails the first condition. The second keeps out near-black pixels,
    // which can be highly saturated: RGB (10, 0, 0) has saturation 255 but value 10.
    return colour.saturation() > 120 && colour.value() > 60;
}

// Keeps the order in which the group hands out its cameras; the test compares names by position.
std::vector<std::string> CameraNames(const CSimSiteTest::GroupRef& group)
{
    std::vector<CGroup::CameraRef> cameras;
    group->GetAllCameras(cameras);
    std::vector<std::string> names;
    for (const auto& camera : cameras)
    {
        names.push_back(camera->GetCameraName());
    }
    return names;
}

class ImportResourceScreenshotTest : public CSimSiteFacadeTest
{
protected:
    void SetUp() override
    {
        CSimSiteFacadeTest::SetUp();
        // The test later searches VistrelSim's notices for the success text, so the simulation is
        // reset before the dialog exists.
        VistrelSim::Reset();
    }
};

TEST_F(ImportResourceScreenshotTest, OneDemoChannelGoesIntoAnotherDevicesGroupAfterTheChosenMember)
{
    const std::vector<GroupRef> groups = Groups();
    ASSERT_GE(groups.size(), 2u);
    // The picture clicked below belongs to the first device, so the second group is taken as the
    // target to make the import cross devices.
    const GroupRef target = groups.at(1);
    const std::vector<std::string> before = CameraNames(target);
    ASSERT_FALSE(before.empty());

    auto dialog = std::make_unique<CImportResourceDialog>(nullptr, CImportResource::ENCODE_CHANNEL);
    // Destroys the dialog when the test body ends, also after a failed assertion, and so before
    // the fixture's TearDown.
    const CScopeGuard closeDialog([&dialog] { dialog.reset(); });
    dialog->SetOperateGroup(target->GetID());
    dialog->move(100, 80);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    auto* pictures = dialog->findChild<OxelGUIToolkit::CPictureGroup*>();
    ASSERT_NE(pictures, nullptr);
    ASSERT_FALSE(pictures->GetGroups().isEmpty());
    // True once no label is waiting and each one's picture path is an existing file. With no
    // groups it would be true at once, hence the assertion above that there are some.
    const auto loaded = [pictures]
    {
        for (unsigned int group : pictures->GetGroups())
        {
            for (const OxelGUIToolkit::CPicBaseLabel* label : pictures->GetPicLabels(group))
            {
                if (label->GetWaitingCount() != 0 || !QFileInfo(label->GetPicturePath()).isFile())
                {
                    return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(WaitFor(loaded));

    // The first picture of the first device, and the first member of the target group.
    OxelGUIToolkit::CPicBaseLabel* first = pictures->GetPicLabels(pictures->GetGroups().first()).first();
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    QApplication::processEvents();
    // Exactly one picture may be selected, because the member counts below are expected to grow by
    // one.
    ASSERT_EQ(pictures->GetSelectedPicLabels().size(), 1);
    auto* groupView = dialog->findChild<CImportGroupWidget*>()->findChild<CGroupTreeView*>("m_pGroupView");
    const QModelIndex groupRow = dialog->findChild<CImportGroupWidget*>()->CurrentGroupViewIndex();
    // Role 666 of a group row gives the group's ID. This confirms that SetOperateGroup made the
    // target the current row, under which the member is then chosen.
    ASSERT_EQ(groupRow.data(666).toUInt(), target->GetID());
    const int membersBefore = groupView->model()->rowCount(groupRow);
    groupView->setCurrentIndex(groupView->model()->index(0, 0, groupRow));

    auto* importSelect = dialog->findChild<QPushButton*>("m_pBtnImportSelect");
    QTest::mouseClick(importSelect, Qt::LeftButton);
    // Read straight after the click, without waiting: the group itself must already have changed.
    // Only the tree's row is waited for, further down.
    const std::vector<std::string> after = CameraNames(target);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.at(0), before.at(0));
    bool succeeded = false;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        // One matching notice is enough; others before or after it do no harm.
        succeeded = succeeded || notice.text == "Import succeed!";
    }
    EXPECT_TRUE(succeeded);
    // The new member row comes with the resource model's notice, right after the chosen member.
    const QPersistentModelIndex groupAgain(groupRow);
    ASSERT_TRUE(WaitFor([&] { return groupView->model()->rowCount(groupAgain) == membersBefore + 1; }));
    // With members A and B and A chosen, importing X must give A, X, B. Row 1 of the tree and
    // position 1 of the group then both name X.
    EXPECT_EQ(groupView->model()->index(1, 0, groupAgain).data().toString().toStdString(), after.at(1));
    // Member rows have a valid visual rectangle only while their group is expanded, and the last
    // check needs one.
    groupView->expand(groupAgain);

    dialog->repaint();
    QApplication::processEvents();
    // Grabs the whole screen, so the rectangles counted below are first mapped to global
    // coordinates. The repaint and the event processing come before it so that the new row is
    // drawn.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("TESSEL_SHOT"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT") + "-import.png");
    }
    EXPECT_GT(CountPixels(shot, QRect(first->mapToGlobal(QPoint(0, 0)), first->size()), Coloured), 500)
        << "the first channel shows its test pattern";
    const QRect newRow = groupView->visualRect(groupView->model()->index(1, 0, groupAgain));
    ASSERT_TRUE(newRow.isValid());
    // Counts dark pixels within the new row alone, so the text of neighbouring rows cannot satisfy
    // the check.
    EXPECT_GT(CountPixels(shot, QRect(groupView->viewport()->mapToGlobal(newRow.topLeft()), newRow.size()),
                          [](QColor colour) { return colour.value() < 110; }),
              20)
        << "the new member row shows its name";
}
} // namespace
} // namespace tessel::test
