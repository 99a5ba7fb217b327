#pragma once
// Hands the main window's parts the four layout interfaces: those of the layout plug-in in
// "plugins/layouts/" that offers the layout of client configuration key 8, else the built-in defaults.

class QWidget;

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class IClientMainWindowAPI;
class IClientTitleAPI;
class IClientTabSceneAPI;
class IClientControlPanelAPI;

class CLayoutManager
{
public:
    virtual ~CLayoutManager();
    CLayoutManager(const CLayoutManager&) = delete;
    CLayoutManager& operator=(const CLayoutManager&) = delete;

    // Never null.
    virtual IClientMainWindowAPI* GetClientMainWindowAPI() const;
    virtual IClientTitleAPI* GetClientTitleAPI() const;
    virtual IClientTabSceneAPI* GetClientTabSceneAPI() const;
    virtual IClientControlPanelAPI* GetClientControlPanelAPI() const;

    void Init();
    void UnInit();
    // The default title's menu bar; null when a plug-in supplies the title.
    QWidget* GetMenuBar() const;

private:
    friend class OxelGUIToolkit::CUiSingleton<CLayoutManager>;
    CLayoutManager();

    bool m_bInitialised = false;
    IClientMainWindowAPI* m_pMainWindowAPI = nullptr;
    IClientTitleAPI* m_pTitleAPI = nullptr;
    IClientTabSceneAPI* m_pTabSceneAPI = nullptr;
    IClientControlPanelAPI* m_pControlPanelAPI = nullptr;
};
} // namespace Tessel
