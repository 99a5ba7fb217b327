#pragma once
// The built-in tab scene: style 2, the tab bar along the top.

#include "ui/OxelApplication/Layout/IClientTabSceneAPI.h"

namespace Tessel
{
class CDefaultClientTabSceneAPI : public IClientTabSceneAPI
{
public:
    static CDefaultClientTabSceneAPI* Instance();

    int GetTabStyle() override;
    int GetTabOrientation() override;

private:
    CDefaultClientTabSceneAPI() = default;
};
} // namespace Tessel
