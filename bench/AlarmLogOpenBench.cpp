// "Open Alarm Log" on a large exported alarm log with pictures, as the Tools menu opens it: the tool made with a
// parent window, the file chosen and loaded, the first page of rows on show with their thumbnails, then the tool
// closed with its close button. Reports the resident memory the opened rows take (per row) and what stays after
// the close. A second case opens one row whose snapshot is a huge PNG and reports the peak the open adds.

#include "bench/BenchQtMain.h"
#include "bench/BenchWorld.h"

#include "ui/LocalLog/LocalLogExport.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <OxelGUIToolkit/PathComboBox.h>
#include <OxelGUIToolkit/Sim.h>

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <malloc.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace tessel::bench
{
namespace
{
constexpr int kRows = 20000;
constexpr int kPictures = 64;
constexpr int kHugeSide = 30000;

int Rows()
{
    // A smaller run to measure a slow build in reasonable time.
    const char* text = std::getenv("TESSEL_BENCH_ALARMLOG_ROWS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kRows;
}

std::size_t Resident()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    malloc_trim(0);
    return ResidentBytes();
}

// The peak resident memory since the last ResetPeak, in bytes.
std::size_t Peak()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmHWM:")
        {
            std::size_t kB = 0;
            status >> kB;
            return kB * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// An alarm log as the tool exports it: every tenth row names a picture that is gone.
bool WriteLog(const QString& path, int rows, const std::function<QString(int)>& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        return false;
    }
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Logs>\n");
    for (int row = 0; row < rows; ++row)
    {
        const QString entry =
            QString("    <Log>\n        <SnapPicPath>%1</SnapPicPath>\n"
                    "        <ContrastPicPath>pics/contrast.jpg</ContrastPicPath>\n"
                    "        <DeviceIP>192.0.2.%2</DeviceIP>\n        <DeviceName>Square Dome %3</DeviceName>\n"
                    "        <OperationTime>2024-03-01 %4:%5:%6</OperationTime>\n"
                    "        <ObjectType>Face Picture Comparison Alarm</ObjectType>\n"
                    "        <Detail>Similarity %7, list Staff</Detail>\n    </Log>\n")
                .arg(picture(row))
                .arg(row % 250 + 1)
                .arg(row % 16)
                .arg(row / 3600 % 24, 2, 10, QChar('0'))
                .arg(row / 60 % 60, 2, 10, QChar('0'))
                .arg(row % 60, 2, 10, QChar('0'))
                .arg(60 + row % 40);
        file.write(entry.toUtf8());
    }
    file.write("</Logs>\n");
    return file.flush();
}

void Chunk(QFile& file, const char* type, const QByteArray& data)
{
    uchar length[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    file.write(reinterpret_cast<const char*>(length), 4);
    const QByteArray body = QByteArray(type, 4) + data;
    file.write(body);
    uchar crc[4];
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()),
                                                     static_cast<uInt>(body.size()))),
                          crc);
    file.write(reinterpret_cast<const char*>(crc), 4);
}

