// The face comparison window's alarm road: which strips and histories an alarm reaches, the pictures the queue
// keeps, the queue's limit and the slides of the strips.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"

#include "tests/support/CutLabels.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"

#include <QtCore/QBuffer>
#include <QtCore/QParallelAnimationGroup>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
constexpr unsigned int kCamera = 12;

QByteArray Jpeg(int shade)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(shade, 255 - shade, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

struct Alarm
{
    FaceContrastAlarmInfo info;
    std::vector<QByteArray> bytes;
};

Alarm Make(int type, int pictures, unsigned int camera = kCamera, unsigned char matchFlag = 0)
{
    Alarm alarm;
    alarm.info.iAlarmType = type;
    alarm.info.uiCameraID = camera;
    alarm.info.strTime = QStringLiteral("2026-01-01 08:00:00");
    alarm.info.strCameraText = QStringLiteral("Open Office_Office Camera");
    alarm.info.stIntelInfo.strSimilarity = "91";
    alarm.info.stIntelInfo.strName = "Person 1";
    alarm.info.stIntelInfo.strFDName = "Staff";
    alarm.info.stIntelInfo.byMatchFlag = matchFlag;
    for (int i = 0; i < pictures; ++i)
    {
        alarm.bytes.push_back(Jpeg(40 * i));
    }
    for (QByteArray& bytes : alarm.bytes)
    {
        tessel::AlarmPictureBufferInfo picture;
        picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
        picture.uiPicLen = static_cast<unsigned int>(bytes.size());
        alarm.info.vecPicBufferInfo.push_back(picture);
    }
    return alarm;
}

struct Case
{
    const char* name;
    int type;
    int pictures;
    unsigned int camera;
    unsigned char matchFlag;
    bool failureDisplay;
    bool enabled;
    int snaps;     // tiles of the capture strip, and of its history
    int contrasts; // of the comparison strip, and of its history
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

const Case kCases[] = {
    {"Matched", 100103, 2, kCamera, 0, false, true, 1, 1},
    {"UnmatchedWithoutFailureDisplay", 100103, 1, kCamera, 0, false, true, 1, 0},
    {"UnmatchedWithFailureDisplay", 100103, 1, kCamera, 0, true, true, 1, 1},
    {"Stranger", 100506, 2, kCamera, 0, false, true, 1, 1},
    {"StrangerOneAlone", 100506, 1, kCamera, 0, false, true, 1, 1},
    {"MatchedStranger", 100506, 2, kCamera, 1, false, true, 1, 0},
    {"NoPictures", 100103, 0, kCamera, 0, true, true, 0, 0},
    {"CameraOutsideTheFilter", 100103, 2, 99, 0, true, true, 0, 0},
    {"WindowDisabled", 100103, 2, kCamera, 0, true, false, 0, 0},
};

bool StripsStill(const QWidget& window)
{
    const auto groups = window.findChildren<QParallelAnimationGroup*>();
    return std::all_of(groups.begin(), groups.end(),
                       [](const QParallelAnimationGroup* g) { return g->state() == QAbstractAnimation::Stopped; });
}

class FaceContrastWindowTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<CAlameForFaceContrastDlg>();
        m_window->resize(1062, 664);
        m_window->show();
    }

    // Tiles of the strip that show an alarm.
    template <class Tile> static int Shown(const std::vector<Tile*>& tiles)
    {
        int count = 0;
        for (const Tile* tile : tiles)
        {
            count += tile->IsAlarmPics() ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<CAlameForFaceContrastDlg> m_window;
};

TEST_P(FaceContrastWindowTest, AnAlarmReachesTheStripsItsKindAndFilterAllow)
{
    const Case& c = GetParam();
    m_window->SetCameraFilter({kCamera}, c.failureDisplay);
    m_window->EnableFunction(c.enabled);
    Alarm alarm = Make(c.type, c.pictures, c.camera, c.matchFlag);
    m_window->OnNewAlarmCome(alarm.info);
    m_window->OnTimerAlarm();
    EXPECT_EQ(m_window->QueuedAlarms(), 0U);
    EXPECT_EQ(Shown(m_window->SnapTiles()), c.snaps);
    EXPECT_EQ(static_cast<int>(m_window->SnapHistory().size()), c.snaps);
    EXPECT_EQ(Shown(m_window->ContrastTiles()), c.contrasts);
    EXPECT_EQ(static_cast<int>(m_window->ContrastHistory().size()), c.contrasts);
    if (c.snaps == 1)
    {
        EXPECT_EQ(m_window->SnapTiles().front()->findChild<QLabel*>("m_pLabel")->text(),
                  QStringLiteral("2026-01-01 08:00:00"));
    }
    if (c.contrasts == 1)
    {
        const CTwoFacePicsWidget* tile = m_window->ContrastTiles().front();
        const bool matched = c.pictures >= 2;
        EXPECT_EQ(tile->findChild<QLabel*>("m_pLable_Camera")->text(),
                  QStringLiteral("Camera:Open Office_Office Camera"));
        EXPECT_EQ(tile->findChild<QLabel*>("m_pLabel_Similar")->isVisibleTo(tile), matched);
        EXPECT_EQ(tile->findChild<QLabel*>("m_pLabelPromtSucc")->isVisibleTo(tile), !matched);
        if (matched)
        {
            // Squeezed into a narrow strip, the tile still shows the whole similarity.
            CTwoFacePicsWidget* narrow = m_window->ContrastTiles().front();
            narrow->resize(120, narrow->height());
            narrow->layout()->activate();
            const auto* similar = narrow->findChild<QLabel*>("m_pLabel_Similar");
            const auto* frame = narrow->findChild<QFrame*>("frame");
            const int need = similar->fontMetrics().horizontalAdvance(similar->text());
            EXPECT_GE(similar->width(), need);
            EXPECT_GE(frame->width(), similar->geometry().right() + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alarms, FaceContrastWindowTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using FaceContrastQueueTest = FaceContrastWindowTest;

TEST_F(FaceContrastQueueTest, AWaitingAlarmKeepsItsOwnPicture)
{
    m_window->SetCameraFilter({kCamera}, false);
    m_window->EnableFunction(true);
    Alarm alarm = Make(100103, 2);
    const QByteArray original = alarm.bytes.front();
    m_window->OnNewAlarmCome(alarm.info);
    // The alarm centre's ring overwrites the bytes while the alarm waits.
    alarm.bytes.front().fill('\0');
    m_window->OnTimerAlarm();
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_window->SnapTiles().front()->GetImgBuffer(&bytes, length));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(length)), original);
}

TEST_F(FaceContrastQueueTest, AFloodPastTheLimitDropsTheOldestWithOneLine)
{
    m_window->SetCameraFilter({kCamera}, false);
    m_window->EnableFunction(true);
    tessel::test::CLogCapture log;
    Alarm alarm = Make(100103, 1);
    for (int i = 0; i < 2100; ++i)
    {
        alarm.info.strTime = QString::number(i);
        m_window->OnNewAlarmCome(alarm.info);
    }
    EXPECT_EQ(m_window->QueuedAlarms(), 2000U);
    EXPECT_EQ(log.LinesAt("WARN").size(), 1U);
    m_window->OnTimerAlarm();
    EXPECT_EQ(m_window->SnapTiles().front()->findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("100"));
}

TEST_F(FaceContrastQueueTest, TheSixthCaptureAndTheThirdResultSlideTheStrips)
{
    m_window->SetCameraFilter({kCamera}, false);
    m_window->EnableFunction(true);
    QCoreApplication::processEvents();
    std::vector<Alarm> alarms;
    for (int i = 0; i < 6; ++i)
    {
        alarms.push_back(Make(100103, 2));
        alarms.back().info.strTime = QStringLiteral("t%1").arg(i);
    }
    for (int i = 0; i < 6; ++i)
    {
        m_window->OnNewAlarmCome(alarms[static_cast<std::size_t>(i)].info);
        ASSERT_TRUE(tessel::test::WaitFor(
            [&]
            {
                m_window->OnTimerAlarm();
                return m_window->QueuedAlarms() == 0;
            }));
    }
    EXPECT_EQ(m_window->SnapFillCount(), 5);
    EXPECT_EQ(m_window->ContrastFillCount(), 2);
    // After the slides the strips show the latest alarms in order, the newest last.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return StripsStill(*m_window); }));
    const std::vector<CSnapFaceWithTimeWidget*>& snaps = m_window->SnapTiles();
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(snaps[static_cast<std::size_t>(i)]->findChild<QLabel*>("m_pLabel")->text(),
                  QStringLiteral("t%1").arg(i + 1));
    }
    EXPECT_LT(snaps[0]->x(), snaps[4]->x());
    EXPECT_EQ(m_window->SnapHistory().size(), 6U);
    EXPECT_EQ(m_window->ContrastHistory().size(), 6U);
}

TEST_F(FaceContrastQueueTest, FrequentPersonsReachTheCaptureAndTheirOwnStripWhateverTheFilter)
{
    m_window->SetCameraFilter({}, false);
    m_window->EnableFunction(true);
    QCoreApplication::processEvents();
    std::vector<Alarm> faces;
    std::vector<HighFrequencyAlarmInfo> persons;
    // A tile takes the texts of an alarm with a camera only.
    tessel::test::CStatisticsCamera gate;
    faces.reserve(7);
    for (int i = 0; i < 7; ++i)
    {
        faces.push_back(Make(100112, i == 6 ? 0 : 1, 77));
        HighFrequencyAlarmInfo person;
        person.uiCameraID = 77;
        person.strTime = QStringLiteral("p%1").arg(i);
        person.strCameraText = QStringLiteral("Gate");
        person.pCamera = &gate;
        person.stIntelInfo.strRecordDataIndex = "rec" + std::to_string(i);
        person.vecPicBufferInfo = faces.back().info.vecPicBufferInfo;
        persons.push_back(person);
    }
    // A face alarm of a camera outside the (empty) filter shows nowhere; the persons need no filter.
    Alarm face = Make(100103, 2, 77);
    m_window->OnNewAlarmCome(face.info);
    EXPECT_EQ(m_window->QueuedAlarms(), 0U);
    for (HighFrequencyAlarmInfo& person : persons)
    {
        m_window->OnNewHighFrequencyAlarmCome(person);
    }
    EXPECT_EQ(m_window->QueuedHFPDAlarms(), 7U);
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnHFPDTimerAlarm();
            return m_window->QueuedHFPDAlarms() == 0;
        }));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return StripsStill(*m_window); }));
    // The one without pictures is dropped: six shown, the sixth slid the strips.
    EXPECT_EQ(m_window->HFPDFillCount(), 5);
    EXPECT_EQ(m_window->HFPDHistory().size(), 6U);
    EXPECT_EQ(m_window->SnapHistory().size(), 6U);
    EXPECT_EQ(m_window->ContrastHistory().size(), 0U);
    const std::vector<CHFPDFacePicsWidget*>& tiles = m_window->HFPDTiles();
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->TimeText(), QStringLiteral("Snaped Time: p%1").arg(i + 1));
    }
    EXPECT_LT(tiles[0]->y(), tiles[4]->y()) << "the newest at the bottom";
    EXPECT_EQ(tiles[4]->CameraText(), QStringLiteral("Camera: Gate"));
    char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(tiles[4]->GetImgBuffer(&bytes, length));
    EXPECT_EQ(QByteArray(bytes, static_cast<int>(length)), faces[5].bytes.front());
    std::string index = "x";
    unsigned int camera = 0;
    EXPECT_EQ(tiles[4]->GetRecordDataIndex(index, camera), &gate);
    EXPECT_EQ(index, "rec5");
    EXPECT_EQ(camera, 77U);
}

