#pragma once
// The frame opener: knows the main window, the parent of dialogs throughout the user interface, and opens
// modules as dialogs or as tabs of the drag frames. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance(). GUI thread only.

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

    // Needs right 202. A dialog module shows its dialog; any other module's tab becomes current in the frame
    // that holds it, or is inserted in the main frame, before the call returns.
    void ShowFrame(const QString& frameID, const QString& pluginID);
    // The module as the first tab of a new auxiliary frame window, centred or at the cursor.
    void ShowAuxiliaryFrame(const QString& frameID, const QString& pluginID, bool centre);
    // A plug-in's additional view (its entry with an empty frame ID) in a new auxiliary frame window.
    void ShowAuxiliaryAdditionalFrame(const QString& pluginID, bool centre);

private:
    friend class OxelGUIToolkit::CUiSingleton<CMainWindowManager>;
    CMainWindowManager();

    QPointer<QWidget> m_pMainWindow;
};
} // namespace Tessel
