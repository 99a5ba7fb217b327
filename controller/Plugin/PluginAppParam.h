#pragma once

namespace tessel
{
// What "Plugin.xml" says of an application plug-in beyond its file name.
struct PluginAppParam
{
    bool drag = false;
};
} // namespace tessel