TEST_F(FaceContrastQueueTest, TheStripHeadsAndCaptureTimesFitTheWindowOfA1024PixelClient)
{
    // The module's share of a client 1024 pixels wide.
    m_window->resize(1016, 664);
    m_window->SetCameraFilter({kCamera}, false);
    m_window->EnableFunction(true);
    Alarm alarm = Make(100103, 2);
    m_window->OnNewAlarmCome(alarm.info);
    m_window->OnTimerAlarm();
    QCoreApplication::processEvents();
    for (const char* name : {"btnAlarmFilter", "btnContrastHistorty", "btnSnap"})
    {
        const auto* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    const auto* label = m_window->findChild<QLabel*>(QStringLiteral("labelContrast"));
    EXPECT_GE(label->width(), label->sizeHint().width());
    const QLabel* time = m_window->SnapTiles().front()->findChild<QLabel*>("m_pLabel");
    EXPECT_LT(time->width(), time->fontMetrics().horizontalAdvance(time->text())) << "narrower than one line";
    const int twoLines = time->heightForWidth(time->width());
    EXPECT_GT(twoLines, time->fontMetrics().height()) << "the date and the time on two lines";
    EXPECT_GE(time->height(), twoLines);
}

TEST_F(FaceContrastQueueTest, AComparisonTileShowsEveryTextWholeInTheStripOfA1024PixelClient)
{
    // The module's share of a client 1024 pixels wide.
    m_window->resize(1016, 664);
    m_window->SetCameraFilter({kCamera}, true);
    m_window->EnableFunction(true);
    // A match, then a failed comparison, as the demo site sends them.
    Alarm matched = Make(100103, 2);
    matched.info.stIntelInfo.strSimilarity = "81";
    matched.info.stIntelInfo.strName = "Person 2";
    Alarm failed = Make(100103, 1);
    for (Alarm* alarm : {&matched, &failed})
    {
        m_window->OnNewAlarmCome(alarm->info);
        m_window->OnTimerAlarm();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(m_window->ContrastFillCount(), 2);
    const int stripWidth = m_window->ContrastTiles()[0]->width();
    EXPECT_LT(stripWidth, 320) << "the strip of a 1024 pixel client is narrow";
    // A history of three or more tiles is the narrowest the window makes them; its page, when shown, has the width
    // of the stack it shares with the strip.
    const int historyWidth = m_window->findChild<QWidget*>(QStringLiteral("stackedWidgetContrast"))->width() - 23;
    for (CTwoFacePicsWidget* tile : {m_window->ContrastTiles()[0], m_window->ContrastTiles()[1]})
    {
        const bool match = tile == m_window->ContrastTiles()[0];
        std::vector<int> widths = {stripWidth, historyWidth};
        if (match)
        {
            // Far narrower still; the 14 point failure word alone is wider than this.
            widths.push_back(120);
        }
        for (const int width : widths)
        {
            SCOPED_TRACE(std::string(match ? "match" : "failure") + " at " + std::to_string(width));
            tile->setFixedWidth(width);
            tile->layout()->activate();
            EXPECT_EQ(tessel::test::CutLabels(*tile), std::vector<std::string>());
        }
    }
    const auto* library = m_window->ContrastTiles()[0]->findChild<QLabel*>("m_pLable_FDName");
    EXPECT_EQ(library->text(), QStringLiteral("Face Picture Library Name:Staff"));
}

// The part of the module's area in which a tile can be seen: clipped by every widget above it and by the area itself
// (a window laid out taller than its area runs under the main window's bottom bar). A scroll area on the way first
// brings the tile into view, as an operator scrolls to it.
QRect SeenPart(QWidget& tile, const QRect& area)
{
    for (QWidget* up = tile.parentWidget(); up != nullptr; up = up->parentWidget())
    {
        if (auto* scroll = qobject_cast<QScrollArea*>(up))
        {
            scroll->ensureWidgetVisible(&tile, 0, 0);
        }
    }
    QWidget* window = tile.window();
    QRect seen(tile.mapTo(window, QPoint(0, 0)), tile.size());
    for (QWidget* up = tile.parentWidget(); up != nullptr && up != window; up = up->parentWidget())
    {
        seen &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    }
    return seen & area;
}

// The client languages: English alone, and Chinese with the frequent-person tab beside the comparisons.
class FaceContrastColumnTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_language = QString::number(m_config->GetClientLanguage());
        m_config->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, QString::number(GetParam()), false);
    }
    void TearDown() override
    {
        m_config->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, m_language, false);
    }

    Vistrel::CClientConfigManager* m_config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    QString m_language;
};

