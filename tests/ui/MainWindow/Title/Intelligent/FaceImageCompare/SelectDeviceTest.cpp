// The comparison's face picker, device and camera choices: exactly one face is ticked and confirmed; only devices of the categories that recognise faces pass the
// tree's filter, confirming without a row asks for one and keeps the dialog open, closing rejects.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>
#include <Vistrel/UiDataRole.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

namespace
{
class SelectDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }
    void TearDown() override
    {
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
    }
};

TEST_F(SelectDeviceTest, OnlyDevicesThatRecogniseFacesPassTheFilter)
{
    CSelectDevice dialog;
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(dialog.GetServerView()->model());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->filterRole(), static_cast<int>(Vistrel::DeviceCategoryRole));
    EXPECT_TRUE(dialog.GetServerView()->isHeaderHidden());

    QStandardItemModel devices;
    const int categories[] = {0, 1, 2, 8, 10, 101, 104, 1040};
    for (const int category : categories)
    {
        auto* row = new QStandardItem(QStringLiteral("device %1").arg(category));
        row->setData(QString::number(category), Vistrel::DeviceCategoryRole);
        devices.appendRow(row);
    }
    proxy->setSourceModel(&devices);
    QStringList shown;
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        shown << proxy->index(row, 0).data(Vistrel::DeviceCategoryRole).toString();
    }
    EXPECT_EQ(shown, (QStringList{"0", "1", "8", "101", "104"}));
    proxy->setSourceModel(nullptr);
}

TEST_F(SelectDeviceTest, ConfirmingWithoutARowAsksForADeviceAndStaysOpen)
{
    CSelectDevice dialog;
    EXPECT_TRUE(dialog.GetCancelBtn()->isHidden());
    EXPECT_FALSE(dialog.GetConfirmBtn()->isHidden());
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    dialog.exec(); // the queue runs dry with the dialog still open, which rejects it
    EXPECT_EQ(dialog.GetDevice(), nullptr);
    const std::vector<OxelGUIToolkitSim::Shown> notices = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, QStringLiteral("Please select a device."));
}

using CameraSelectTest = SelectDeviceTest;

TEST_F(CameraSelectTest, WithoutACameraConfirmingAsksForOneAndClosingRejects)
{
    CCameraSelect dialog;
    EXPECT_TRUE(dialog.GetCancelBtn()->isHidden());
    // No encoding group model here: the tree stays empty and every confirmation asks for a camera.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetSelectCamera(), nullptr);
    const std::vector<VistrelSim::Notice> notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].text, QStringLiteral("Please select a camera."));
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
}

QList<QPixmap> Faces(int count)
{
    QList<QPixmap> faces;
    for (int index = 0; index < count; ++index)
    {
        QPixmap face(60, 80);
        face.fill(QColor::fromHsv(index * 40 % 360, 200, 200));
        faces.append(face);
    }
    return faces;
}

using MultiFacePictureDlgTest = SelectDeviceTest;

TEST_F(MultiFacePictureDlgTest, TheGridHasARowOf175PixelsPerFiveFaces)
{
    const struct
    {
        int faces;
        int height;
    } cases[] = {{2, 175}, {5, 175}, {7, 350}, {11, 525}};
    for (const auto& c : cases)
    {
        CMultiFacePictureDlg dialog;
        dialog.ShowUI(Faces(c.faces));
        EXPECT_EQ(dialog.GetPictureGrid()->height(), c.height) << c.faces;
        EXPECT_EQ(dialog.GetPictureGrid()->GetPicNum(), c.faces);
        EXPECT_EQ(dialog.GetCountText(),
                  QStringLiteral("%1 target(s) found. Select a target to Compare.").arg(c.faces));
    }
}

// The picker has no page bar: every face the device found must be on the one page the dialog shows.
TEST_F(MultiFacePictureDlgTest, TheShownDialogShowsEveryFaceFiveToARow)
{
    for (const int count : {1, 5, 7, 11})
    {
        CMultiFacePictureDlg dialog;
        dialog.ShowUI(Faces(count));
        dialog.show();
        OxelGUIToolkit::CPicLabelList* grid = dialog.GetPictureGrid();
        ASSERT_TRUE(tessel::test::WaitFor([&] { return grid->GetShownLabels().size() == count; })) << count;
        EXPECT_EQ(grid->GetPageCount(), 1u) << count;
        const QList<OxelGUIToolkit::CPicBaseLabel*> shown = grid->GetShownLabels();
        for (int index = 0; index < count; ++index)
        {
            EXPECT_EQ(shown[index]->y(), shown[index - index % 5]->y()) << count << " face " << index;
            EXPECT_EQ(shown[index]->x(), shown[index % 5]->x()) << count << " face " << index;
        }
        EXPECT_EQ(grid->findChildren<QCheckBox*>(QStringLiteral("m_pPicCheckBox")).size(), count);
    }
}

TEST_F(MultiFacePictureDlgTest, TickingASecondFaceUnticksTheFirstAndConfirmTakesIt)
{
    CMultiFacePictureDlg dialog;
    dialog.ShowUI(Faces(3));
    dialog.ShowUI(Faces(3)); // shown again: numbered from 1 again
    dialog.resize(600, 400);
    dialog.show();
    OxelGUIToolkit::CPicLabelList* grid = dialog.GetPictureGrid();
    const QList<QCheckBox*> boxes = grid->findChildren<QCheckBox*>(QStringLiteral("m_pPicCheckBox"));
    ASSERT_EQ(boxes.size(), 3);
    // Nothing ticked: confirm asks for one target and stays open.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetComparePic(), -1);
    ASSERT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice).size(), 1u);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice)[0].text,
              QStringLiteral("Select one target to search."));

    boxes[0]->click();
    boxes[2]->click();
    EXPECT_EQ(grid->GetCheckedPics(), (QList<unsigned int>{3}));
    EXPECT_FALSE(boxes[0]->isChecked());
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetComparePic(), 3);
}

TEST_F(MultiFacePictureDlgTest, CancelAndCloseGiveNoFace)
{
    for (const OxelGUIToolkitSim::Answer answer : {OxelGUIToolkitSim::Answer::Cancel, OxelGUIToolkitSim::Answer::Close})
    {
        CMultiFacePictureDlg dialog;
        dialog.ShowUI(Faces(2));
        dialog.GetPictureGrid()->SetPicChecked(2, true);
        OxelGUIToolkitSim::PushAnswer(answer);
        dialog.exec();
        EXPECT_EQ(dialog.GetComparePic(), -1);
    }
}
} // namespace
