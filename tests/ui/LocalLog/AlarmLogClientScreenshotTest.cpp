// The alarm log tool walked by a new administrator in the built client under a window manager: Tools → "Search Alarm
// Log" lists the demo dome's face captures with their pictures, two ticked rows are exported to a file with a
// picture folder beside it, and Tools → "Open Alarm Log" opens that file with the two rows and their pictures. The
// Office Camera's face comparisons are listed with their captured faces, and a match's pictures window shows the
// library face too.

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::FindWindow;
using tessel::test::real::WaitForWindow;
using tessel::test::real::Xdotool;

// The demo's drawn face: its skin.
const QColor kSkin(230, 190, 160);
constexpr QSize kToolSize(1024, 768);
constexpr int kRowHeight = 100;
// How long the found rows stay unchanged before the walk takes them as the last press's.
constexpr std::chrono::seconds kSettled(2);

// Places inside the main window, the tool and its dialogs, as the forms lay them out.
constexpr QPoint kToolsMenu(211, 12);
constexpr QPoint kSearchAlarmLogEntry(288, 422);
constexpr QPoint kOpenAlarmLogEntry(282, 451);
constexpr QPoint kSearchButton(168, 124);
constexpr QPoint kExportSelectedButton(914, 56);
constexpr QPoint kOpenButton(952, 56);
constexpr QPoint kCloseButton(1005, 16);
constexpr QPoint kFirstTick(26, 230);
constexpr QPoint kPathField(135, 85);
constexpr QPoint kPathBrowse(274, 85);
constexpr QPoint kDialogOk(150, 153);
// The first row's picture: after the tick column in search mode, first in open mode.
const QRect kSearchPicture(58, 190, 84, 82);
const QRect kOpenPicture(22, 190, 84, 82);
constexpr QPoint kAlarmTypeBox(870, 94);
// The pictures window of a row: its snapshot and, for a match, the library face beside it.
constexpr QSize kDetailSize(900, 600);
const QRect kDetailSnapshot(60, 100, 320, 300);
const QRect kDetailLibraryFace(513, 100, 320, 300);

class AlarmLogClientScreenshotTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MakeFolder("/tmp/tessel_alarmlog_XXXXXX"));
        // A face every two seconds, so that two have come in soon after the tool opens (the list changes only
        // when the search is pressed); no help call or door request comes up over the tool meanwhile.
        EditFile("SimSite.xml",
                 [](QString& text)
                 {
                     text.replace(R"(<Alarm Type="FaceCapture" Channel="1" Every="240"/>)",
                                  R"(<Alarm Type="FaceCapture" Channel="1" Every="2"/>)");
                     text.replace(R"(<HelpCall Every="110")", R"(<HelpCall Every="100000")");
                     text.replace(R"(<Alarm Type="DoorRequest" Door="1" Every="75"/>)",
                                  R"(<Alarm Type="DoorRequest" Door="1" Every="100000"/>)");
                     ASSERT_TRUE(text.contains(R"(<Alarm Type="FaceCapture" Channel="1" Every="2"/>)"));
                 });
    }

    static std::optional<QRect> ChooseTool(QPoint origin, QPoint entry, const QString& title)
    {
        ClickAt(origin + kToolsMenu);
        Xdotool({"sleep", "0.5"});
        ClickAt(origin + entry);
        const std::optional<QRect> tool = WaitForWindow(title, kToolSize);
        if (!tool)
        {
            Shoot("alarmlog-client-no-" + title);
        }
        return tool;
    }

    // Clicks a row's tick box and waits until the box is drawn anew.
    static bool TickRow(QPoint tick)
    {
        const QRect box(tick - QPoint(8, 8), QSize(17, 17));
        const QImage before = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
        ClickAt(tick);
        Xdotool({"mousemove", "5", "5"});
        return !GrabScreenWhen([&](const QImage& image) { return image.copy(box) != before.copy(box); }).isNull();
    }

    // Rows of the list from the first whose picture shows the drawn face.
    static int FacesIn(const QImage& shot, const QRect& firstPicture, int rows)
    {
        int faces = 0;
        for (int row = 0; row < rows; ++row)
        {
            faces += CountPixels(shot, firstPicture.translated(0, row * kRowHeight), NearColour(kSkin, 30)) > 400;
        }
        return faces;
    }

    // Presses Search until the first two rows show their faces (each press shows the rows found so far), and takes
    // the rows once they have stayed for a while with no press: the grab may show the rows of an earlier press while
    // the last press is still queued in a loaded client, whose search clears the list, ticks and all. A null image
    // when they do not come and stay.
    static QImage SearchUntilTwoFaces(const QRect& tool)
    {
        const QRect pictures = kSearchPicture.translated(tool.topLeft());
        const QImage found = GrabScreenWhen(
            [&](const QImage& image)
            {
                if (FacesIn(image, pictures, 2) == 2)
                {
                    return true;
                }
                ClickAt(tool.topLeft() + kSearchButton);
                Xdotool({"mousemove", "5", "5"});
                return false;
            },
            std::chrono::seconds(120));
        if (found.isNull())
        {
            return found;
        }
        std::optional<std::chrono::steady_clock::time_point> shownSince;
        return GrabScreenWhen(
            [&](const QImage& image)
            {
                if (FacesIn(image, pictures, 2) != 2)
                {
                    shownSince.reset();
                    return false;
                }
                shownSince = shownSince.value_or(std::chrono::steady_clock::now());
                return std::chrono::steady_clock::now() - *shownSince >= kSettled;
            },
            std::chrono::seconds(60));
    }
};