TEST_P(FaceContrastColumnTest, EveryRealTimeTileCanBeSeenWholeInTheModuleAreaOfA1024By768Client)
{
    CAlameForFaceContrastDlg window;
    // The module's area in a 1024x768 client: below the title and tab bars, above the bottom bar.
    const QRect area(0, 0, 1016, 658);
    window.resize(area.size());
    window.show();
    window.SetCameraFilter({kCamera}, false);
    window.EnableFunction(true);
    Alarm first = Make(100103, 2);
    Alarm second = Make(100103, 2);
    second.info.stIntelInfo.strName = "Person 2";
    for (Alarm* alarm : {&first, &second})
    {
        window.OnNewAlarmCome(alarm->info);
        window.OnTimerAlarm();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(window.ContrastFillCount(), 2);
    for (int i = 0; i < 2; ++i)
    {
        CTwoFacePicsWidget* tile = window.ContrastTiles()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("comparison tile " + std::to_string(i));
        ASSERT_TRUE(tile->isVisible());
        EXPECT_EQ(SeenPart(*tile, area).size(), tile->size())
            << "the tile at y " << tile->mapTo(&window, QPoint(0, 0)).y() << ", " << tile->height()
            << " high, in a window laid out " << window.height() << " high";
        EXPECT_EQ(tessel::test::CutLabels(*tile), std::vector<std::string>());
    }

    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    if (GetParam() == 0)
    {
        return;
    }
    ASSERT_EQ(tabs->count(), 2) << "the frequent-person tab in the client language 1";
    // Five frequent persons fill their strip; each tile keeps the height it needs.
    tessel::test::CStatisticsCamera gate;
    Alarm face = Make(100112, 1);
    for (int i = 0; i < 5; ++i)
    {
        HighFrequencyAlarmInfo person;
        person.uiCameraID = kCamera;
        person.strTime = QStringLiteral("2026-01-01 08:0%1:00").arg(i);
        person.strCameraText = QStringLiteral("Gate");
        person.pCamera = &gate;
        person.vecPicBufferInfo = face.info.vecPicBufferInfo;
        window.OnNewHighFrequencyAlarmCome(person);
        window.OnHFPDTimerAlarm();
        ASSERT_TRUE(tessel::test::WaitFor([&] { return StripsStill(window); }));
    }
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.HFPDFillCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        CHFPDFacePicsWidget* tile = window.HFPDTiles()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("frequent-person tile " + std::to_string(i));
        ASSERT_TRUE(tile->isVisible());
        EXPECT_GE(tile->height(), tile->minimumSizeHint().height());
        EXPECT_EQ(SeenPart(*tile, area).size(), tile->size())
            << "the tile at y " << tile->mapTo(&window, QPoint(0, 0)).y() << ", " << tile->height() << " high";
    }
}

