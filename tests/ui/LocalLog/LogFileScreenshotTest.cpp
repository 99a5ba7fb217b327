// The log file viewer and the detail window of a face-comparison alarm on an X server with a window manager: a
// backed-up client log file shows its rows, and the detail window shows both pictures side by side.
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogType.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "ui_CFCAlarmPictureDialog.h"
#include "ui_CLoadLogFileUi.h"

#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace
{
using namespace Tessel;

// Stores the grabbed screen under the given name only when TESSEL_SHOT_DIR is set, so an ordinary
// run writes no pictures. The result of save() is dropped: a shot that cannot be stored does not
// fail the test.
void SaveShot(const QImage& shot, const char* name)
{
    if (qEnvironmentVariableIsSet("TESSEL_SHOT_DIR"))
    {
        shot.save(qEnvironmentVariable("TESSEL_SHOT_DIR") + "/" + name);
    }
}

TEST(LogFileScreenshotTest, ABackedUpClientLogOpensInTheViewerAndTheDetailWindowShowsBothPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString kind;
    LogType::LogTypeToQString(kind, LogType::ALARM_LOG);
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    for (int index = 0; index < 5; ++index)
    {
        auto* row = new OxelGUIToolkit::CTreeViewItem();
        for (int column = 0; column < 12; ++column)
        {
            row->SetData(column, QString());
        }
        row->SetData(0, QString("2024-03-01 10:00:0%1").arg(index));
        row->SetData(1, "admin");
        row->SetData(2, kind);
        row->SetData(3, "Motion Detection Alarm");
        // Column 3 holds two values, a text for display and the kind under the MainType role. The
        // role is what the backup writer sorts by, so a row without it would be missing from the
        // file.
        row->SetData(3, kind, LogRole::MainType);
        row->SetData(4, "Lobby NVR");
        rows.append(row);
    }
    OxelGUIToolkit::CTreeViewModel model;
    model.InsertTopLevelItems(0, rows);
    CLogWriteThread writer;
    writer.m_strFilePath = dir.filePath("backup.xml");
    writer.m_pModel = &model;
    // The file has to be finished before the viewer opens it, hence the wait for the thread's end.
    // The writer's result code is not looked at here; a failed backup shows up in the row count
    // below.
    writer.start();
    writer.wait();

    LoadLogFile viewer(nullptr);
    viewer.show();
    viewer.OnComboBoxChanged(dir.filePath("backup.xml"));
    ASSERT_EQ(viewer.m_pUi->pClientLogView->GetTreeView()->GetBackupModel()->rowCount(), 5);
    QTreeView* table = viewer.m_pUi->pClientLogView->GetTreeView();
    // Measured once, after the window is shown and the file loaded; the grabbed images are all
    // checked against this rectangle.
    const QRect area = tessel::test::OnScreen(table->viewport());
    const QImage shot = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            // Dark text in the rows of the table.
            return tessel::test::CountPixels(image, area, tessel::test::NearColour(QColor(40, 40, 40), 60)) > 200;
        });
    SaveShot(shot, "viewer.png");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(viewer.m_pUi->m_plabelLogType->text(), "Local Log");
    EXPECT_EQ(viewer.size(), QSize(800, 600));
    // Taken off the screen so that it cannot lie over the detail window, whose pixels are counted
    // next.
    viewer.hide();

    // Two plain colours far apart, each looked for in its own label with a tolerance of 30, so
    // pictures shown in each other's place would not pass.
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    ASSERT_TRUE(red.save(dir.filePath("snap.png")));
    QImage green(200, 200, QImage::Format_RGB32);
    green.fill(QColor(20, 200, 20));
    ASSERT_TRUE(green.save(dir.filePath("face.png")));
    CFCAlarmPictureWidget detail(nullptr);
    detail.ShowFcInfo(PicInfo{"192.0.2.22", "2024-03-01 10:00:00", "Square Dome", "Face Comparison", "Matched",
                              dir.filePath("snap.png"), dir.filePath("face.png")});
    detail.show();
    const QRect snapArea = tessel::test::OnScreen(detail.m_pUi->m_pLabelPic);
    const QRect faceArea = tessel::test::OnScreen(detail.m_pUi->m_pLabelMatchPic);
    const QImage pictures = tessel::test::GrabScreenWhen(
        [&](const QImage& image)
        {
            // One threshold serves both labels and is taken from the snapshot's. A label of 427 by
            // 437 has 186599 pixels, which gives 93299 after the integer division, so a picture
            // must cover more than half of its label.
            const int half = snapArea.width() * snapArea.height() / 2;
            return tessel::test::CountPixels(image, snapArea, tessel::test::NearColour(QColor(220, 20, 20), 30)) >
                       half &&
                   tessel::test::CountPixels(image, faceArea, tessel::test::NearColour(QColor(20, 200, 20), 30)) > half;
        });
    SaveShot(pictures, "detail.png");
    EXPECT_FALSE(pictures.isNull());
    EXPECT_EQ(detail.m_pUi->m_pLabelDeviceName->text(), "Device Name:Square Dome");
}
} // namespace