// A grey PNG of side x side pixels, compressed row by row so that it never lies whole in memory here.
bool WriteHugePng(const QString& path, int side)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(side), reinterpret_cast<uchar*>(header.data()));
    qToBigEndian<quint32>(static_cast<quint32>(side), reinterpret_cast<uchar*>(header.data() + 4));
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    Chunk(file, "IHDR", header);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray line(side + 1, '\x60');
    line[0] = 0; // no filter
    QByteArray out(1 << 20, '\0');
    QByteArray idat;
    for (int row = 0; row < side; ++row)
    {
        stream.next_in = reinterpret_cast<Bytef*>(line.data());
        stream.avail_in = static_cast<uInt>(line.size());
        const int flush = row + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do
        {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            idat.append(out.constData(), out.size() - static_cast<int>(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    Chunk(file, "IDAT", idat);
    Chunk(file, "IEND", QByteArray());
    return file.flush();
}

// The tool as the Tools menu shows it, over a parent window.
struct STool
{
    QWidget main;
    QPointer<Tessel::CLogImportAndExportWidget> tool;

    Tessel::CLocalLogExport* Make()
    {
        return Tessel::CLogImportAndExportWidget::ShowTool(tool, &main, false)->findChild<Tessel::CLocalLogExport*>();
    }
    static void Load(Tessel::CLocalLogExport* page, const QString& path)
    {
        OxelGUIToolkitSim::PushAction(
            [path](QDialog& dialog)
            {
                if (auto* combo = dialog.findChild<OxelGUIToolkit::CPathComboBox*>("pCBox"))
                {
                    combo->addItem(path);
                    combo->setCurrentIndex(combo->count() - 1);
                }
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        page->OnImportBtnClicked();
    }
    // The rows on show have their thumbnails once the first one is no longer the placeholder.
    static void WaitForThumbnails(Tessel::CLocalLogExport* page, const QColor& colour)
    {
        QAbstractItemModel* shown =
            page->findChild<Tessel::CMutiPageWidgetEx*>("pClientLogWidget")->GetTreeView()->model();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QVariant picture = shown->index(0, 1).data(Qt::DecorationRole);
            const QImage image =
                picture.canConvert<QImage>() ? picture.value<QImage>() : picture.value<QPixmap>().toImage();
            // JPEG keeps the colour only nearly.
            const QColor seen = image.isNull() ? QColor() : image.pixelColor(45, 45);
            if (seen.isValid() && std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                                          std::abs(seen.blue() - colour.blue()) <
                                      24)
            {
                return;
            }
        }
    }
    void Close()
    {
        if (!tool.isNull())
        {
            tool->GetCloseBtn()->click();
        }
    }
};

void BM_AlarmLogOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const int rows = Rows();
    QDir(dir.path()).mkdir("pics");
    const QColor colour(40, 120, 160);
    for (int i = 0; i < kPictures; ++i)
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(dir.filePath(QString("pics/p%1.jpg").arg(i)), "JPG", 90);
    }
    const QString path = dir.filePath("alarms.xml");
    if (!WriteLog(path, rows,
                  [](int row)
                  { return row % 10 == 9 ? QString("pics/gone.jpg") : QString("pics/p%1.jpg").arg(row % kPictures); }))
    {
        state.SkipWithError("cannot write the log");
        return;
    }
    std::size_t before = 0;
    std::size_t empty = 0;
    std::size_t opened = 0;
    std::size_t closed = 0;
    double seconds = 0;
    for (auto _ : state)
    {
        STool menu;
        before = Resident();
        Tessel::CLocalLogExport* page = menu.Make();
        empty = Resident();
        QElapsedTimer timer;
        timer.start();
        STool::Load(page, path);
        STool::WaitForThumbnails(page, colour);
        seconds = timer.elapsed() / 1000.0;
        opened = Resident();
        menu.Close();
        closed = Resident();
    }
    state.counters["rows"] = rows;
    state.counters["open_s"] = seconds;
    state.counters["per_row_kB"] = (static_cast<double>(opened) - static_cast<double>(empty)) / rows / 1024.0;
    state.counters["opened_MiB"] = (static_cast<double>(opened) - static_cast<double>(empty)) / 1048576.0;
    state.counters["after_close_MiB"] = (static_cast<double>(closed) - static_cast<double>(before)) / 1048576.0;
}

void BM_AlarmLogHugePicture(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("pics");
    if (!WriteHugePng(dir.filePath("pics/huge.png"), kHugeSide) ||
        !WriteLog(dir.filePath("huge.xml"), 1, [](int) { return QString("pics/huge.png"); }))
    {
        state.SkipWithError("cannot write the picture");
        return;
    }
    std::size_t base = 0;
    std::size_t peak = 0;
    for (auto _ : state)
    {
        STool menu;
        base = Resident();
        ResetPeak();
        Tessel::CLocalLogExport* page = menu.Make();
        STool::Load(page, dir.filePath("huge.xml"));
        // What a pool thread still decodes ends before the peak is read.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        peak = Peak();
        menu.Close();
    }
    state.counters["peak_added_MiB"] = (static_cast<double>(peak) - static_cast<double>(base)) / 1048576.0;
}
// A log of two entries, each with a picture; `detail` and `name` are the texts of the first and second entry.
bool WriteTwoEntries(const QString& path, const QString& detail, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        return false;
    }
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Logs>\n");
    const QString entry = QStringLiteral("    <Log>\n        <SnapPicPath>pics/p0.jpg</SnapPicPath>\n"
                                         "        <DeviceIP>192.0.2.1</DeviceIP>\n"
                                         "        <DeviceName>%1</DeviceName>\n"
                                         "        <OperationTime>2024-03-01 10:00:0%2</OperationTime>\n"
                                         "        <ObjectType>Face Picture Comparison Alarm</ObjectType>\n"
                                         "        <Detail>%3</Detail>\n    </Log>\n");
    file.write(entry.arg(QStringLiteral("Square Dome 1")).arg(1).arg(detail).toUtf8());
    file.write(entry.arg(name).arg(2).arg(QStringLiteral("Similarity 80, list Staff")).toUtf8());
    file.write("</Logs>\n");
    return file.flush();
}

// A text of about `bytes` characters in words, as a runaway detail or name would be.
QString LongText(int bytes)
{
    const QString words = QStringLiteral("Similarity 87, list Staff, camera Lobby East; ");
    QString text;
    text.reserve(bytes + words.size());
    while (text.size() < bytes)
    {
        text += words;
    }
    return text;
}

struct SClicks
{
    double residentMiB = 0;
    double peakMiB = 0;
    double slowestClickMs = 0;
};

// Opens the file in a tool shown on screen, clicks every row's picture as an operator does and draws the tool and
// the detail window after each click. What the open and the clicks added, and the slowest click.
SClicks OpenAndClick(const QString& path)
{
    SClicks result;
    STool menu;
    const std::size_t base = Resident();
    ResetPeak();
    Tessel::CLocalLogExport* page = menu.Make();
    STool::Load(page, path);
    STool::WaitForThumbnails(page, QColor(40, 120, 160));
    QTreeView* view = page->findChild<Tessel::CMutiPageWidgetEx*>("pClientLogWidget")->GetTreeView();
    menu.tool->grab();
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        const QModelIndex cell = view->model()->index(row, 1);
        const QPoint at = view->visualRect(cell).center();
        QElapsedTimer timer;
        timer.start();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &event);
        }
        // The tool with the row selected, and the detail window the click opened.
        menu.tool->grab();
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            if (window->isVisible() && window != menu.tool && window->inherits("Tessel::CFCAlarmPictureWidget"))
            {
                window->grab();
            }
        }
        result.slowestClickMs = std::max(result.slowestClickMs, timer.nsecsElapsed() / 1e6);
    }
    const auto added = [base](std::size_t bytes)
    { return (static_cast<double>(bytes) - static_cast<double>(base)) / 1048576.0; };
    result.peakMiB = added(Peak());
    result.residentMiB = added(Resident());
    menu.Close();
    return result;
}

