#include "ui/MainWindow/MainWindow.h"

#include "logical/Common/OXELString.h"
#include "ui/MainWindow/MainWindowManager.h"

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Tessel
{
namespace
{
const int kWidth = 1024;
const int kHeight = 768;
} // namespace

CMainWindow::CMainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("CMainWindow");
    setWindowTitle(COXELString().GetWindowTitle());
    resize(kWidth, kHeight);
    // Without a saved placement, the middle of the main screen rather than its corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->SetMainWindow(this);
}

CMainWindow::~CMainWindow() = default;

void CMainWindow::InitTabOnceAfterShow() {}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The application does not quit on its last window; the shut-down runs from the quit's aboutToQuit.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}
} // namespace Tessel