// Buttons under `root` whose text is wider than the room their style leaves it.
std::vector<std::string> CutButtons(const QWidget& root)
{
    std::vector<std::string> cuts;
    for (const QPushButton* button : root.findChildren<QPushButton*>())
    {
        if (!button->isVisibleTo(&root) || button->text().isEmpty())
        {
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) & button->contentsRect();
        // A button that grows in height for its width wraps its text; any other keeps it on one line.
        const QRect need =
            button->hasHeightForWidth()
                ? button->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                     Qt::AlignCenter | Qt::TextWordWrap, button->text())
                : QRect(0, 0, button->fontMetrics().horizontalAdvance(button->text()), button->fontMetrics().height());
        if (need.width() > room.width() || need.height() > room.height())
        {
            cuts.push_back(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\" needs " +
                           std::to_string(need.width()) + "x" + std::to_string(need.height()) + " has " +
                           std::to_string(room.width()) + "x" + std::to_string(room.height()));
        }
    }
    return cuts;
}

// Labels and buttons of a tile that lie over one another: each may show its text whole and still be unreadable.
std::vector<std::string> Overlaps(const QWidget& tile)
{
    std::vector<const QWidget*> rows;
    for (const QWidget* row : tile.findChildren<QWidget*>())
    {
        if (row->isVisibleTo(&tile) && (qobject_cast<const QLabel*>(row) || qobject_cast<const QPushButton*>(row)))
        {
            rows.push_back(row);
        }
    }
    std::vector<std::string> overlaps;
    for (std::size_t a = 0; a < rows.size(); ++a)
    {
        for (std::size_t b = a + 1; b < rows.size(); ++b)
        {
            if (QRect(rows[a]->mapTo(&tile, QPoint(0, 0)), rows[a]->size())
                    .intersects(QRect(rows[b]->mapTo(&tile, QPoint(0, 0)), rows[b]->size())))
            {
                overlaps.push_back(rows[a]->objectName().toStdString() + " over " +
                                   rows[b]->objectName().toStdString());
            }
        }
    }
    return overlaps;
}

