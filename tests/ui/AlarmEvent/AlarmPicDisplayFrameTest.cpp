// The alarm pop-up's picture frame over the simulated storage server: its layouts for one to seven pictures,
// the pictures each window is given, the thumbnail that moves into the second large window, and full screen.

#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

#include "logical/Alarm/Alarm.h"
#include "tests/logical/AlarmPictures/PictureWorld.h"
#include "tests/support/Wait.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tessel::test
{
namespace
{
using Tessel::CAlarmPicDisplayFrame;

constexpr auto kByID = AlarmPictureUrlType::ALARM_PICTURE_BY_ID;

QVector<QString> Urls(int count, const QString& alarm = QStringLiteral("ss"))
{
    QVector<QString> urls;
    for (int i = 0; i < count; ++i)
    {
        urls.push_back(QStringLiteral("pic://%1/%2").arg(alarm).arg(i));
    }
    return urls;
}

std::vector<std::string> PictureReads()
{
    std::vector<std::string> urls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_GetPicture_V30")
        {
            const std::size_t start = entry.args.find(", ") + 2;
            urls.push_back(entry.args.substr(start, entry.args.find(", ", start) - start));
        }
    }
    return urls;
}

class AlarmPicDisplayFrameTest : public CPictureWorld
{
protected:
    void SetUp() override
    {
        CPictureWorld::SetUp();
        m_frame = std::make_unique<CAlarmPicDisplayFrame>();
        m_frame->resize(701, 202);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void TearDown() override
    {
        // The windows' downloads end with them, before the notify loop stops.
        m_frame.reset();
        CPictureWorld::TearDown();
    }

    QFrame* Host(const char* name) const { return m_frame->findChild<QFrame*>(QString::fromLatin1(name)); }
    CAlarmPictureWnd* Window(const char* host) const { return Host(host)->findChild<CAlarmPictureWnd*>(); }
    CAlarmPictureWnd* Main() const { return Window("m_pFrameAlarmPicture"); }
    CAlarmPictureWnd* Second() const { return Window("m_pFrameAlarmPicture_2"); }
    CAlarmPictureWnd* Thumbnail(int j) const
    {
        return Window(QStringLiteral("m_pFrameSubPic%1").arg(j + 1).toLatin1().constData());
    }
    std::vector<CAlarmPictureWnd*> Windows() const
    {
        std::vector<CAlarmPictureWnd*> windows{Main(), Second()};
        for (int j = 0; j < 6; ++j)
        {
            windows.push_back(Thumbnail(j));
        }
        return windows;
    }
    // The URL of every window: main, second, thumbnails 0 to 5.
    std::vector<std::string> WindowUrls() const
    {
        std::vector<std::string> urls;
        for (CAlarmPictureWnd* window : Windows())
        {
            urls.push_back(window->GetAlarmImageUrl());
        }
        return urls;
    }
    static QString Tip(const CAlarmPictureWnd* window) { return window->findChild<QLabel*>()->text(); }
    // The index of the one window carrying the selected mark; -1 for none, -2 for several.
    int Selected() const
    {
        int selected = -1;
        const auto windows = Windows();
        for (std::size_t i = 0; i < windows.size(); ++i)
        {
            if (windows[i]->objectName() == QLatin1String("m_pAlarmPictureWndSelectd"))
            {
                selected = selected == -1 ? static_cast<int>(i) : -2;
            }
            else
            {
                EXPECT_EQ(windows[i]->objectName(), QLatin1String("m_pAlarmPictureWndNonSelectd"));
            }
        }
        return selected;
    }
    // Placed frames: "x,y widthxheight"; hidden ones "hidden".
    std::string Placed(const char* name) const
    {
        QFrame* frame = Host(name);
        if (frame->isHidden())
        {
            return "hidden";
        }
        const QRect r = frame->geometry();
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    std::unique_ptr<CAlarmPicDisplayFrame> m_frame;
};

TEST_F(AlarmPicDisplayFrameTest, EachNumberOfPicturesHasItsLayoutAndItsWindows)
{
    struct Case
    {
        int count;
        std::string main, second, thumbnails;
        int sixThumbnails;             // thumbnail frames 5 and 6 shown (1) or hidden (0); -1: left as they were
        std::vector<std::string> urls; // main, second, thumbnails 0 to 5
    };
    const std::string none;
    const std::vector<Case> cases = {
        {0, "175,0 350x202", "hidden", "hidden", -1, {none, none, none, none, none, none, none, none}},
        {1, "175,0 350x202", "hidden", "hidden", -1, {"pic://ss/0", none, none, none, none, none, none, none}},
        {2,
         "0,0 350x202",
         "350,0 350x202",
         "hidden",
         -1,
         {"pic://ss/0", "pic://ss/1", "pic://ss/1", none, none, none, none, none}},
        {3,
         "0,0 233x202",
         "233,0 233x202",
         "467,0 233x202",
         0,
         {"pic://ss/0", "pic://ss/1", "pic://ss/1", "pic://ss/2", none, none, none, none}},
        {5,
         "0,0 233x202",
         "233,0 233x202",
         "467,0 233x202",
         1,
         {"pic://ss/0", "pic://ss/1", "pic://ss/1", "pic://ss/2", "pic://ss/3", "pic://ss/4", none, none}},
        {9,
         "0,0 233x202",
         "233,0 233x202",
         "467,0 233x202",
         1,
         {"pic://ss/0", "pic://ss/1", "pic://ss/1", "pic://ss/2", "pic://ss/3", "pic://ss/4", "pic://ss/5",
          "pic://ss/6"}},
        {4,
         "0,0 233x202",
         "233,0 233x202",
         "467,0 233x202",
         0,
         {"pic://ss/0", "pic://ss/1", "pic://ss/1", "pic://ss/2", "pic://ss/3", none, none, none}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.count);
        m_frame->ClearPicture(false);
        m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(item.count), static_cast<unsigned int>(-1), kByID);

        EXPECT_EQ(Placed("m_pFrameAlarmPicture"), item.main);
        EXPECT_EQ(Placed("m_pFrameAlarmPicture_2"), item.second);
        EXPECT_EQ(Placed("m_pFrameSubPic"), item.thumbnails);
        if (item.sixThumbnails != -1)
        {
            EXPECT_EQ(!Host("m_pFrameSubPic5")->isHidden(), item.sixThumbnails == 1);
            EXPECT_EQ(!Host("m_pFrameSubPic6")->isHidden(), item.sixThumbnails == 1);
        }
        EXPECT_EQ(WindowUrls(), item.urls);
        EXPECT_EQ(Selected(), 0);
    }
}

TEST_F(AlarmPicDisplayFrameTest, NineUrlsStartEightDownloadsOfTheFirstSevenAndAResizeKeepsTheLayout)
{
    Journal::Clear();
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(9), static_cast<unsigned int>(-1), kByID);
    ASSERT_TRUE(WaitFor([] { return PictureReads().size() >= 8; }));

    const std::vector<std::string> reads = PictureReads();
    EXPECT_EQ(reads.size(), 8u);
    EXPECT_EQ(std::set<std::string>(reads.begin(), reads.end()),
              (std::set<std::string>{"pic://ss/0", "pic://ss/1", "pic://ss/2", "pic://ss/3", "pic://ss/4", "pic://ss/5",
                                     "pic://ss/6"}));

    // Divisions truncate: 901 / 3 = 300, (2 * 901) / 3 = 600.
    m_frame->resize(901, 300);
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "0,0 300x300");
    EXPECT_EQ(Placed("m_pFrameAlarmPicture_2"), "300,0 300x300");
    EXPECT_EQ(Placed("m_pFrameSubPic"), "600,0 300x300");
}

