#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>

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
