// A new administrator in the client's Chinese edition (client language 1) opens the face comparison module from
// its tile, the office camera reports a matched and an unmatched face, and with the real pointer and keyboard:
// "More" of a comparison shows both faces, the green similarity and the success mark between them; a captured
// face opens "Add to face picture library" with the camera's two libraries; a typed name and a confirm give
// "Add success." and the camera keeps the face.
//
// The test executable runs the client's main itself in a process of its own (--client=<folder>), so that the
// test can raise the camera's reports through the device stand-in and read back what the camera stored; the
// client answers the test's questions through files in its folder ("ask-<word>" to "answer-<word>").

#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include "tests/support/RealClient.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// app/main.cpp, compiled for this executable under another name.
int TesselClientMain(int argc, char** argv);

namespace
{
namespace fs = std::filesystem;
using tessel::test::CountPixels;
using tessel::test::GrabScreenWhen;
using tessel::test::NearColour;
using tessel::test::WaitFor;
using tessel::test::real::ClickAt;
using tessel::test::real::OpenShownTile;
using tessel::test::real::Xdotool;

const QColor kSkin(240, 205, 170);
// The green of the comparison's success mark (ContrastSuccessful*.png, Breeze's emblem-success).
const QColor kSuccessMark(39, 174, 96);
const QColor kGreen(0, 255, 0);

QString g_folder;

// ---- The client's side

std::vector<unsigned char> Face(const QColor& background)
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSkin);
    painter.drawEllipse(QRect(20, 15, 80, 100));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

QString Rect(const QWidget* widget)
{
    const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

template <class T> QList<T*> Visible()
{
    QList<T*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        for (T* widget : top->findChildren<T*>())
        {
            if (widget->isVisible())
            {
                found << widget;
            }
        }
    }
    return found;
}

// A strip's tile wholly inside its strip: the strips keep a spare tile beside their slots, outside the strip and
// never shown, which the pointer cannot click.
bool InStrip(const QWidget* tile)
{
    const QWidget* strip = tile->parentWidget();
    return strip == nullptr || strip->rect().contains(tile->geometry());
}

QStringList Answer(const QString& question)
{
    QStringList lines;
    if (question == QLatin1String("raise"))
    {
        DaxoSim::FaceComparisonReport matched;
        matched.similarity = 0.93F;
        matched.name = "Person 2";
        matched.library = "Staff";
        matched.face = Face(QColor(90, 110, 160));
        matched.model = Face(QColor(120, 90, 140));
        DaxoSim::FaceComparisonReport unmatched;
        unmatched.face = Face(QColor(100, 140, 100));
        lines << QString::number(DaxoSim::RaiseFaceComparison("192.0.2.21", 8000, matched))
              << QString::number(DaxoSim::RaiseFaceComparison("192.0.2.21", 8000, unmatched));
    }
    else if (question == QLatin1String("tiles"))
    {
        for (Tessel::CTwoFacePicsWidget* tile : Visible<Tessel::CTwoFacePicsWidget>())
        {
            auto* more = tile->findChild<QPushButton*>(QStringLiteral("btnMore"));
            if (tile->IsAlarmPics() && more != nullptr && more->isVisible() && InStrip(tile))
            {
                lines << "more " + Rect(more);
            }
        }
        for (Tessel::CSnapFaceWithTimeWidget* tile : Visible<Tessel::CSnapFaceWithTimeWidget>())
        {
            unsigned char* bytes = nullptr;
            unsigned int length = 0;
            if (tile->GetImgBuffer(&bytes, length) && length > 0 && InStrip(tile))
            {
                lines << "capture " + Rect(tile);
            }
        }
    }
    else if (question == QLatin1String("dialogs"))
    {
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            auto* dialog = qobject_cast<OxelGUIToolkit::CBaseDialogWithBottom*>(top);
            if (dialog != nullptr && dialog->isVisible())
            {
                lines << "confirm " + dialog->windowTitle() + "|" + Rect(dialog->GetConfirmBtn());
            }
            auto* add = qobject_cast<Tessel::CAddToFaceLibDlg*>(top);
            if (add != nullptr && add->isVisible())
            {
                lines << "place " + Rect(add);
                lines << "name " + Rect(add->findChild<OxelGUIToolkit::CLineEdit*>("m_pLineEditName"));
                auto* devices = add->findChild<OxelGUIToolkit::CComboBox*>("m_pCboxDevice");
                lines << "device " + Rect(devices);
                lines << "chosen " + devices->currentText();
                auto* libraries = add->findChild<OxelGUIToolkit::CComboBox*>("m_pCboxFaceLib");
                for (int i = 0; i < libraries->count(); ++i)
                {
                    lines << "library " + libraries->itemText(i);
                }
            }
        }
    }
    else if (question == QLatin1String("popup"))
    {
        // The rows of the add dialog's device list while it is open, where the pointer can click them.
        for (Tessel::CAddToFaceLibDlg* add : Visible<Tessel::CAddToFaceLibDlg>())
        {
            auto* devices = add->findChild<OxelGUIToolkit::CComboBox*>("m_pCboxDevice");
            QAbstractItemView* view = devices->view();
            if (view == nullptr || !view->isVisible())
            {
                continue;
            }
            for (int row = 0; row < devices->count(); ++row)
            {
                const QRect shown =
                    view->visualRect(view->model()->index(row, devices->modelColumn())) & view->viewport()->rect();
                if (!shown.isEmpty())
                {
                    const QPoint at = view->viewport()->mapToGlobal(shown.topLeft());
                    lines << QStringLiteral("item %1 %2 %3 %4 %5")
                                 .arg(devices->itemText(row))
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(shown.width())
                                 .arg(shown.height());
                }
            }
        }
    }
    else if (question == QLatin1String("state"))
    {
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
        {
            lines << "notice " + shown.text;
        }
        for (const char* library : {"1", "2"})
        {
            for (const DaxoSim::StoredFace& face : DaxoSim::StoredFaces("192.0.2.21", 8000, library))
            {
                lines << QStringLiteral("stored %1 %2 ").arg(QLatin1String(library)).arg(face.picture.size()) +
                             QString::fromStdString(face.record);
            }
        }
    }
    return lines;
}