TEST_F(AlarmPicDisplayFrameTest, AClickedThumbnailMovesIntoTheSecondWindowAndTakesTheMark)
{
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(5), static_cast<unsigned int>(-1), kByID);

    emit Thumbnail(2)->SignalClicked();
    EXPECT_EQ(Second()->GetAlarmImageUrl(), "pic://ss/3");
    EXPECT_EQ(Selected(), 4);

    // The main window only takes the mark.
    emit Main()->SignalClicked();
    EXPECT_EQ(Second()->GetAlarmImageUrl(), "pic://ss/3");
    EXPECT_EQ(Selected(), 0);

    // A thumbnail without a picture leaves the second window with the storage-server hint.
    emit Thumbnail(5)->SignalClicked();
    EXPECT_EQ(Second()->GetAlarmImageUrl(), "");
    EXPECT_EQ(Second()->GetId(), -1);
    EXPECT_EQ(Tip(Second()), QStringLiteral("Please config the storage server"));
    EXPECT_EQ(Selected(), 7);
}

TEST_F(AlarmPicDisplayFrameTest, AThumbnailWithoutALoginLeavesTheHint)
{
    m_frame->UpdateAlarmPicture(-1, Urls(3), static_cast<unsigned int>(-1), kByID);
    ASSERT_EQ(Thumbnail(1)->GetAlarmImageUrl(), "pic://ss/2");

    emit Thumbnail(1)->SignalClicked();

    EXPECT_EQ(Second()->GetAlarmImageUrl(), "");
    EXPECT_EQ(Tip(Second()), QStringLiteral("Please config the storage server"));
    EXPECT_EQ(Selected(), 3);
}

