// The face comparison window's histories and strip heads: a history keeps the last 100 alarms with the newest last,
// its tiles follow the page's size, alarms wait in order for a slide, the history buttons swap the pages and their
// texts, and a tab is marked while an alarm for it arrives behind the other.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"

#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
constexpr unsigned int kCamera = 12;

QByteArray Jpeg()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class FaceContrastStripsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_language = QString::number(m_config->GetClientLanguage());
        // The frequent-person tab shows in the client language 1.
        m_config->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, QStringLiteral("1"), false);
        m_window = std::make_unique<CAlameForFaceContrastDlg>();
        m_window->resize(1062, 664);
        m_window->show();
        m_window->SetCameraFilter({kCamera}, true);
        m_window->EnableFunction(true);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_window.reset();
        m_config->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, m_language, false);
    }

    // A matched comparison whose time text names it.
    FaceContrastAlarmInfo Face(const QString& time)
    {
        FaceContrastAlarmInfo alarm;
        alarm.iAlarmType = 100103;
        alarm.uiCameraID = kCamera;
        alarm.strTime = time;
        alarm.strCameraText = QStringLiteral("Open Office_Office Camera");
        alarm.stIntelInfo.strSimilarity = "91";
        for (int i = 0; i < 2; ++i)
        {
            tessel::AlarmPictureBufferInfo picture;
            picture.pPicData = reinterpret_cast<unsigned char*>(m_picture.data());
            picture.uiPicLen = static_cast<unsigned int>(m_picture.size());
            alarm.vecPicBufferInfo.push_back(picture);
        }
        return alarm;
    }

    HighFrequencyAlarmInfo Person(const QString& time)
    {
        HighFrequencyAlarmInfo person;
        person.uiCameraID = kCamera;
        person.strTime = time;
        person.strCameraText = QStringLiteral("Gate");
        person.pCamera = &m_gate;
        person.vecPicBufferInfo = Face(time).vecPicBufferInfo;
        return person;
    }

    // Slides that end as they start, so that a hundred alarms pass in one go.
    void SlideAtOnce()
    {
        for (QPropertyAnimation* animation : m_window->findChildren<QPropertyAnimation*>())
        {
            animation->setDuration(0);
        }
    }

    template <class Widget> Widget* Find(const char* name) const
    {
        auto* widget = m_window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QString SnapTime(const CSnapFaceWithTimeWidget* tile)
    {
        return tile->findChild<QLabel*>(QStringLiteral("m_pLabel"))->text();
    }

    static QString ContrastTime(const CTwoFacePicsWidget* tile)
    {
        return tile->findChild<QLabel*>(QStringLiteral("m_pLable_Time"))->text().remove(QStringLiteral("Snaped Time:"));
    }

    bool StripsStill() const
    {
        const auto groups = m_window->findChildren<QParallelAnimationGroup*>();
        return std::all_of(groups.begin(), groups.end(),
                           [](const QParallelAnimationGroup* g) { return g->state() == QAbstractAnimation::Stopped; });
    }

    Vistrel::CClientConfigManager* m_config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    QString m_language;
    QByteArray m_picture = Jpeg();
    tessel::test::CStatisticsCamera m_gate;
    std::unique_ptr<CAlameForFaceContrastDlg> m_window;
};

