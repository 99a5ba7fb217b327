// A layout plug-in offering "TestLayout" that supplies only the title interface.

#include "ui/OxelApplication/Layout/IClientTitleAPI.h"
#include "ui/OxelApplication/Layout/ILayoutPlugin.h"

#include <QtCore/QObject>

namespace
{
class CTestTitleAPI : public Tessel::IClientTitleAPI
{
public:
    void SetMenus(const QMap<int, QMenu*>&) override {}
    void ShowMenus(const QList<int>&) override {}
    void LayoutMainTitle(QWidget*, const QMap<int, QWidget*>&) override {}
    void LayoutAuxiliaryTitle(QWidget*, const QMap<int, QWidget*>&) override {}
};
} // namespace

class CTestLayoutPlugin : public QObject, public Tessel::ILayoutPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ILayoutPlugin_iid)
    Q_INTERFACES(Tessel::ILayoutPlugin)
public:
    QStringList keys() const override { return {QStringLiteral("TestLayout")}; }
    Tessel::IClientMainWindowAPI* GetClientMainWindowAPI() override { return nullptr; }
    Tessel::IClientTitleAPI* GetClientTitleAPI() override { return &m_title; }
    Tessel::IClientTabSceneAPI* GetClientTabSceneAPI() override { return nullptr; }
    Tessel::IClientControlPanelAPI* GetClientControlPanelAPI() override { return nullptr; }

private:
    CTestTitleAPI m_title;
};

#include "TestLayoutPlugin.moc"
