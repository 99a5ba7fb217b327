// The result playback window over the simulated recorder: its files, the state table of its buttons, the time
// text, the sound and the floating maximise button.

#include "tests/playwindow/controller/Playback/PlaybackControllerWorld.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

#include "ui/LocalPlayer/PlayButton.h"
#include "ui/LocalPlayer/PlayWndFrame.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <Rekmo/Sim.h>

#include "ui_SmartPicturePlayWnd.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
constexpr const char* kZero = "0000-00-00 00:00:00/0000-00-00 00:00:00";

// Which buttons show and which are enabled, as the state table gives them.
struct Looks
{
    bool play, stop, normal, pause;
    bool stopOn, frameOn, normalOn, pauseOn, speedOn, volumeOn;
};

class CSmartPicturePlayWndTest : public CPlaybackControllerTest
{
protected:
    void SetUp() override
    {
        CPlaybackControllerTest::SetUp();
        m_host.resize(500, 420);
        m_pWnd = new CSmartPicturePlayWnd(&m_host);
        m_pWnd->setGeometry(10, 30, 370, 368);
        m_host.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete m_pWnd;
        CPlaybackControllerTest::TearDown();
    }

    Ui::CSmartPicturePlayWnd& Form() { return *m_pWnd->GetUi(); }

    void ExpectLooks(const Looks& looks)
    {
        Ui::CSmartPicturePlayWnd& form = Form();
        EXPECT_EQ(form.m_pBtnPlay->isVisible(), looks.play);
        EXPECT_EQ(form.m_pBtnStop->isVisible(), looks.stop);
        EXPECT_EQ(form.m_pBtnNormal->isVisible(), looks.normal);
        EXPECT_EQ(form.m_pBtnPause->isVisible(), looks.pause);
        EXPECT_EQ(form.m_pBtnStop->isEnabled(), looks.stopOn);
        EXPECT_EQ(form.m_pBtnFrame->isEnabled(), looks.frameOn);
        EXPECT_EQ(form.m_pBtnNormal->isEnabled(), looks.normalOn);
        EXPECT_EQ(form.m_pBtnPause->isEnabled(), looks.pauseOn);
        EXPECT_EQ(form.m_pBtnSpeed->isEnabled(), looks.speedOn);
        EXPECT_EQ(form.m_pBtnVolumnCtrl->isEnabled(), looks.volumeOn);
    }

    QString EndText() const { return QDateTime::fromSecsSinceEpoch(m_tBegin + 4).toString("yyyy-MM-dd hh:mm:ss"); }

    QWidget m_host;
    CSmartPicturePlayWnd* m_pWnd = nullptr;
};

// How far the darkest pixel of a button's picture lies below the bar's grey: the sign an operator reads.
int SignContrast(QWidget& bar, const QWidget& button)
{
    const QImage shot = bar.grab().toImage();
    const QRect area = button.geometry().intersected(shot.rect());
    const int barGrey = qGray(shot.pixel(0, 0));
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
        }
    }
    return barGrey - darkest;
}

const Looks kIdle{true, true, false, false, false, false, false, false, false, false};
const Looks kPlaying{false, true, false, true, true, true, true, true, true, true};

TEST_F(CSmartPicturePlayWndTest, TheFormAndItsLooks)
{
    EXPECT_EQ(m_pWnd->objectName(), "PlayWnd");
    EXPECT_EQ(m_pWnd->styleSheet(), "#PlayWnd{border-width:1px;border-style: solid;border-color: rgb(0,0,0);}");
    EXPECT_EQ(Form().pBottomFrame->styleSheet(), "background-color:rgb(213,213,213);");
    EXPECT_EQ(Form().m_pBtnPlay->toolTip(), "Play");
    EXPECT_EQ(Form().m_pBtnNormal->toolTip(), "Play");
    EXPECT_EQ(Form().m_pBtnPause->toolTip(), "Pause");
    EXPECT_EQ(Form().m_pBtnStop->toolTip(), "Stop");
    EXPECT_EQ(Form().m_pBtnSpeed->toolTip(), "Speed");
    EXPECT_EQ(Form().m_pBtnFrame->toolTip(), "Frame");
    EXPECT_EQ(Form().m_pBtnVolumnCtrl->toolTip(), "Open Sound");
    EXPECT_EQ(Form().m_pLabelState->text(), kZero);
    EXPECT_FALSE(Form().m_pBtnPlay->isEnabled()) << "no files yet";
    ExpectLooks(kIdle);
    EXPECT_EQ(m_pWnd->GetMaxButton()->parentWidget(), &m_host);
    EXPECT_EQ(m_pWnd->GetMaxButton()->toolTip(), "Enlarge");
}

