#pragma once
// A small menu that opens a device's remote configuration: "Basic" or "Advanced". Both need right 101 on the
// device; a device that is gone opens nothing.

#include <OxelGUIToolkit/Menu.h>

#include <string>

namespace OxelGUIToolkit
{
class CAction;
}

namespace Tessel
{
class CGroupRemoteConfigMenu : public OxelGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CGroupRemoteConfigMenu(QWidget* parent);

    void SetDeviceGUID(std::string deviceGUID);

public slots:
    void OnShowProxyWebConfigWnd();
    void OnShowMoreRemConfigWnd();

private:
    void ShowRemoteConfig(bool bAdvanced);

    OxelGUIToolkit::CAction* m_pBasicAction;
    OxelGUIToolkit::CAction* m_pAdvancedAction;
    std::string m_strDeviceGUID;
    QWidget* m_pParent;
};
} // namespace Tessel