// From the client's own event processing: the Chinese edition once the main window shows, then the questions.
void WatchTheRun()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(
        timer, &QTimer::timeout,
        []()
        {
            static bool chinese = false;
            if (!chinese)
            {
                for (QWidget* widget : QApplication::topLevelWidgets())
                {
                    if (qobject_cast<Tessel::CMainWindow*>(widget) != nullptr && widget->isVisible())
                    {
                        chinese =
                            OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->SaveConfigXml(
                                Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), true);
                    }
                }
            }
            const QDir folder(g_folder);
            for (const QString& ask : folder.entryList({QStringLiteral("ask-*")}, QDir::Files))
            {
                const QString question = ask.mid(4);
                QFile::remove(folder.filePath(ask));
                QSaveFile answer(folder.filePath("answer-" + question));
                if (answer.open(QIODevice::WriteOnly))
                {
                    answer.write(Answer(question).join(QLatin1Char('\n')).toUtf8());
                    answer.commit();
                }
            }
        });
    timer->start(100);
}

// ---- The test's side

class AddToFaceLibClientTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        // The shipped site without the help-call terminal and the door's remote-open requests: their windows come
        // over the dialogs under test whenever the terminal calls or the door asks (every 75 s, which a loaded
        // machine reaches before the add dialog) and take the pointer from them.
        MakeFolderWithout("/tmp/tessel_addtofacelib_XXXXXX",
                          {QStringLiteral(R"(<HelpCall Every="\d+" Ring="\d+"/>)"),
                           QStringLiteral(R"(<Alarm Type="DoorRequest"[^>]*/>)")},
                          {fs::read_symlink("/proc/self/exe")});
    }

    // The client's answer to the question, asked again until `good` holds for it (or the minutes run out).
    QStringList Ask(const QString& question, const std::function<bool(const QStringList&)>& good,
                    std::chrono::seconds limit = std::chrono::seconds(60))
    {
        QStringList lines;
        const QString folder = QString::fromStdString(m_folder.string());
        WaitFor(
            [&]
            {
                const QString answer = folder + "/answer-" + question;
                QFile::remove(answer);
                std::ofstream((m_folder / ("ask-" + question.toStdString())).string()).put('\n');
                const bool answered = WaitFor([&] { return QFile::exists(answer); }, std::chrono::seconds(30));
                QFile file(answer);
                lines.clear();
                if (answered && file.open(QIODevice::ReadOnly))
                {
                    lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                }
                return good(lines);
            },
            limit);
        return lines;
    }

    // Clicks the strip's tile named by `prefix` until the window of that title shows. New reports move the
    // strip's tiles: a click that met no such tile any more asks for the places again.
    std::optional<QRect> ClickTileUntil(const QString& prefix, const QString& title)
    {
        std::optional<QRect> window;
        for (int attempt = 0; attempt < 5 && !window; ++attempt)
        {
            const std::optional<QRect> tile = Find(
                Ask(QStringLiteral("tiles"), [&](const QStringList& lines) { return Find(lines, prefix).has_value(); }),
                prefix);
            if (!tile)
            {
                continue;
            }
            ClickAt(tile->center());
            tessel::test::WaitForEvery(tessel::test::real::kSearchEvery,
                                       [&] { return (window = tessel::test::real::FindWindow(title)).has_value(); },
                                       std::chrono::seconds(40));
        }
        return window;
    }

    // Where the part of the add dialog's form named by `prefix` shows on the screen: its place as the client lays
    // it out, moved by as much as the window manager's place of the dialog differs from the client's. A client on
    // a loaded machine has been seen to keep the screen's corner as the dialog's place for minutes while the window
    // manager showed it in the middle, and the pointer has to go where the part shows.
    static std::optional<QRect> OnScreen(const QStringList& form, const QString& prefix)
    {
        const std::optional<QRect> place = Find(form, "place ");
        const std::optional<QRect> part = Find(form, prefix);
        const std::optional<QRect> shown = tessel::test::real::FindWindow(QStringLiteral("Add to face picture library"));
        if (!place || !part || !shown)
        {
            return std::nullopt;
        }
        return part->translated(shown->topLeft() - place->topLeft());
    }

    // The add dialog's part named by `prefix` on the screen, asked of the client until the form has it.
    std::optional<QRect> FormPart(const QString& prefix)
    {
        return OnScreen(Ask(QStringLiteral("dialogs"),
                            [&](const QStringList& lines) { return OnScreen(lines, prefix).has_value(); }),
                        prefix);
    }

    // Opens the add dialog's device list with the pointer and clicks the row of that device, as an operator
    // does; keys typed into a list search only within the toolkit's key interval, which a loaded machine
    // outlasts. The list's place is asked again at each attempt. The list's rows are where the client put them:
    // it places its popup itself.
    void ChooseDevice(const QString& device)
    {
        const QString row = QStringLiteral("item ") + device + QLatin1Char(' ');
        const auto chosen = [&](const QStringList& lines) { return lines.contains("chosen " + device); };
        QStringList form;
        for (int attempt = 0; attempt < 5 && !chosen(form); ++attempt)
        {
            std::optional<QRect> item =
                Find(Ask(QStringLiteral("popup"), [](const QStringList&) { return true; }), row);
            if (!item)
            {
                const std::optional<QRect> list = FormPart(QStringLiteral("device "));
                if (list)
                {
                    ClickAt(list->center());
                }
                item = Find(Ask(
                                QStringLiteral("popup"),
                                [&](const QStringList& lines) { return Find(lines, row).has_value(); },
                                std::chrono::seconds(30)),
                            row);
            }
            if (item)
            {
                ClickAt(item->center());
            }
            form = Ask(QStringLiteral("dialogs"), chosen, std::chrono::seconds(30));
        }
    }

    static std::optional<QRect> Find(const QStringList& lines, const QString& prefix)
    {
        for (const QString& line : lines)
        {
            if (line.startsWith(prefix))
            {
                const QStringList parts = line.mid(prefix.size()).split(QLatin1Char(' '));
                if (parts.size() == 4)
                {
                    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(AddToFaceLibClientTest, MoreShowsTheComparisonAndACapturedFaceGoesIntoTheCamerasLibrary)
{
    ASSERT_TRUE(StartAndRegister(QStringLiteral("Demo.Admin-2031x"), QProcess::ForwardedChannels,
                                 QString::fromStdString(fs::read_symlink("/proc/self/exe").filename()),
                                 {"--client=" + QString::fromStdString(m_folder.string())}));
    const QPoint origin = m_window.topLeft();

    // The control panel's third operation tile is the face comparison module.
    ASSERT_TRUE(OpenShownTile(origin, QRect(620, 190, 404, 50)));

    // The office camera reports; the comparison strip shows the match with its "More".
    const QStringList tiles = Ask(
        QStringLiteral("tiles"),
        [&](const QStringList& lines)
        {
            if (Find(lines, "more ") && Find(lines, "capture "))
            {
                return true;
            }
            Ask(QStringLiteral("raise"), [](const QStringList&) { return true; });
            return false;
        },
        std::chrono::seconds(120));
    const std::optional<QRect> more = Find(tiles, "more ");
    const std::optional<QRect> capture = Find(tiles, "capture ");
    ASSERT_TRUE(more && capture);
    Shoot("addtofacelib-client-1-strips");

    const std::optional<QRect> details =
        ClickTileUntil(QStringLiteral("more "), QStringLiteral("Face Picture Comparison Info"));
    ASSERT_TRUE(details.has_value());
    // Both faces at 360 x 400, the mark between them, the similarity in green under them.
    const QRect left = QRect(details->left() + 20, details->top() + 60, 380, 420);
    const QRect right = QRect(details->left() + 500, details->top() + 60, 380, 420);
    const QRect mark = QRect(details->left() + 380, details->top() + 260, 140, 160);
    QImage shot = GrabScreenWhen(
        [&](const QImage& image)
        {
            return CountPixels(image, left, NearColour(kSkin, 25)) > 20000 &&
                   CountPixels(image, right, NearColour(kSkin, 25)) > 20000;
        });
    Shoot("addtofacelib-client-2-details");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(CountPixels(shot, mark, NearColour(kSuccessMark, 30)), 300);
    EXPECT_GT(CountPixels(shot, *details, NearColour(kGreen, 60)), 30);
    const QStringList detailButtons =
        Ask(QStringLiteral("dialogs"), [](const QStringList& lines) { return !lines.isEmpty(); });
    const std::optional<QRect> ok = Find(detailButtons, "confirm Face Picture Comparison Info|");
    ASSERT_TRUE(ok.has_value());
    ClickAt(ok->center());
    ASSERT_TRUE(tessel::test::real::WaitForNoWindow(QStringLiteral("Face Picture Comparison Info"),
                                                   std::chrono::seconds(30)));

    // A captured face: the add dialog with the camera's libraries; a name typed and confirmed.
    const std::optional<QRect> add =
        ClickTileUntil(QStringLiteral("capture "), QStringLiteral("Add to face picture library"));
    ASSERT_TRUE(add.has_value());
    // The first device listed keeps no face library; the operator picks the office camera.
    ASSERT_TRUE(FormPart(QStringLiteral("device ")).has_value());
    ChooseDevice(QStringLiteral("Office Camera"));
    const QStringList form =
        Ask(QStringLiteral("dialogs"), [](const QStringList& lines) { return lines.contains("library Visitors"); });
    EXPECT_TRUE(form.contains("chosen Office Camera")) << form.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(form.contains("library Staff"));
    EXPECT_TRUE(form.contains("library Visitors"));
    const std::optional<QRect> name = OnScreen(form, "name ");
    const std::optional<QRect> confirm = OnScreen(form, "confirm Add to face picture library|");
    ASSERT_TRUE(name && confirm);
    const std::optional<QRect> shown = tessel::test::real::FindWindow(QStringLiteral("Add to face picture library"));
    ASSERT_TRUE(shown.has_value());
    shot = GrabScreenWhen([&](const QImage& image) { return CountPixels(image, *shown, NearColour(kSkin, 25)) > 3000; });
    ASSERT_FALSE(shot.isNull()) << "the captured face at 120 x 120";
    Shoot("addtofacelib-client-3-add");
    ClickAt(name->center());
    Xdotool({"type", "--delay", "40", "Alice"});
    ClickAt(confirm->center());

    const QStringList state =
        Ask(QStringLiteral("state"), [](const QStringList& lines)
            { return lines.contains("notice Add success.") && lines.filter("<name>Alice</name>").size() == 1; });
    Shoot("addtofacelib-client-4-added");
    EXPECT_TRUE(state.contains("notice Add success."));
    const QStringList stored = state.filter(QStringLiteral("stored 1 "));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored.front().contains("<name>Alice</name>"));
    EXPECT_FALSE(tessel::test::real::FindWindow("Add to face picture library").has_value());
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--client=", 0) == 0)
        {
            g_folder = QString::fromStdString(argument.substr(9));
            OxelGUIToolkit::SetTargetPath(g_folder + "/");
            qAddPreRoutine(WatchTheRun);
            int clientArgc = 1;
            return TesselClientMain(clientArgc, argv);
        }
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