TEST_F(CSmartPicturePlayWndTest, NoCameraOrNoFilesChangesNothing)
{
    EXPECT_FALSE(m_pWnd->SetPlaybackParams(nullptr, Files()));
    EXPECT_FALSE(m_pWnd->SetPlaybackParams(&Hall(), {}));
    EXPECT_FALSE(Form().m_pBtnPlay->isEnabled());
}

TEST_F(CSmartPicturePlayWndTest, TheStateTableFromPlayToStop)
{
    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    EXPECT_TRUE(Form().m_pBtnPlay->isEnabled());
    ExpectLooks(kIdle);

    Form().m_pBtnPlay->click();
    ASSERT_TRUE(m_pWnd->GetController()->IsPlayback());
    ExpectLooks(kPlaying);
    ASSERT_TRUE(m_pWnd->GetController()->SetSpeedTo(-4)); // the files must not end while the cases run
    m_pWnd->OnTimeOut();
    const QString text = Form().m_pLabelState->text();
    EXPECT_TRUE(text.endsWith("/" + EndText())) << text.toStdString() << ": the end of the first file";
    EXPECT_TRUE(text.startsWith(QDateTime::fromSecsSinceEpoch(m_tBegin).toString("yyyy-MM-dd hh:")));

    Form().m_pBtnPause->click();
    ExpectLooks({false, true, true, false, true, false, true, true, false, true});
    EXPECT_TRUE(m_pWnd->GetController()->IsPause());
    Form().m_pBtnNormal->click();
    EXPECT_FALSE(m_pWnd->GetController()->IsPause());
    ExpectLooks(kPlaying);

    Journal::Clear();
    m_pWnd->OnSpeedFast(2);
    EXPECT_EQ(Calls("SetSpeedTo").size(), 2u) << "two steps, two calls";
    m_pWnd->OnSpeedSlow(0);
    EXPECT_EQ(Calls("SetSpeedTo").size(), 2u);

    Form().m_pBtnFrame->click();
    ExpectLooks({false, true, true, false, true, true, true, true, false, true});

    Form().m_pBtnStop->click();
    EXPECT_FALSE(m_pWnd->GetController()->IsPlayback());
    ExpectLooks(kIdle);
    EXPECT_EQ(Form().m_pLabelState->text(), kZero);
}

// On the light grey bar a button that takes a click must read as such: its sign stands out, and a disabled
// one's is faint. Signs drawn for a dark bar turn this round, and a result's Play looks greyed.
TEST_F(CSmartPicturePlayWndTest, AButtonThatTakesAClickStandsOutOnTheBarAndADisabledOneIsFaint)
{
    ASSERT_TRUE(QFile::exists(":/Tessel/Player/Images/Public/Component/Player/Play.png"));
    QWidget& bar = *Form().pBottomFrame;
    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    QApplication::processEvents();
    const int play = SignContrast(bar, *Form().m_pBtnPlay);
    const int stopped = SignContrast(bar, *Form().m_pBtnStop);
    EXPECT_GE(play, 100) << "an enabled Play reads as one";
    EXPECT_LT(stopped, 80) << "a disabled Stop reads greyed";

    Form().m_pBtnPlay->click();
    ASSERT_TRUE(m_pWnd->GetController()->IsPlayback());
    QApplication::processEvents();
    EXPECT_GE(SignContrast(bar, *Form().m_pBtnStop), 100);
    EXPECT_GE(SignContrast(bar, *Form().m_pBtnPause), 100);
    Form().m_pBtnStop->click();
    EXPECT_FALSE(m_pWnd->GetController()->IsPlayback());
}

TEST_F(CSmartPicturePlayWndTest, TheTimerSeesTheEndAndStopWhileIdleDoesNothing)
{
    Form().m_pLabelState->setText("kept");
    m_pWnd->OnStopPlay();
    EXPECT_EQ(Form().m_pLabelState->text(), "kept") << "nothing plays: nothing changes";

    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    m_pWnd->StartPlay();
    ASSERT_TRUE(m_pWnd->GetController()->IsPlayback());
    // The recording ends without the window's stop.
    m_pWnd->GetController()->StopPlayback();
    m_pWnd->OnTimeOut();
    ExpectLooks(kIdle);
    EXPECT_EQ(Form().m_pLabelState->text(), kZero);
}