TEST_P(FaceContrastColumnTest, TheFrequentPersonTabAndItsTilesShowEveryTextWholeInTheColumnOfA1024By768Client)
{
    CAlameForFaceContrastDlg window;
    const QRect area(0, 0, 1016, 658);
    window.resize(area.size());
    window.show();
    window.EnableFunction(true);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    if (GetParam() == 0)
    {
        EXPECT_EQ(tabs->count(), 1) << "the frequent-person tab shows in the client language 1 only";
        return;
    }
    ASSERT_EQ(tabs->count(), 2);
    tabs->setCurrentIndex(1);
    // The longest words of each attribute, as a device may send them, on a camera with a long name.
    tessel::test::CStatisticsCamera gate;
    Alarm face = Make(100112, 1);
    for (int i = 0; i < 5; ++i)
    {
        HighFrequencyAlarmInfo person;
        person.uiCameraID = kCamera;
        person.strTime = QStringLiteral("2026-12-20 10:0%1:00").arg(i);
        // The first camera's name is longer than its row: it shows elided there, whole as its tool tip.
        person.strCameraText = i == 0 ? QStringLiteral("Lobby NVR_Lobby Entrance Camera").repeated(4)
                                      : QStringLiteral("Lobby NVR_Lobby Entrance Camera");
        person.pCamera = &gate;
        person.stIntelInfo.strSnapSex = "female";
        person.stIntelInfo.strAgeGroup = i % 2 == 0 ? "teenager" : "middleAged";
        person.stIntelInfo.strGlasses = i % 2 == 0 ? "sunglasses" : "no";
        person.stIntelInfo.strSmile = "no";
        person.stIntelInfo.strMask = i % 2 == 0 ? "yes" : "no";
        person.stIntelInfo.iFrequency = 1000 + i;
        person.vecPicBufferInfo = face.info.vecPicBufferInfo;
        window.OnNewHighFrequencyAlarmCome(person);
        window.OnHFPDTimerAlarm();
        ASSERT_TRUE(tessel::test::WaitFor([&] { return StripsStill(window); }));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(window.HFPDFillCount(), 5);
    EXPECT_LE(tabs->width(), 310) << "the column of a 1024 pixel client is narrow";
    for (int i = 0; i < 5; ++i)
    {
        CHFPDFacePicsWidget* tile = window.HFPDTiles()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("frequent-person tile " + std::to_string(i));
        ASSERT_TRUE(tile->isVisible());
        ASSERT_TRUE(tile->MoreButton()->isVisible());
        EXPECT_EQ(tessel::test::CutLabels(*tile), std::vector<std::string>());
        EXPECT_EQ(CutButtons(*tile), std::vector<std::string>());
        EXPECT_EQ(Overlaps(*tile), std::vector<std::string>());
        EXPECT_EQ(tile->DetailText().toStdString(),
                  i % 2 == 0
                      ? "Gender: Female AgeGroup: Adolescent With Sunglasses No Facial Expression With Gauze Mask"
                      : "Gender: Female AgeGroup: Midage Not wear Glasses No Facial Expression No Gauze Mask");
        EXPECT_EQ(tile->FrequencyText(), QStringLiteral("Frequency: %1").arg(1000 + i));
        const auto* camera = tile->findChild<QLabel*>(QStringLiteral("m_pLabelChannel"));
        EXPECT_EQ(camera->toolTip(), tile->CameraText());
        if (i == 0)
        {
            EXPECT_EQ(tile->CameraText(),
                      QStringLiteral("Camera: ") + QStringLiteral("Lobby NVR_Lobby Entrance Camera").repeated(4));
            EXPECT_TRUE(camera->text().endsWith(QChar(0x2026))) << camera->text().toStdString();
        }
        else
        {
            EXPECT_EQ(camera->text(), tile->CameraText()) << "shown whole";
        }
    }
    // The head reads whole on either page: the label and the button swap their texts.
    auto* head = window.findChild<QWidget*>(QStringLiteral("widgetContrast_2"));
    auto* label = window.findChild<QLabel*>(QStringLiteral("m_pLabelHFPD"));
    auto* history = window.findChild<QPushButton*>(QStringLiteral("m_pBtnHFPDHistorty"));
    ASSERT_NE(head, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(history, nullptr);
    for (int page = 0; page < 2; ++page)
    {
        SCOPED_TRACE(page == 0 ? "real-time page" : "history page");
        EXPECT_EQ(label->text(), page == 0 ? QStringLiteral("Frequently Appeared Person (Real-Time)")
                                           : QStringLiteral("Frequently Appeared Person (Historical)"));
        std::vector<std::string> cuts = tessel::test::CutLabels(*head);
        cuts.erase(std::remove_if(cuts.begin(), cuts.end(),
                                  [](const std::string& cut) { return cut.rfind("m_pLabelHFPD", 0) != 0; }),
                   cuts.end());
        EXPECT_EQ(cuts, std::vector<std::string>());
        std::vector<std::string> buttons = CutButtons(*head);
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                     [](const std::string& cut) { return cut.rfind("m_pBtnHFPDHistorty", 0) != 0; }),
                      buttons.end());
        EXPECT_EQ(buttons, std::vector<std::string>());
        if (page == 1)
        {
            // The history's tiles may be shorter than their rows: those left out show under the pointer, the others
            // lie apart.
            ASSERT_EQ(window.HFPDHistory().size(), 5U);
            for (const CHFPDFacePicsWidget* tile : window.HFPDHistory())
            {
                EXPECT_TRUE(tile->isVisible());
                EXPECT_EQ(Overlaps(*tile), std::vector<std::string>());
                EXPECT_EQ(tessel::test::CutLabels(*tile), std::vector<std::string>());
                if (!tile->findChild<QLabel*>(QStringLiteral("m_pLabelDetail"))->isVisibleTo(tile))
                {
                    EXPECT_FALSE(tile->findChild<QLabel*>(QStringLiteral("m_pLabelChannel"))->isVisibleTo(tile));
                    EXPECT_TRUE(tile->toolTip().contains(tile->CameraText()));
                    EXPECT_TRUE(tile->toolTip().contains(tile->DetailText()));
                }
            }
        }
        history->click();
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FaceContrastColumnTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("English") : std::string("Chinese"); });

