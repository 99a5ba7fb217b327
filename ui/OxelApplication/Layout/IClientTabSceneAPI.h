#pragma once
// The tab style and the side of the tab bar.

namespace Tessel
{
class IClientTabSceneAPI
{
public:
    virtual ~IClientTabSceneAPI() = default;
    virtual int GetTabStyle() = 0;
    virtual int GetTabOrientation() = 0;
};
} // namespace Tessel