TEST_F(CSmartPicturePlayWndTest, TheSoundButtonOpensAndClosesTheSound)
{
    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    m_pWnd->StartPlay();
    ASSERT_TRUE(m_pWnd->GetController()->SetSpeedTo(-4));
    OxelGUIToolkit::CVolumeButton* volume = Form().m_pBtnVolumnCtrl;
    emit volume->SignalSoundOpened(true);
    EXPECT_TRUE(m_pWnd->GetController()->IsOpenSound());
    EXPECT_TRUE(volume->IsSoundOpened());
    EXPECT_EQ(volume->toolTip(), "Close Sound");
    emit volume->SignalSoundOpened(false);
    EXPECT_FALSE(m_pWnd->GetController()->IsOpenSound());
    EXPECT_FALSE(volume->IsSoundOpened());
    EXPECT_EQ(volume->toolTip(), "Open Sound");

    RekmoSim::RefusePlaybackCall("OpenSound", DaxoSim::kErrorParameter);
    emit volume->SignalSoundOpened(true);
    RekmoSim::RefusePlaybackCall("OpenSound", 0);
    EXPECT_FALSE(volume->IsSoundOpened()) << "a failed open leaves the button closed";
    EXPECT_EQ(volume->toolTip(), "Open Sound");
    m_pWnd->OnStopPlay();
}

// The sound button shows a sign on the bar, and the sign tells whether the sound is on: a button without one
// read as an empty box.
TEST_F(CSmartPicturePlayWndTest, TheSoundButtonShowsWhetherTheSoundIsOn)
{
    ASSERT_TRUE(QFile::exists(":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png"));
    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    m_pWnd->StartPlay();
    ASSERT_TRUE(m_pWnd->GetController()->SetSpeedTo(-4));
    const CScopeGuard stop([this] { m_pWnd->OnStopPlay(); });
    QApplication::processEvents();
    OxelGUIToolkit::CVolumeButton* volume = Form().m_pBtnVolumnCtrl;
    ASSERT_FALSE(volume->icon().isNull());
    EXPECT_GE(SignContrast(*Form().pBottomFrame, *volume), 100) << "a sound button reads as one";
    const QImage closed = volume->icon().pixmap(16, 16).toImage();
    emit volume->SignalSoundOpened(true);
    ASSERT_TRUE(volume->IsSoundOpened());
    EXPECT_NE(volume->icon().pixmap(16, 16).toImage(), closed) << "the open sound looks otherwise";
}

// The host resets the window whenever the shown result changes: the playback stops, its sound closes and Play
// waits for the next result's files.
TEST_F(CSmartPicturePlayWndTest, AResetStopsThePlaybackClosesTheSoundAndDisablesPlay)
{
    ASSERT_TRUE(m_pWnd->SetPlaybackParams(&Hall(), Files()));
    m_pWnd->StartPlay();
    ASSERT_TRUE(m_pWnd->GetController()->SetSpeedTo(-4));
    OxelGUIToolkit::CVolumeButton* volume = Form().m_pBtnVolumnCtrl;
    emit volume->SignalSoundOpened(true);
    ASSERT_TRUE(volume->IsSoundOpened());
    m_pWnd->InitControls();
    EXPECT_FALSE(m_pWnd->GetController()->IsPlayback());
    EXPECT_FALSE(Form().m_pBtnPlay->isEnabled());
    ExpectLooks(kIdle);
    EXPECT_FALSE(volume->IsSoundOpened());
    EXPECT_EQ(volume->toolTip(), "Open Sound");
    EXPECT_EQ(Form().m_pLabelState->text(), kZero);
    EXPECT_FALSE(m_pWnd->SetPlaybackParams(&Hall(), {})) << "no files: Play stays disabled";
    EXPECT_FALSE(Form().m_pBtnPlay->isEnabled());
}

TEST_F(CSmartPicturePlayWndTest, TheMaximiseButtonFollowsTheWindow)
{
    QPushButton* button = m_pWnd->GetMaxButton();
    EXPECT_TRUE(button->isVisible());
    m_pWnd->resize(360, 300);
    QApplication::processEvents();
    EXPECT_EQ(button->geometry(), QRect(500 - 24, 30, 24, 24));
    m_host.resize(640, 420);
    m_pWnd->resize(370, 300);
    QApplication::processEvents();
    EXPECT_EQ(button->geometry().left(), 640 - 24) << "kept at the host's right edge";
    m_pWnd->hide();
    EXPECT_FALSE(button->isVisible());
    m_pWnd->show();
    EXPECT_TRUE(button->isVisible());
    int clicks = 0;
    QObject::connect(m_pWnd, &CSmartPicturePlayWnd::SignalMaxBtnClicked, [&] { ++clicks; });
    button->click();
    EXPECT_EQ(clicks, 1);
    int doubles = 0;
    QObject::connect(m_pWnd, &CSmartPicturePlayWnd::SignalDoubleClicked, [&] { ++doubles; });
    emit Form().m_pFramePlayWnd->SignalDoubleClicked();
    EXPECT_EQ(doubles, 1);
}
} // namespace
} // namespace tessel::test
