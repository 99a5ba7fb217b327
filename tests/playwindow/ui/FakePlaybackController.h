#pragma once
// A display controller for frame tests: it records what the frame asks of it, answers region requests as told,
// and calls the registered draw function when a test renders a frame.

#include "playwindow/controller/Playback/AbstractPlaybackController.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tessel::test
{
using DrawFun = void (*)(int, void*, void*);
using Region = std::array<float, 4>;

struct DrawFunCall
{
    DrawFun fun = nullptr;
    void* user = nullptr;
    unsigned int flags = 0;
};

class CFakePlaybackController : public OxelPlayWindow::CAbstractPlaybackController
{
public:
    explicit CFakePlaybackController(QObject* parent = nullptr) : CAbstractPlaybackController(parent) {}

    long GetPort() const override { return m_port; }
    void RegisterDrawFun(DrawFun fun, void* user, unsigned int flags) override
    {
        m_drawFunCalls.push_back({fun, user, flags});
        if (m_pLog != nullptr)
        {
            m_pLog->push_back(fun == nullptr ? "unregister" : "register");
        }
        m_fun = fun;
        m_user = user;
    }
    bool SetDisplayRegion(float left, float top, float right, float bottom) override
    {
        const Region region{left, top, right, bottom};
        m_regions.push_back(region);
        const bool accepted = !m_answer || m_answer(region);
        if (accepted)
        {
            m_shown = region;
        }
        return accepted;
    }

    // As the video library on each rendered picture.
    void Render(void* drawContext)
    {
        if (m_fun != nullptr)
        {
            m_fun(m_port, drawContext, m_user);
        }
    }

    long m_port = 7;
    std::function<bool(const Region&)> m_answer; // empty: every region is accepted
    std::vector<DrawFunCall> m_drawFunCalls;
    std::vector<Region> m_regions;
    Region m_shown{-1, -1, -1, -1};
    DrawFun m_fun = nullptr;
    void* m_user = nullptr;
    // Shared with the delegates of a test, so the order across them shows.
    std::vector<std::string>* m_pLog = nullptr;
};
} // namespace tessel::test