// Two entries, one with a 20 MB detail and one with a 100 kB device name, against the same two entries with
// ordinary texts.
void BM_AlarmLogLongField(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("pics");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 160));
    if (!picture.save(dir.filePath("pics/p0.jpg"), "JPG", 90) ||
        !WriteTwoEntries(dir.filePath("long.xml"), LongText(20 * 1000 * 1000), LongText(100 * 1000)) ||
        !WriteTwoEntries(dir.filePath("short.xml"), QStringLiteral("Similarity 87, list Staff"),
                         QStringLiteral("Square Dome 2")))
    {
        state.SkipWithError("cannot write the logs");
        return;
    }
    SClicks plain;
    SClicks lengthy;
    // The first tool made in the process sets up what every later one shares.
    OpenAndClick(dir.filePath("short.xml"));
    for (auto _ : state)
    {
        plain = OpenAndClick(dir.filePath("short.xml"));
        lengthy = OpenAndClick(dir.filePath("long.xml"));
    }
    state.counters["plain_MiB"] = plain.residentMiB;
    state.counters["long_MiB"] = lengthy.residentMiB;
    state.counters["long_over_plain_MiB"] = lengthy.residentMiB - plain.residentMiB;
    state.counters["long_peak_over_plain_MiB"] = lengthy.peakMiB - plain.peakMiB;
    state.counters["plain_click_ms"] = plain.slowestClickMs;
    state.counters["long_click_ms"] = lengthy.slowestClickMs;
}
} // namespace

// In this order: the long texts' 20 MB blocks, once freed, would leave the open of the 20,000 rows keeping about
// 30 MiB more after its close.
BENCHMARK(BM_AlarmLogOpen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_AlarmLogHugePicture)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_AlarmLogLongField)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

TESSEL_BENCH_FIGURE("Alarm log open: rows", "BM_AlarmLogOpen", "rows", "-");
TESSEL_BENCH_FIGURE("Alarm log open: seconds to the first page's thumbnails", "BM_AlarmLogOpen", "open_s", "-");
TESSEL_BENCH_FIGURE("Alarm log open: resident memory per opened row", "BM_AlarmLogOpen", "per_row_kB", "<= 4 kB");
TESSEL_BENCH_FIGURE("Alarm log open: resident memory of the opened rows", "BM_AlarmLogOpen", "opened_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm log open: resident memory left after the close", "BM_AlarmLogOpen", "after_close_MiB",
                    "<= 16 MiB");
TESSEL_BENCH_FIGURE("Alarm log open: peak added by a 30000 x 30000 PNG snapshot", "BM_AlarmLogHugePicture",
                    "peak_added_MiB", "<= 100 MiB");
TESSEL_BENCH_FIGURE("Alarm log open, a 20 MB detail and a 100 kB name: resident memory over the same file without",
                    "BM_AlarmLogLongField", "long_over_plain_MiB", "<= 100 MiB");
TESSEL_BENCH_FIGURE("Alarm log open, a 20 MB detail and a 100 kB name: peak over the same file without",
                    "BM_AlarmLogLongField", "long_peak_over_plain_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm log open, a 20 MB detail and a 100 kB name: slowest row click, drawn (ms)",
                    "BM_AlarmLogLongField", "long_click_ms", "<= 100 ms");
TESSEL_BENCH_FIGURE("Alarm log open, ordinary texts: slowest row click, drawn (ms)", "BM_AlarmLogLongField",
                    "plain_click_ms", "-");
} // namespace tessel::bench

TESSEL_BENCH_QT_MAIN_IN(::tessel::bench::Order::AsWritten)
