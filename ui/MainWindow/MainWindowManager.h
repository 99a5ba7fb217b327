#pragma once
// The frame opener: knows the main window, the parent of dialogs throughout the user interface, and opens a
// module as a dialog or as a tab of a drag frame. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance(); GUI thread only.

#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace Tessel
{
class CMainWindowManager
{
public:
    virtual ~CMainWindowManager();
    CMainWindowManager(const CMainWindowManager&) = delete;
    CMainWindowManager& operator=(const CMainWindowManager&) = delete;

    // Not owned; the main window's constructor sets it.
    void SetMainWindow(QWidget* window);
    // Null before the main window exists and again once it is destroyed.
    QWidget* GetMainWidow() const;

    // With right 202: a dialog module is shown; a tab module is made current in the frame holding it, or
    // inserted in the main frame, before the call returns.
    void ShowFrame(const QString& frameID, const QString& pluginID);
    // The module as the first tab of a new auxiliary frame window.
    void ShowAuxiliaryFrame(const QString& frameID, const QString& pluginID, bool centre);
    // A plug-in's additional view (the entry for an empty frame ID) in a new auxiliary frame window.
    void ShowAuxiliaryAdditionalFrame(const QString& pluginID, bool centre);

private:
    friend class OxelGUIToolkit::CUiSingleton<CMainWindowManager>;
    CMainWindowManager();

    QPointer<QWidget> m_pMainWindow;
};
} // namespace Tessel
