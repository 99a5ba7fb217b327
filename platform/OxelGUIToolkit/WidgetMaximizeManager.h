#pragma once
// How the toolkit's top-level windows maximise: to the work area, or to the whole screen. Reached
// through CUiSingleton<CWidgetMaximizeManager>.

#include <OxelGUIToolkit/UiSingleton.h>

#include <atomic>

namespace OxelGUIToolkit
{
enum WidgetMaximizeMode : int
{
    WidgetMaximizeNormal = 0,
    WidgetMaximizeFullScreen = 1,
};

class CWidgetMaximizeManager
{
public:
    // Values other than the two modes are refused.
    bool SetWidgetMaximizeMode(WidgetMaximizeMode mode);
    WidgetMaximizeMode GetWidgetMaximizeMode() const;

private:
    friend class CUiSingleton<CWidgetMaximizeManager>;
    CWidgetMaximizeManager() = default;

    std::atomic<int> m_iMode{WidgetMaximizeNormal};
};
} // namespace OxelGUIToolkit