// The three buttons under the live view say what they do with a picture of their own and a tool tip.
TEST_F(FaceContrastQueueTest, TheLiveViewButtonsShowTheirPicturesAndToolTips)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"m_pBtnStopPreview", "Stop Viewing"}, {"m_pBtnCutMore", "Screen"}, {"m_pBtnFullScreen", "Full Screen"}};
    std::vector<QImage> pictures;
    for (const auto& [name, tip] : buttons)
    {
        SCOPED_TRACE(name);
        const auto* button = m_window->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QLatin1String(tip));
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        ASSERT_FALSE(picture.isNull());
        // A drawing, not one solid block: a filled square on the dark button reads as an empty one.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        QRect drawn;
        for (int y = 0; y < argb.height(); ++y)
        {
            for (int x = 0; x < argb.width(); ++x)
            {
                drawn |= qAlpha(argb.pixel(x, y)) > 127 ? QRect(x, y, 1, 1) : QRect();
            }
        }
        int clear = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        {
            for (int x = drawn.left(); x <= drawn.right(); ++x)
            {
                clear += qAlpha(argb.pixel(x, y)) <= 127 ? 1 : 0;
            }
        }
        EXPECT_GE(clear * 5, drawn.width() * drawn.height()) << "clear " << clear << " of " << drawn.width() << "x"
                                                            << drawn.height();
        for (const QImage& other : pictures)
        {
            EXPECT_NE(picture, other);
        }
        pictures.push_back(picture);
    }
}

