#pragma once
// Follows the device auto-upgrade switch and the upgrade server port of the system configuration: when
// either changes and the switch is on, checks the port (asking the operator on a conflict) and writes it
// into "ServerConfg.xml". It never runs the upgrade server itself. Lives on the GUI thread.

#include "logical/System/SystemConfigObserver.h"
#include "ui/OxelApplication/InitAppControlSplashObjct.h"

#include <QtCore/QObject>

namespace Tessel
{
class CInitUpgradeServerObject : public QObject, public tessel::ISystemConfigObserver, public CInitAppControlSplashObjct
{
    Q_OBJECT

public:
    explicit CInitUpgradeServerObject(QObject* parent = nullptr);
    // Unregisters and waits until no notification runs.
    ~CInitUpgradeServerObject() override;

    void RegisterObserverToISystemConfig();
    // Notification thread: a change of kind 4 goes on to the GUI thread.
    void UpdateSystemConfigState(const tessel::ISystemConfigObserver::Param& param) override;

    // True at once with auto-upgrade off. False when started already, without system configuration, or when
    // the operator refused another port for a taken one (the port setting and the file stay as they were).
    bool Start();
    void Stop();
    bool StartUpgradeServerImpl();
    void StopUpgradeServerImpl();

    bool IsStarted() const { return m_bStarted; }

signals:
    void SignalUpgradeServerConfigChanged();

public slots:
    void OnUpgradeServerConfigChanged();

private:
    bool m_bStarted = false;
};
} // namespace Tessel