TEST_F(FaceContrastStripsTest, AHistoryKeepsTheLastHundredAlarmsWithTheNewestLast)
{
    SlideAtOnce();
    for (int i = 0; i < 103; ++i)
    {
        FaceContrastAlarmInfo alarm = Face(QStringLiteral("t%1").arg(i));
        m_window->OnNewAlarmCome(alarm);
        HighFrequencyAlarmInfo person = Person(QStringLiteral("p%1").arg(i));
        m_window->OnNewHighFrequencyAlarmCome(person);
        m_window->OnTimerAlarm();
        m_window->OnHFPDTimerAlarm();
        ASSERT_EQ(m_window->QueuedAlarms(), 0U) << i;
        ASSERT_EQ(m_window->QueuedHFPDAlarms(), 0U) << i;
    }
    ASSERT_EQ(m_window->ContrastHistory().size(), 100U);
    ASSERT_EQ(m_window->HFPDHistory().size(), 100U);
    // Each face and each person reached the capture history: 206 alarms, the last 100 kept.
    ASSERT_EQ(m_window->SnapHistory().size(), 100U);
    for (std::size_t i = 0; i < 100; ++i)
    {
        EXPECT_EQ(ContrastTime(m_window->ContrastHistory()[i]), QStringLiteral("t%1").arg(i + 3)) << i;
        EXPECT_EQ(m_window->HFPDHistory()[i]->TimeText(), QStringLiteral("Snaped Time: p%1").arg(i + 3)) << i;
    }
    EXPECT_EQ(SnapTime(m_window->SnapHistory().front()), QStringLiteral("t53"));
    EXPECT_EQ(SnapTime(m_window->SnapHistory().back()), QStringLiteral("p102"));
    // A recycled tile is one tile: no tile twice, none left over in the page.
    const std::vector<CTwoFacePicsWidget*>& history = m_window->ContrastHistory();
    std::vector<CTwoFacePicsWidget*> sorted = history;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QWidget* page = Find<QWidget>("scrollAreaWidgetContents");
    QLayout* layout = page->layout();
    ASSERT_EQ(layout->count(), 101) << "the tiles and the trailing spacer";
    EXPECT_NE(layout->itemAt(100)->spacerItem(), nullptr);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(layout->itemAt(i)->widget(), history[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(page->findChildren<CTwoFacePicsWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 100);
    // The real-time strips show the latest alarms in order.
    EXPECT_EQ(ContrastTime(m_window->ContrastTiles()[0]), QStringLiteral("t101"));
    EXPECT_EQ(ContrastTime(m_window->ContrastTiles()[1]), QStringLiteral("t102"));
    EXPECT_EQ(SnapTime(m_window->SnapTiles()[4]), QStringLiteral("p102"));
}

TEST_F(FaceContrastStripsTest, HistoryTilesFollowTheirPageAndNarrowOnceTheScrollBarTakesItsRoom)
{
    Find<QPushButton>("btnContrastHistorty")->click();
    Find<QPushButton>("btnSnap")->click();
    QCoreApplication::processEvents();
    auto* contrastPage = Find<QWidget>("pageHistContrast");
    auto* snapPage = Find<QWidget>("pageHistSnap");
    ASSERT_TRUE(contrastPage->isVisible());
    ASSERT_TRUE(snapPage->isVisible());
    for (int i = 0; i < 2; ++i)
    {
        FaceContrastAlarmInfo alarm = Face(QStringLiteral("t%1").arg(i));
        m_window->OnNewAlarmCome(alarm);
        m_window->OnTimerAlarm();
    }
    // The page grows: the two tiles fill it, 6 pixels narrower than it.
    m_window->resize(1262, 764);
    QCoreApplication::processEvents();
    const int width = contrastPage->width();
    const int height = (contrastPage->height() - 9) / 2;
    for (const CTwoFacePicsWidget* tile : m_window->ContrastHistory())
    {
        EXPECT_EQ(tile->size(), QSize(width - 6, height));
    }
    for (const CSnapFaceWithTimeWidget* tile : m_window->SnapHistory())
    {
        EXPECT_EQ(tile->width(), (snapPage->width() - 18) / 5);
    }
    FaceContrastAlarmInfo third = Face(QStringLiteral("t2"));
    m_window->OnNewAlarmCome(third);
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnTimerAlarm();
            return m_window->QueuedAlarms() == 0;
        }));
    ASSERT_EQ(m_window->ContrastHistory().size(), 3U);
    for (const CTwoFacePicsWidget* tile : m_window->ContrastHistory())
    {
        EXPECT_EQ(tile->size(), QSize(width - 23, height));
    }
    EXPECT_EQ(m_window->SnapHistory().back()->width(), (snapPage->width() - 18) / 5);
}

