#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/FullScreenWidget.h>

#include <QtWidgets/QApplication>

void CPublicClientController::SetCurrentFrame(const QString& frameID, const QString& pluginID)
{
    Journal::Record("SetCurrentFrame", frameID.toStdString(), pluginID.toStdString());
}

void CPublicClientController::ShowACSClientSystemWindow(int show)
{
    Journal::Record("ShowACSClientSystemWindow", show);
}

void CPublicClientController::MoveACSClientSystemWindow(const QRect& rect)
{
    Journal::Record("MoveACSClientSystemWindow", rect.x(), rect.y(), rect.width(), rect.height());
}

void CPublicClientController::MWExitFullScreen()
{
    Journal::Record("MWExitFullScreen");
    for (QWidget* pWidget : QApplication::allWidgets())
    {
        auto* pView = qobject_cast<OxelGUIToolkit::CFullScreenWidget*>(pWidget);
        if (pView != nullptr && pView->objectName() == QLatin1String("_tarvik_MainView_Lock") && pView->IsFullScreen())
        {
            pView->ExitFullScreen();
        }
    }
}
