// The built client on a fresh folder with the demo site, driven with the real pointer under a window manager: in the
// recorder edition's "Import Camera", the Lobby NVR's recording service ends every write of its channels by itself. The
// spare camera added without its password is refused ("Import failed!") and no row comes; added with its password,
// its row comes and the wait ends with no Cancel and no Refresh; removed, the row goes.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace
{
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::FindWindow;
using tessel::test::real::OpenShownTile;
using tessel::test::real::RestPointer;
using tessel::test::real::WaitForNoWindow;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

// A notice's title bar, and the selected row of a list.
const QColor kNoticeTitle(0x2f, 0x33, 0x38);
const QColor kSelectedRow(48, 140, 198);

// Dark text pixels of a band (a row of the list).
int TextPixels(const QImage& shot, const QRect& band)
{
    return CountPixels(shot, band, [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; });
}

// A row that shows a channel: its dark text, or, selected, its band of the selection's colour.
bool RowShown(const QImage& shot, const QRect& band)
{
    return TextPixels(shot, band) > 80 || CountPixels(shot, band, NearColour(kSelectedRow, 30)) > 5000;
}

// A notice shows, by the dialog that raised it or at the lower right of the screen, painted on the screen.
bool AnyNotice(const QImage& shot)
{
    for (const QRect& notice : tessel::test::real::NoticeWindows())
    {
        if (CountPixels(shot, notice, NearColour(kNoticeTitle, 3)) > 0)
        {
            return true;
        }
    }
    return false;
}

class RecorderServiceClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The demo site without its periodic alarms and calls: their notices rise where the refusal's does, and the
        // calls' windows cover the dialogs.
        MakeFolderWithout("/tmp/tessel_recorder_XXXXXX",
                          {R"(<Alarm [^>]*/>)", R"(<HelpCall [^>]*/>)", R"(<FrequentPersonAlarm [^>]*/>)"});
    }
};

TEST_F(RecorderServiceClientScreenshotTest, TheRecordersServiceEndsEachWriteWithItsOutcomeAndTheTableFollows)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();
    // "Import Camera" ends the first page of operation tiles.
    ASSERT_TRUE(OpenShownTile(origin, QRect(620, 290, 404, 30)));
    const std::optional<QRect> import = WaitForWindow(QStringLiteral("Camera Import"));
    ASSERT_TRUE(import.has_value());
    const QPoint panel = import->topLeft();
    const auto row = [&](int index) { return QRect(10, 102 + 21 * index, 780, 19).translated(panel); };
    ASSERT_FALSE(GrabScreenWhen([&](const QImage& image) { return TextPixels(image, row(3)) > 80; }).isNull());
    ASSERT_FALSE(GrabScreenWhen([](const QImage& image) { return !AnyNotice(image); }).isNull())
        << "an earlier notice closes";

    // The spare camera ticked in the discovery list, with `password` typed, added.
    const auto addSpare = [&](const QString& password)
    {
        ClickAt(panel + QPoint(56, 55));
        const std::optional<QRect> add = WaitForWindow(QStringLiteral("Add Camera"));
        ASSERT_TRUE(add.has_value());
        const QPoint dialog = add->topLeft();
        ASSERT_FALSE(GrabScreenWhen([&](const QImage& image)
                                    { return TextPixels(image, QRect(40, 479, 600, 19).translated(dialog)) > 40; })
                         .isNull());
        ClickAt(dialog + QPoint(30, 405));
        if (!password.isEmpty())
        {
            ClickAt(dialog + QPoint(223, 568));
            Xdotool({"type", "--delay", "30", password});
        }
        ClickAt(dialog + QPoint(600, 623));
        RestPointer();
        EXPECT_TRUE(WaitForNoWindow(QStringLiteral("Add Camera")));
    };

    // Without its password the camera refuses the recorder: the refusal's notice, and no fifth row.
    addSpare(QString());
    QImage shot = GrabScreenWhen([](const QImage& image) { return AnyNotice(image); });
    ASSERT_FALSE(shot.isNull()) << "the refusal is told";
    Shoot("recorder-service-1-refused");
    EXPECT_FALSE(RowShown(shot, row(4)));

    // With its password: the fifth row comes by itself.
    addSpare(QStringLiteral("Demo.Spare-2031"));
    shot = GrabScreenWhen([&](const QImage& image) { return RowShown(image, row(4)); });
    ASSERT_FALSE(shot.isNull()) << "the added channel's row";
    Shoot("recorder-service-2-added");
    EXPECT_FALSE(RowShown(shot, row(5)));

    // The wait is over: the panel takes the pointer again, and Remove on the fifth row asks, then the row goes.
    ClickAt(row(4).center());
    ClickAt(panel + QPoint(256, 55));
    const std::optional<QRect> question = WaitForWindow(QStringLiteral("Delete Channel"));
    ASSERT_TRUE(question.has_value()) << "the panel took the click: no wait holds it";
    ClickAt(question->topLeft() + QPoint(219, 135));
    RestPointer();
    shot = GrabScreenWhen([&](const QImage& image) { return !RowShown(image, row(4)); });
    ASSERT_FALSE(shot.isNull()) << "the removed channel's row goes";
    Shoot("recorder-service-3-removed");
    EXPECT_TRUE(RowShown(shot, row(3)));
    EXPECT_FALSE(FindWindow(QStringLiteral("Delete Channel")).has_value());
}
} // namespace
