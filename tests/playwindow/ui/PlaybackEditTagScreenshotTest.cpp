// The "Edit Tag" dialog in a real window on an X server: its tags with the edit, delete and locating
// pictures in their cells, and the toolkit's tag dialog over it. Run under xvfb-run on xcb; the screenshots
// are left in the working folder.

#include "tests/playwindow/controller/Playback/SearchWorld.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include "playwindow/ui/PlaybackEditTag.h"

#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TagEditDialog.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace
{
using tessel::test::CountPixels;
using tessel::test::NearColour;
using tessel::test::OnScreen;
using tessel::test::PictureShare;
using tessel::test::WaitFor;

bool Exposed(QWidget& widget)
{
    return WaitFor([&] { return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed(); });
}

class PlaybackEditTagScreenshotTest : public tessel::test::CSearchWorldTest
{
};

TEST_F(PlaybackEditTagScreenshotTest, TagsShowTheirPicturesAndTheTagDialogShowsTimeAndName)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    RekmoTest::CFakeCamera& camera = Camera(1, "Hall");
    OxelPlayWindow::CSearchCameraFileController records(nullptr);
    OxelPlayWindow::CSearchLabelFileController tags(nullptr);
    bool done = false;
    QObject::connect(&records, &OxelPlayWindow::CSearchCameraFileController::SignalSearchFileComplete,
                     [&] { done = true; });
    ASSERT_TRUE(records.SearchRecordFiles(&camera, At(14, 0), At(14, 4)));
    ASSERT_TRUE(WaitFor([&] { return done; }));
    std::vector<Rekmo::CPlaybackFile*> files;
    records.GetFiles(files);
    done = false;
    QObject::connect(&tags, &OxelPlayWindow::CSearchLabelFileController::SignalSearchFileComplete,
                     [&] { done = true; });
    ASSERT_TRUE(tags.SearchLabelFiles(&camera, files, std::string()));
    ASSERT_TRUE(WaitFor([&] { return done; }));
    for (const auto& [time, name] : std::vector<std::pair<long, std::string>>{
             {At(14, 1, 15), "Door opened"}, {At(14, 2, 30), "Van at the gate"}, {At(14, 3, 5), "Parcel"}})
    {
        ASSERT_NE(tags.InsertLabelFile(time, -1, name), 0xFFFFFFFFu);
    }

    OxelPlayWindow::CPlaybackEditTag dialog(&tags);
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(Exposed(dialog));
    auto* view = dialog.findChild<OxelGUIToolkit::CTableView*>("m_pViewLog");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return view->model()->index(2, 0).data().toString() == QStringLiteral("3"); }));
    QApplication::processEvents();
    const QImage shot = screen->grabWindow(0).toImage();
    shot.save("PlaybackEditTag.png");

    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Edit Tag(Hall)"));
    EXPECT_EQ(OnScreen(&dialog).size(), QSize(650, 600));
    const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
    // Edit, delete and locate: each cell shows its own column's picture, not a neighbour's.
    const QString folder = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/");
    const std::vector<std::pair<int, QString>> pictures = {
        {3, folder + "Edit.png"}, {4, folder + "Delete.png"}, {5, folder + "Switch.png"}};
    for (std::size_t k = 0; k < pictures.size(); ++k)
    {
        const auto& [column, picture] = pictures[k];
        for (int row = 0; row < 3; ++row)
        {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            const QRect cell = view->visualRect(view->model()->index(row, column)).translated(origin);
            EXPECT_GT(PictureShare(shot, cell, picture, QSize(16, 16)), 0.9);
            EXPECT_LT(PictureShare(shot, cell, pictures[(k + 1) % pictures.size()].second, QSize(16, 16)), 0.5);
        }
    }
    // Every column is within the dialog: the locating cells are not cut off at the right.
    const QRect locating = view->visualRect(view->model()->index(0, 5)).translated(origin);
    EXPECT_LE(locating.right(), OnScreen(view->viewport()).right());

    OxelGUIToolkit::CTagEditDialog tagDialog(&dialog);
    tagDialog.SetTagTime(view->model()->index(1, 2).data().toString());
    tagDialog.SetInputText(view->model()->index(1, 1).data().toString());
    tagDialog.show();
    ASSERT_TRUE(Exposed(tagDialog));
    QApplication::processEvents();
    screen->grabWindow(0).toImage().save("TagEditDialog.png");
    EXPECT_EQ(tagDialog.findChild<QLineEdit*>()->text(), QStringLiteral("Van at the gate"));
    tagDialog.findChild<QLineEdit*>()->clear();
    EXPECT_FALSE(tagDialog.GetConfirmBtn()->isEnabled());
}
} // namespace
