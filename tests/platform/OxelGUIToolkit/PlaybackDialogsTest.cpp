// The toolkit services of the playback display window: the Direct3D question of the fisheye and panoramic
// views, their warning, and the print dialog of a snapshot.

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GraphicsSim.h>
#include <OxelGUIToolkit/GraphicsSupport.h>
#include <OxelGUIToolkit/PrintCaptureDialog.h>
#include <OxelGUIToolkit/PrintManagerSim.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/WarningExDlg.h>

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace
{
using OxelGUIToolkitSim::Answer;

// Runs the toolkit's warning and print dialogs without a user, by queuing answers in a simulator
// and then reading back what was shown or printed. The simulator's state outlives a single test,
// so the fixture resets it on both sides of each one. In the tests that call exec(), the answer is
// pushed first, and the dialog's result then reflects it: 1 for Confirm, 0 for Close.
class PlaybackDialogsTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkitSim::Reset();
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        // The print test points this at a file under PathOf(), so the path is cleared before the
        // base fixture is torn down.
        OxelGUIToolkitSim::PrintToPdfFile(QString());
        CAppFolderTest::TearDown();
    }

    // Searches nested children too, and matches the whole text exactly, including case.
    static bool HasLabel(const QDialog& dialog, const QString& text)
    {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
        {
            if (label->text() == text)
            {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PlaybackDialogsTest, NoDirect3DLibraryUntilTheControlHeaderSaysSo)
{
    EXPECT_FALSE(OxelGUIToolkit::IsContainD3DDLL());
    OxelGUIToolkitSim::SetContainD3DDLL(true);
    EXPECT_TRUE(OxelGUIToolkit::IsContainD3DDLL());
    OxelGUIToolkitSim::Reset();
    EXPECT_FALSE(OxelGUIToolkit::IsContainD3DDLL());
}

TEST_F(PlaybackDialogsTest, ThePanoramicWarningNamesTheMissingLibraryAndOnlyConfirms)
{
    struct Case
    {
        Answer answer;
        int result;
    };
    for (const Case& c : {Case{Answer::Confirm, 1}, Case{Answer::Close, 0}})
    {
        // The second pass also expects exactly one shown message, so nothing may remain from the
        // first.
        OxelGUIToolkitSim::Reset();
        QWidget parent;
        OxelGUIToolkit::CWarningExDlg dialog(&parent, true, QPixmap());
        // isVisible() would be false for any child of a dialog not yet shown; isVisibleTo() tells
        // whether the button itself is hidden.
        EXPECT_FALSE(dialog.GetCancelBtn()->isVisibleTo(&dialog));
        OxelGUIToolkitSim::PushAnswer(c.answer);

        EXPECT_EQ(dialog.exec(), c.result);

        const auto shown = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Message);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Warning");
        EXPECT_TRUE(shown[0].text.contains("Direct3D")) << shown[0].text.toStdString();
    }
    OxelGUIToolkit::CWarningExDlg general(nullptr, false);
    for (const QLabel* label : general.findChildren<QLabel*>())
    {
        EXPECT_FALSE(label->text().contains("Direct3D"));
    }
}

TEST_F(PlaybackDialogsTest, ThePrintDialogShowsTheCameraTheTimeAndThePictureAndPrintsThem)
{
    const QString picture = QString::fromStdString(PathOf("snapshot.jpg"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
    const QString pdf = QString::fromStdString(PathOf("print.pdf"));
    OxelGUIToolkitSim::PrintToPdfFile(pdf);

    OxelGUIToolkit::CPrintCaptureDialog dialog;
    dialog.SetName("Gate <1>");
    dialog.SetTime("2026-12-17 10:20:30");
    dialog.SetPixmapPath(picture);
    ASSERT_TRUE(dialog.LoadPrint());
    EXPECT_TRUE(HasLabel(dialog, "Gate <1>"));
    EXPECT_TRUE(HasLabel(dialog, "2026-12-17 10:20:30"));
    bool pictureShown = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
    {
        // A label without a picture returns a null pixmap, so one label with a picture is enough.
        pictureShown = pictureShown || !label->pixmap(Qt::ReturnByValue).isNull();
    }
    EXPECT_TRUE(pictureShown);
    // Compared as a difference, so prints counted earlier do not matter.
    const int before = OxelGUIToolkitSim::PrintCount();
    OxelGUIToolkitSim::PushAnswer(Answer::Confirm);

    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(OxelGUIToolkitSim::PrintCount(), before + 1);
    // size() is 0 for a missing file as well, so this covers both existence and content.
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(PlaybackDialogsTest, APictureThatCannotBeReadIsNotShown)
{
    OxelGUIToolkit::CPrintCaptureDialog dialog;
    dialog.SetName("Gate");
    dialog.SetPixmapPath(QString::fromStdString(PathOf("missing.jpg")));

    EXPECT_FALSE(dialog.LoadPrint());
    // A failed picture load still leaves the camera name in place.
    EXPECT_TRUE(HasLabel(dialog, "Gate"));
}
} // namespace
