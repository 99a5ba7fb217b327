/*
 * Puts one play window over one simulated camera before each test and hands the tests short ways
 * into its inner parts. SetUp adds the camera first and then builds and shows the window; the
 * lookups all go through m_pWindow, so they work only between SetUp and TearDown.
 */
#include "tests/playwindow/StreamPlayWindowTest.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBar.h"

#include <QtWidgets/QLabel>

#include <Pendra/PreviewICamera.h>

namespace tessel::test
{
void CStreamPlayWindowTest::SetUp()
{
    CLiveViewWorldTest::SetUp();
    // The fixture's own play window stays out of the way.
    m_pPlayWindow->hide();
    CLiveViewCamera& camera = AddCamera(kCameraID, kCameraName, 1);
    camera.m_record.strChannelGUID = "gate-channel";
    camera.m_record.strPluginID = "norv-plugin";
    QList<CLiveViewMenuMgr::LiveViewActionType> actions;
    for (const int type : {3, 4, 9, 10, 11, 16, 17})
    {
        actions << static_cast<CLiveViewMenuMgr::LiveViewActionType>(type);
    }
    QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions;
    m_pWindow = std::make_unique<CStreamPlayWindow>(actions, playbackActions, &m_plugin, nullptr);
    // The two extra pixels are the frame, one on each side, so that the picture inside measures
    // kWidth by kHeight.
    m_pWindow->resize(kWidth + 2, kHeight + 2);
    m_pWindow->move(0, 0);
    m_pWindow->show();
}

void CStreamPlayWindowTest::TearDown()
{
    // The window goes first, while the world it was built in still stands.
    m_pWindow.reset();
    CLiveViewWorldTest::TearDown();
}

bool CStreamPlayWindowTest::Previewing() const
{
    const Pendra::CPreviewICamera* preview = m_pWindow->m_pLiveViewController->m_pPreview;
    // No preview object counts as not previewing, so tests may ask at any stage.
    return preview != nullptr && preview->IsPreview();
}

QAction* CStreamPlayWindowTest::Action(CLiveViewMenuMgr::LiveViewActionType type) const
{
    return m_pWindow->findChild<CLiveViewMenuMgr*>()->GetAction(type);
}

QWidget* CStreamPlayWindowTest::VideoWidget() const
{
    return m_pWindow->findChild<QLabel*>(QStringLiteral("m_pLiveViewWindow"));
}

CStreamPlayStateBar* CStreamPlayWindowTest::StateBar() const
{
    return m_pWindow->findChild<CStreamPlayStateBar*>(QStringLiteral("Windows_m_pStateBar"));
}

COnScreenPtzController* CStreamPlayWindowTest::OnScreenPtz() const
{
    return m_pWindow->findChild<COnScreenPtzController*>();
}

} // namespace tessel::test
