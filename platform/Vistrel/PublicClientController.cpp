#include <Vistrel/PublicClientController.h>

CPublicClientController::CPublicClientController(QObject* parent) : QObject(parent) {}

QString CPublicClientController::GetQueltTrans() const
{
    return QStringLiteral("Quelt");
}