TEST_F(AlarmLogClientScreenshotTest, TheSearchExportsTwoTickedCapturesAndTheOpenToolShowsThemWithTheirPictures)
{
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    // Search until two captures have come in; each press shows the rows found so far.
    std::optional<QRect> tool = ChooseTool(origin, kSearchAlarmLogEntry, "Search Alarm Log");
    ASSERT_TRUE(tool.has_value());
    QImage shot = SearchUntilTwoFaces(*tool);
    ASSERT_FALSE(shot.isNull()) << "two rows with their faces did not come and stay";
    Shoot("alarmlog-client-1-search");

    // Tick the first two rows, each seen drawn, and export them.
    for (int row = 0; row < 2; ++row)
    {
        ASSERT_TRUE(TickRow(tool->topLeft() + kFirstTick + QPoint(0, row * kRowHeight))) << "row " << row;
    }
    ClickAt(tool->topLeft() + kExportSelectedButton);
    const std::optional<QRect> exportDialog = WaitForWindow("Export");
    if (!exportDialog)
    {
        Shoot("alarmlog-client-no-export");
    }
    ASSERT_TRUE(exportDialog.has_value());
    const QString file = QString::fromStdString((m_folder / "exported.xml").string());
    ClickAt(exportDialog->topLeft() + kPathField);
    Xdotool({"type", "--delay", "20", file});
    ClickAt(exportDialog->topLeft() + kDialogOk);
    const QDir pictures(QString::fromStdString((m_folder / "exported").string()));
    ASSERT_TRUE(
        WaitFor([&] { return pictures.entryList({"*.jpg"}, QDir::Files).size() == 2; }, std::chrono::seconds(90)));
    ASSERT_TRUE(WaitFor([&] { return QFile(file).size() > 0; }, std::chrono::seconds(90)));
    Shoot("alarmlog-client-2-exported");
    // The export's wait dialog holds the tool until the writer has finished: close until the tool stays gone (a
    // look-up while a window goes away can miss the others).
    std::optional<std::chrono::steady_clock::time_point> missedSince;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            if (!FindWindow("Search Alarm Log", kToolSize))
            {
                missedSince = missedSince.value_or(std::chrono::steady_clock::now());
                return std::chrono::steady_clock::now() - *missedSince >= std::chrono::seconds(1);
            }
            missedSince.reset();
            ClickAt(tool->topLeft() + kCloseButton);
            Xdotool({"sleep", "0.3"});
            return false;
        },
        std::chrono::seconds(60)));

    // Open the file in the other tool: through the chooser's file dialog, as the field takes chosen files only.
    tool = ChooseTool(origin, kOpenAlarmLogEntry, "Open Alarm Log");
    ASSERT_TRUE(tool.has_value());
    ClickAt(tool->topLeft() + kOpenButton);
    const std::optional<QRect> chooser = WaitForWindow("Log File");
    ASSERT_TRUE(chooser.has_value());
    ClickAt(chooser->topLeft() + kPathBrowse);
    ASSERT_TRUE(WaitForWindow("Open").has_value());
    Xdotool({"sleep", "0.5"});
    Xdotool({"type", "--delay", "20", file});
    Xdotool({"key", "Return"});
    Xdotool({"sleep", "0.5"});
    ClickAt(chooser->topLeft() + kDialogOk);
    shot = GrabScreenWhen([&](const QImage& image)
                          { return FacesIn(image, kOpenPicture.translated(tool->topLeft()), 3) == 2; });
    ASSERT_FALSE(shot.isNull());
    Shoot("alarmlog-client-3-opened");
    // Exactly the two exported rows.
    EXPECT_EQ(FacesIn(shot, kOpenPicture.translated(tool->topLeft()), 2), 2);
    EXPECT_EQ(
        CountPixels(shot, kOpenPicture.translated(tool->topLeft() + QPoint(0, 2 * kRowHeight)), NearColour(kSkin, 30)),
        0);
}

