#pragma once
// A play window of 400 x 300 picture pixels at the screen's top left, over the simulated recorder of the
// live-view world, with camera 1 "Gate" on its channel 1.

#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"

#include "playwindow/ui/StreamPlayWindow.h"

#include <memory>

class QAction;
class QWidget;
class COnScreenPtzController;
class CStreamPlayStateBar;

namespace tessel::test
{
class CStreamPlayWindowTest : public CLiveViewWorldTest
{
protected:
    static constexpr unsigned int kCameraID = 1;
    static constexpr const char* kCameraName = "Gate";
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override;
    void TearDown() override;

    bool Previewing() const;
    QAction* Action(CLiveViewMenuMgr::LiveViewActionType type) const;
    // The window's parts, found by their object names and types.
    QWidget* VideoWidget() const;
    CStreamPlayStateBar* StateBar() const;
    COnScreenPtzController* OnScreenPtz() const;

    std::unique_ptr<CStreamPlayWindow> m_pWindow;
};
} // namespace tessel::test
