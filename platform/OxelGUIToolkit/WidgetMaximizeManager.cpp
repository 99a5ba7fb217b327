#include <OxelGUIToolkit/WidgetMaximizeManager.h>

namespace OxelGUIToolkit
{
bool CWidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    if (mode != WidgetMaximizeNormal && mode != WidgetMaximizeFullScreen)
    {
        return false;
    }
    m_iMode = mode;
    return true;
}

WidgetMaximizeMode CWidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return static_cast<WidgetMaximizeMode>(m_iMode.load());
}
} // namespace OxelGUIToolkit