TEST_F(FaceContrastStripsTest, WhileTheCaptureStripSlidesTheNextFaceAndPersonWaitInOrder)
{
    for (int i = 0; i < 5; ++i)
    {
        FaceContrastAlarmInfo alarm = Face(QStringLiteral("t%1").arg(i));
        m_window->OnNewAlarmCome(alarm);
        ASSERT_TRUE(tessel::test::WaitFor(
            [&]
            {
                m_window->OnTimerAlarm();
                return m_window->QueuedAlarms() == 0 && StripsStill();
            }));
    }
    ASSERT_EQ(m_window->SnapFillCount(), 5);
    FaceContrastAlarmInfo sixth = Face(QStringLiteral("t5"));
    m_window->OnNewAlarmCome(sixth);
    m_window->OnTimerAlarm();
    ASSERT_FALSE(StripsStill()) << "the sixth capture slides the strip";
    FaceContrastAlarmInfo seventh = Face(QStringLiteral("t6"));
    FaceContrastAlarmInfo eighth = Face(QStringLiteral("t7"));
    HighFrequencyAlarmInfo person = Person(QStringLiteral("p0"));
    m_window->OnNewAlarmCome(seventh);
    m_window->OnNewAlarmCome(eighth);
    m_window->OnNewHighFrequencyAlarmCome(person);
    m_window->OnTimerAlarm();
    m_window->OnHFPDTimerAlarm();
    EXPECT_EQ(m_window->QueuedAlarms(), 2U);
    EXPECT_EQ(m_window->QueuedHFPDAlarms(), 1U);
    EXPECT_EQ(m_window->SnapHistory().size(), 6U);
    // Once the slide is over each alarm is shown once, the faces in their order, the person after the face that
    // slid (a face waits for the comparison slide too, the person only for the capture slide).
    ASSERT_TRUE(tessel::test::WaitFor(
        [&]
        {
            m_window->OnTimerAlarm();
            m_window->OnHFPDTimerAlarm();
            return m_window->QueuedAlarms() == 0 && m_window->QueuedHFPDAlarms() == 0 && StripsStill();
        }));
    std::vector<QString> history;
    for (const CSnapFaceWithTimeWidget* tile : m_window->SnapHistory())
    {
        history.push_back(SnapTime(tile));
    }
    ASSERT_EQ(history.size(), 9U);
    std::vector<QString> faces = history;
    faces.erase(std::remove(faces.begin(), faces.end(), QStringLiteral("p0")), faces.end());
    EXPECT_EQ(faces, (std::vector<QString>{"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}));
    const auto at = std::find(history.begin(), history.end(), QStringLiteral("p0"));
    ASSERT_NE(at, history.end());
    EXPECT_GT(at - history.begin(), 5) << "after the face whose capture slide it waited for";
    // The strip shows the last five in the order they were shown.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(SnapTime(m_window->SnapTiles()[static_cast<std::size_t>(i)]),
                  history[static_cast<std::size_t>(4 + i)]);
    }
    EXPECT_LT(m_window->SnapTiles()[0]->x(), m_window->SnapTiles()[4]->x());
}

TEST_F(FaceContrastStripsTest, TheHistoryButtonsSwapThePagesAndTheTexts)
{
    auto* snapButton = Find<QPushButton>("btnSnap");
    auto* snapLabel = Find<QLabel>("labelSnap");
    auto* snapStack = Find<QStackedWidget>("stackedWidgetSnap");
    EXPECT_EQ(snapButton->text(), QStringLiteral("History Snap"));
    EXPECT_EQ(snapLabel->text(), QStringLiteral("Real Snap"));
    for (int i = 0; i < 12; ++i)
    {
        FaceContrastAlarmInfo alarm = Face(QStringLiteral("t%1").arg(i));
        m_window->OnNewAlarmCome(alarm);
        ASSERT_TRUE(tessel::test::WaitFor(
            [&]
            {
                m_window->OnTimerAlarm();
                return m_window->QueuedAlarms() == 0;
            }));
    }
    snapButton->click();
    EXPECT_EQ(snapStack->currentWidget(), Find<QWidget>("pageHistSnap"));
    EXPECT_EQ(snapButton->text(), QStringLiteral("Real Face Capture"));
    EXPECT_EQ(snapLabel->text(), QStringLiteral("Historical Face Capture"));
    EXPECT_EQ(m_window->cursor().shape(), Qt::WaitCursor);
    // Once the page is laid out the newest captures show, and the wait is over.
    QScrollBar* snapBar = Find<QScrollArea>("scrollArea_2")->horizontalScrollBar();
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_window->cursor().shape() == Qt::ArrowCursor; }));
    EXPECT_GT(snapBar->maximum(), 0);
    EXPECT_EQ(snapBar->value(), snapBar->maximum());
    snapButton->click();
    EXPECT_EQ(snapStack->currentWidget(), Find<QWidget>("pageRealSnap"));
    EXPECT_EQ(snapButton->text(), QStringLiteral("Historical Face Capture"));
    EXPECT_EQ(snapLabel->text(), QStringLiteral("Real Face Capture"));

    auto* contrastButton = Find<QPushButton>("btnContrastHistorty");
    auto* contrastLabel = Find<QLabel>("labelContrast");
    auto* contrastStack = Find<QStackedWidget>("stackedWidgetContrast");
    EXPECT_EQ(contrastButton->text(), QStringLiteral("Historical Face Picture Compare"));
    EXPECT_EQ(contrastLabel->text(), QStringLiteral("Face Picture Compare"));
    contrastButton->click();
    EXPECT_EQ(contrastStack->currentWidget(), Find<QWidget>("pageHistContrast"));
    EXPECT_EQ(contrastButton->text(), QStringLiteral("Face Picture Compare"));
    EXPECT_EQ(contrastLabel->text(), QStringLiteral("Historical Face Picture Compare"));
    QScrollBar* contrastBar = Find<QScrollArea>("scrollArea")->verticalScrollBar();
    ASSERT_TRUE(tessel::test::WaitFor([&] { return m_window->cursor().shape() == Qt::ArrowCursor; }));
    EXPECT_GT(contrastBar->maximum(), 0);
    EXPECT_EQ(contrastBar->value(), contrastBar->maximum());
    contrastButton->click();
    EXPECT_EQ(contrastStack->currentWidget(), Find<QWidget>("pageRealContrast"));
    EXPECT_EQ(contrastButton->text(), QStringLiteral("Historical Face Picture Compare"));
    EXPECT_EQ(contrastLabel->text(), QStringLiteral("Face Picture Compare"));
}