// The tool bar under the live view, its buttons and the two gaps beside and under it are drawn with their own
// pictures, not left in the window's plain colour.
TEST_F(FaceContrastQueueTest, TheToolBarItsButtonsAndTheGapsShowTheirPictures)
{
    m_window->resize(1016, 664);
    m_window->show();
    QCoreApplication::processEvents();
    const QString toolbar = QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/");
    const QString split = QStringLiteral(":/Tessel/Split/Images/Public/Control/Split/");
    const std::pair<const char*, QString> looks[] = {{"m_pFCToolbarFrame", toolbar + QStringLiteral("ToolbarBg.png")},
                                                     {"m_pBtnStopPreview", toolbar + QStringLiteral("ToolBtnBg.png")},
                                                     {"widgetGap", split + QStringLiteral("FrameGap.png")},
                                                     {"widgetGapBottom", split + QStringLiteral("FrameGapH.png")}};
    for (const auto& [name, path] : looks)
    {
        SCOPED_TRACE(name);
        auto* widget = m_window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr);
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The widget shows the colours of its picture's solid pixels.
        bool found = false;
        for (int y = 0; y < picture.height() && !found; ++y)
        {
            for (int x = 0; x < picture.width() && !found; ++x)
            {
                const QRgb colour = picture.pixel(x, y);
                if (qAlpha(colour) != 255)
                {
                    continue;
                }
                for (int sy = 0; sy < shown.height() && !found; ++sy)
                {
                    for (int sx = 0; sx < shown.width() && !found; ++sx)
                    {
                        found = shown.pixel(sx, sy) == colour;
                    }
                }
            }
        }
        EXPECT_TRUE(found);
        // And it is the picture that gives them: without it the widget looks otherwise. The button takes its
        // picture from the tool bar's sheet.
        QWidget* styled = widget->styleSheet().isEmpty() ? widget->parentWidget() : widget;
        const QString sheet = styled->styleSheet();
        styled->setStyleSheet(QString());
        EXPECT_NE(widget->grab().toImage().convertToFormat(QImage::Format_ARGB32), shown);
        styled->setStyleSheet(sheet);
    }
}

TEST(AlarmFaceContrastInterfaceTest, TheEntryNamesTheModuleAndOwnsItsWindow)
{
    CAlarmFaceContrastInterface entry;
    EXPECT_EQ(entry.GetFrameID(), QStringLiteral("AlarmFaceContrast"));
    EXPECT_EQ(entry.GetPanelName(), QStringLiteral("Face Picture Comparison Alarm"));
    EXPECT_EQ(entry.GetPanelDescription(), QStringLiteral("Display Face Picture Comparison Alarm Info."));
    EXPECT_EQ(entry.GetWorkInfomation(), QStringLiteral("The live view is in process."));
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    EXPECT_EQ(entry.GetOperatorView(), nullptr);
    EXPECT_FALSE(entry.IsWorking());
    entry.InitUi();
    QWidget* view = entry.GetOperatorView();
    ASSERT_NE(view, nullptr);
    entry.InitUi();
    EXPECT_EQ(entry.GetOperatorView(), view);
    EXPECT_TRUE(entry.ShowView());
    EXPECT_FALSE(entry.IsWorking());
    entry.HideView();
}
} // namespace
} // namespace Tessel::test