TEST_F(AlarmPicDisplayFrameTest, ADoubleClickOnALargeWindowTogglesFullScreenAndTellsOnce)
{
    QSignalSpy toggled(m_frame.get(), &CAlarmPicDisplayFrame::SignalPictureDoubleClicked);
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(3), static_cast<unsigned int>(-1), kByID);

    emit Second()->SignalAlarmPictureDoubleClicked();
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(Placed("m_pFrameAlarmPicture_2"), "0,0 701x202");
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "hidden");
    EXPECT_EQ(Placed("m_pFrameSubPic"), "hidden");
    // While it lasts, an update and a resize keep the window alone on the frame.
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(5), static_cast<unsigned int>(-1), kByID);
    m_frame->resize(640, 200);
    EXPECT_EQ(Placed("m_pFrameAlarmPicture_2"), "0,0 640x200");
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "hidden");

    emit Second()->SignalAlarmPictureDoubleClicked();
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "0,0 213x200");
    EXPECT_EQ(Placed("m_pFrameAlarmPicture_2"), "213,0 213x200");
    EXPECT_EQ(Placed("m_pFrameSubPic"), "426,0 213x200");

    emit Main()->SignalAlarmPictureDoubleClicked();
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "0,0 640x200");
    // Leaving full screen waits for the next layout pass.
    m_frame->ExitFullScreen();
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "0,0 640x200");
    m_frame->resize(641, 200);
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "0,0 213x200");
    EXPECT_EQ(toggled.count(), 3);
}

TEST_F(AlarmPicDisplayFrameTest, AWindowTheNextAlarmGivesNoPictureKeepsNoneOfTheLastAlarm)
{
    const std::string none;
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(5, QStringLiteral("a")), static_cast<unsigned int>(-1), kByID);
    ASSERT_EQ(Thumbnail(3)->GetAlarmImageUrl(), "pic://a/4");

    // Three pictures: the 2 x 2 grid shows thumbnails 0 to 3, and the last two have nothing of this alarm.
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(3, QStringLiteral("b")), static_cast<unsigned int>(-1), kByID);
    EXPECT_EQ(WindowUrls(),
              (std::vector<std::string>{"pic://b/0", "pic://b/1", "pic://b/1", "pic://b/2", none, none, none, none}));
    EXPECT_EQ(Tip(Thumbnail(2)), QString());
    EXPECT_EQ(Thumbnail(2)->GetId(), -1);
    // A thumbnail left empty moves nothing of the last alarm into the second window.
    emit Thumbnail(3)->SignalClicked();
    EXPECT_EQ(Second()->GetAlarmImageUrl(), none);

    // An alarm without pictures shows none of the last one in the main window.
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(0), static_cast<unsigned int>(-1), kByID);
    EXPECT_EQ(WindowUrls(), std::vector<std::string>(8, none));
    EXPECT_EQ(Placed("m_pFrameAlarmPicture"), "175,0 350x202");

    // A window given the URL it has keeps its picture. The pictures are on the server: a failed download clears
    // the window's URL, so that the next alarm fetches it again.
    QByteArray png;
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    }
    for (const char* url : {"pic://c/0", "pic://c/1"})
    {
        DaxoSim::AddPicture(url, std::vector<unsigned char>(png.begin(), png.end()));
    }
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(2, QStringLiteral("c")), static_cast<unsigned int>(-1), kByID);
    const auto keptBytes = [&]
    {
        std::vector<bool> kept;
        for (CAlarmPictureWnd* window : Windows())
        {
            unsigned int length = 0;
            kept.push_back(window->GetPicBuffer(length) != nullptr && length == static_cast<unsigned int>(png.size()));
        }
        return kept;
    };
    const std::vector<bool> shownWithC{true, true, true, false, false, false, false, false};
    ASSERT_EQ(WindowUrls(),
              (std::vector<std::string>{"pic://c/0", "pic://c/1", "pic://c/1", none, none, none, none, none}));
    ASSERT_TRUE(WaitFor([&] { return keptBytes() == shownWithC; }));
    Journal::Clear();
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(2, QStringLiteral("c")), static_cast<unsigned int>(-1), kByID);
    // A new request would have dropped the bytes at once.
    EXPECT_EQ(keptBytes(), shownWithC);
    // Reads of earlier alarms may still end on the downloaders' threads; none of this one's starts again.
    const std::vector<std::string> reads = PictureReads();
    EXPECT_TRUE(
        std::none_of(reads.begin(), reads.end(), [](const std::string& url) { return url.rfind("pic://c/", 0) == 0; }))
        << ::testing::PrintToString(reads);
    EXPECT_EQ(Main()->GetAlarmImageUrl(), "pic://c/0");
}

TEST_F(AlarmPicDisplayFrameTest, ClearingShowsTheHintOrAnEmptyTipAndForgetsThePictures)
{
    m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(7), static_cast<unsigned int>(-1), kByID);
    for (bool showConfig : {true, false})
    {
        m_frame->ClearPicture(showConfig);
        for (CAlarmPictureWnd* window : Windows())
        {
            EXPECT_EQ(window->GetAlarmImageUrl(), "");
            EXPECT_EQ(window->GetId(), -1);
            EXPECT_EQ(Tip(window), showConfig ? QStringLiteral("Please config the storage server") : QString());
        }
        m_frame->UpdateAlarmPicture(m_iServerLogin, Urls(7), static_cast<unsigned int>(-1), kByID);
    }
}

} // namespace
} // namespace tessel::test