TEST_F(FaceContrastStripsTest, AnAlarmForTheTabBehindMarksItUntilItIsShown)
{
    auto* tabs = Find<QTabWidget>("tabWidget");
    ASSERT_EQ(tabs->count(), 2);
    ASSERT_EQ(tabs->currentIndex(), 0);
    HighFrequencyAlarmInfo person = Person(QStringLiteral("p0"));
    m_window->OnNewHighFrequencyAlarmCome(person);
    EXPECT_FALSE(tabs->tabIcon(1).isNull()) << "a person arrives while the comparisons show";
    EXPECT_TRUE(tabs->tabIcon(0).isNull());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
    FaceContrastAlarmInfo face = Face(QStringLiteral("t0"));
    m_window->OnNewAlarmCome(face);
    m_window->OnTimerAlarm();
    EXPECT_FALSE(tabs->tabIcon(0).isNull()) << "a comparison arrives while the persons show";
    m_window->OnNewHighFrequencyAlarmCome(person);
    EXPECT_TRUE(tabs->tabIcon(1).isNull()) << "a person for the tab on show marks nothing";
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(tabs->tabIcon(0).isNull());
}
} // namespace
} // namespace Tessel::test

namespace Tessel::test
{
namespace
{
std::vector<std::string> g_warnings;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
    {
        g_warnings.push_back(message.toStdString());
    }
}

// Frequent persons that arrive while the comparison tab shows wait in their strip in order, with no slide into
// nowhere, and stand in that order when their tab is shown, also after it was shown once.
TEST_F(FaceContrastStripsTest, FrequentPersonsBehindTheComparisonTabKeepTheirOrderWithoutASlide)
{
    auto* tabs = Find<QTabWidget>("tabWidget");
    ASSERT_EQ(tabs->currentIndex(), 0);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
    const auto send = [this](int first, int last)
    {
        for (int i = first; i <= last; ++i)
        {
            HighFrequencyAlarmInfo person = Person(QStringLiteral("p%1").arg(i));
            m_window->OnNewHighFrequencyAlarmCome(person);
            ASSERT_TRUE(tessel::test::WaitFor(
                [&]
                {
                    m_window->OnHFPDTimerAlarm();
                    return m_window->QueuedHFPDAlarms() == 0 && StripsStill();
                }));
        }
    };
    const auto order = [this]
    {
        std::vector<CHFPDFacePicsWidget*> tiles(m_window->HFPDTiles().begin(), m_window->HFPDTiles().begin() + 5);
        std::sort(tiles.begin(), tiles.end(),
                  [](const CHFPDFacePicsWidget* a, const CHFPDFacePicsWidget* b) { return a->y() < b->y(); });
        std::vector<QString> texts;
        for (const CHFPDFacePicsWidget* tile : tiles)
        {
            texts.push_back(tile->TimeText().remove(QStringLiteral("Snaped Time: ")));
        }
        return texts;
    };
    send(0, 6);
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(order(), (std::vector<QString>{"p2", "p3", "p4", "p5", "p6"}));
    tabs->setCurrentIndex(0);
    send(7, 8);
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(order(), (std::vector<QString>{"p4", "p5", "p6", "p7", "p8"}));
    // On show, a person slides in as before.
    send(9, 9);
    EXPECT_EQ(order(), (std::vector<QString>{"p5", "p6", "p7", "p8", "p9"}));
    qInstallMessageHandler(previous);
    EXPECT_EQ(std::count_if(g_warnings.begin(), g_warnings.end(),
                            [](const std::string& line) { return line.find("starting an animation") != std::string::npos; }),
              0);
}
} // namespace
} // namespace Tessel::test
