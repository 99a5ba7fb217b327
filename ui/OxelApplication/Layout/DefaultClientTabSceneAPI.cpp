#include "ui/OxelApplication/Layout/DefaultClientTabSceneAPI.h"

namespace Tessel
{
CDefaultClientTabSceneAPI* CDefaultClientTabSceneAPI::Instance()
{
    static CDefaultClientTabSceneAPI instance;
    return &instance;
}

int CDefaultClientTabSceneAPI::GetTabStyle()
{
    return 2;
}

int CDefaultClientTabSceneAPI::GetTabOrientation()
{
    return 0;
}
} // namespace Tessel
