#pragma once
// Knows the main window, the parent of dialogs throughout the user interface. Reached through
// OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance().

#include <QtCore/QPointer>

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

private:
    friend class OxelGUIToolkit::CUiSingleton<CMainWindowManager>;
    CMainWindowManager();

    QPointer<QWidget> m_pMainWindow;
};
} // namespace Tessel
