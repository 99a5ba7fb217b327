#pragma once
// Facade of the UI data controller, reached through OxelGUIToolkit::CObjectSingleton<CPublicClientController>.

#include <Vistrel/OrganizationManager.h>

#include <QtCore/QObject>
#include <QtCore/QString>

class CPublicClientController : public QObject
{
public:
    explicit CPublicClientController(QObject* parent = nullptr);

    // The display name of the cloud service.
    QString GetQueltTrans() const;

    // Safe from any thread. Journal: "SendDeviceOfflineAlarm" (login ID, alarm type),
    // "StopVoiceTalkByUserID" (login ID, 1/0).
    void SendDeviceOfflineAlarm(long userID, int alarmType);
    void StopVoiceTalkByUserID(long userID, bool stopAll);

    // Journal: "SetHasVideoIntercomPlugin" (1/0).
    void SetHasVideoIntercomPlugin(bool has);
    bool HasVideoIntercomPlugin() const { return m_bHasVideoIntercomPlugin; }

    // The organisation data; lives as long as the controller.
    COrganizationManager* GetOrganizationManager() { return &m_organizationManager; }

private:
    bool m_bHasVideoIntercomPlugin = false;
    COrganizationManager m_organizationManager;
};
