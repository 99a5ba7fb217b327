#include <Vistrel/PublicClientController.h>

#include <Journal/Journal.h>

CPublicClientController::CPublicClientController(QObject* parent) : QObject(parent) {}

QString CPublicClientController::GetQueltTrans() const
{
    return QStringLiteral("Quelt");
}

void CPublicClientController::SendDeviceOfflineAlarm(long userID, int alarmType)
{
    Journal::Record("SendDeviceOfflineAlarm", userID, alarmType);
}

void CPublicClientController::StopVoiceTalkByUserID(long userID, bool stopAll)
{
    Journal::Record("StopVoiceTalkByUserID", userID, stopAll ? 1 : 0);
}

void CPublicClientController::SetHasVideoIntercomPlugin(bool has)
{
    Journal::Record("SetHasVideoIntercomPlugin", has ? 1 : 0);
    m_bHasVideoIntercomPlugin = has;
}
