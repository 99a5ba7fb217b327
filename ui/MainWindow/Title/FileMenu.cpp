/*
 * Fills the File menu and opens the window behind each entry. Each of these windows is held in a
 * QPointer shared by the File menus of the process, so a second click brings back the same window
 * instead of making another.
 */
#include "ui/MainWindow/Title/FileMenu.h"

#include "ui/LocalLog/LoadLogFile.h"
#include "ui/MainWindow/AutoRun.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui/MainWindow/Title/DisplayWnd/VedioExplorer.h"
#include "ui/MainWindow/Title/MenuWindowPlacement.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QPointer>
#include <QtGui/QIcon>

namespace Tessel
{
namespace
{
// Resource prefix; the trailing slash is needed because the file name is appended directly.
const char kMenuIcons[] = ":/Tessel/Menu/Images/System/Menu/";

QIcon MenuIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kMenuIcons) + QString::fromLatin1(name));
}

// One window of each kind for the process, whichever File menu opened it; made again only when its parent
// window took it along.
template <class Window> Window* SharedWindow(QPointer<Window>& window, QWidget* parent)
{
    // The parent counts only when a window is made; a later call from another menu gets the
    // existing window with its first parent.
    if (window.isNull())
    {
        window = new Window(parent);
    }
    return window.data();
}

QPointer<CSnapShotExplorer> s_pSnapshotExplorer;
QPointer<CVedioExplorer> s_pVideoExplorer;
QPointer<LoadLogFile> s_pLogFileViewer;
} // namespace

CFileMenu::CFileMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&File"));
    connect(addAction(MenuIcon("SnapShot.png"), tr("Open Snapshot File")), &QAction::triggered, this,
            &CFileMenu::OnOpenSnapshotFile);
    connect(addAction(MenuIcon("Video.png"), tr("Open Video File")), &QAction::triggered, this,
            &CFileMenu::OnOpenVideoFile);
    connect(addAction(MenuIcon("Log.png"), tr("Open Log File")), &QAction::triggered, this, &CFileMenu::OnOpenLogFile);
}

CFileMenu::~CFileMenu() = default;

void CFileMenu::OnSetAutorun()
{
    CAutoRun autoRun;
    autoRun.ShowAutoRun(OxelGUIToolkit::GetParentWindow(this));
}

void CFileMenu::OnOpenSnapshotFile()
{
    CSnapShotExplorer* explorer = SharedWindow(s_pSnapshotExplorer, OxelGUIToolkit::GetParentWindow(this));
    explorer->raise();
    // Blocks until the browser is closed, unlike the clip browser below, which uses show() and
    // returns at once.
    explorer->exec();
}

void CFileMenu::OnOpenVideoFile()
{
    CVedioExplorer* explorer = SharedWindow(s_pVideoExplorer, OxelGUIToolkit::GetParentWindow(this));
    explorer->raise();
    explorer->show();
}

void CFileMenu::OnOpenLogFile()
{
    LoadLogFile* viewer = SharedWindow(s_pLogFileViewer, OxelGUIToolkit::GetIndependentWindow(this));
    // Centred only while hidden, so a viewer the operator has moved stays where it is.
    if (!viewer->isVisible())
    {
        CentreOverMenuOpener(*viewer, this);
    }
    viewer->raise();
    viewer->show();
}
} // namespace Tessel