// The Office Camera's face comparisons come with their pictures in the report: their rows show the captured face,
// and the pictures window of a match shows the library face beside it, as the storage server keeps them.
TEST_F(AlarmLogClientScreenshotTest, TheFaceComparisonsShowTheirCapturedFacesAndAMatchItsLibraryFace)
{
    // Comparisons of the Office Camera every two seconds (a match first, then a face without match), none of the
    // Square Dome's, whose pictures come by URL.
    ASSERT_NO_FATAL_FAILURE(SetAlarmEvery("FaceMatch", 2));
    ASSERT_NO_FATAL_FAILURE(SetAlarmEvery("FaceComparison", 100000));
    ASSERT_TRUE(StartAndRegister());
    const QPoint origin = m_window.topLeft();

    std::optional<QRect> tool = ChooseTool(origin, kSearchAlarmLogEntry, "Search Alarm Log");
    ASSERT_TRUE(tool.has_value());
    ClickAt(tool->topLeft() + kAlarmTypeBox);
    Xdotool({"sleep", "0.5"});
    Xdotool({"key", "Down", "Return"});
    Xdotool({"sleep", "0.5"});
    const QImage shot = SearchUntilTwoFaces(*tool);
    Shoot("alarmlog-client-4-face-comparisons");
    ASSERT_FALSE(shot.isNull()) << "no face comparison row shows its captured face";

    // The first row is the first comparison, a match: its captured face and the matched library face.
    ClickAt(tool->topLeft() + kSearchPicture.center());
    const std::optional<QRect> detail = WaitForWindow("Detail", kDetailSize);
    if (!detail)
    {
        Shoot("alarmlog-client-no-detail");
    }
    ASSERT_TRUE(detail.has_value());
    const QImage pictures = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, kDetailSnapshot.translated(detail->topLeft()), NearColour(kSkin, 30)) > 5000 &&
                   CountPixels(image, kDetailLibraryFace.translated(detail->topLeft()), NearColour(kSkin, 30)) > 5000;
        });
    Shoot("alarmlog-client-5-face-comparison-detail");
    EXPECT_FALSE(pictures.isNull()) << "the pictures window lacks the captured or the library face";
}
} // namespace
