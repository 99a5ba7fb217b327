#pragma once
// A layout plug-in in "plugins/layouts/": keys() are the layout names it offers; a null interface leaves
// that one to the built-in default. Implemented only by plug-ins.

#include <QtCore/QObject>
#include <QtCore/qfactoryinterface.h>

namespace Tessel
{
class IClientMainWindowAPI;
class IClientTitleAPI;
class IClientTabSceneAPI;
class IClientControlPanelAPI;

struct ILayoutPlugin : public QFactoryInterface
{
    virtual IClientMainWindowAPI* GetClientMainWindowAPI() = 0;
    virtual IClientTitleAPI* GetClientTitleAPI() = 0;
    virtual IClientTabSceneAPI* GetClientTabSceneAPI() = 0;
    virtual IClientControlPanelAPI* GetClientControlPanelAPI() = 0;
};
} // namespace Tessel

#define ILayoutPlugin_iid "com.Tessel.ILayoutPlugin/1.0"
Q_DECLARE_INTERFACE(Tessel::ILayoutPlugin, ILayoutPlugin_iid)
