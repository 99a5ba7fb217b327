#pragma once
// The listener of the recorder service's inter-process library, publishing its changes as Qt signals. Nothing in
// the system constructs it or feeds it: Receive makes nothing of a message, so only a plug-in that creates the
// manager and emits its signals drives its subscribers.

#include "logical/ProcessComm/AlarmInChangeInfoEvent.h"
#include "logical/ProcessComm/AlarmOutChangeInfoEvent.h"
#include "logical/ProcessComm/ChanChangeInfoEvent.h"
#include "logical/ProcessComm/ChanRecTypeChangeInfoEvent.h"
#include "logical/ProcessComm/ChanStatusChangeInfoEvent.h"
#include "logical/ProcessComm/LinkPortInfoEvent.h"
#include "logical/ProcessComm/SetEmailInfoEvent.h"
#include "logical/ProcessComm/SetIPCParaSuccInfoEvent.h"
#include "logical/ProcessComm/UserChangeInfoEvent.h"

#include <InterProcessComm/CommunicationListener.h>
#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QMetaType>
#include <QtCore/QObject>

Q_DECLARE_METATYPE(Tessel::CUserChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CChanRecTypeChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CChanChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CAlarmInChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CAlarmOutChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CLinkPortInfoEvent)
Q_DECLARE_METATYPE(Tessel::CSetIPCParaSuccInfoEvent)
Q_DECLARE_METATYPE(Tessel::CChanStatusChangeInfoEvent)
Q_DECLARE_METATYPE(Tessel::CSetEmailInfoEvent)

namespace Tessel
{
class CCommunicationManager : public QObject,
                              public OxelGUIToolkit::CObjectSingleton<CCommunicationManager>,
                              public InterProcessComm::CCommunicationListener
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoLinkPort = 0xFFFFFFFF;

    explicit CCommunicationManager(QObject* parent = nullptr);
    ~CCommunicationManager() override;

    // False, with kNoLinkPort, while the service has reported no link port.
    bool GetLinkPort(unsigned int& port) const;

    void Receive(const InterProcessComm::CCommunicationInfo* info) override;

signals:
    void SignalUserChangeInfoEvent(const Tessel::CUserChangeInfoEvent& event);
    void SignalChanRecTypeChangeInfoEvent(const Tessel::CChanRecTypeChangeInfoEvent& event);
    void SignalChanChangeInfoEvent(const Tessel::CChanChangeInfoEvent& event);
    void SignalAlarmInChangeInfoEvent(const Tessel::CAlarmInChangeInfoEvent& event);
    void SignalAlarmOutChangeInfoEvent(const Tessel::CAlarmOutChangeInfoEvent& event);
    void SignalLinkPortInfoEvent(const Tessel::CLinkPortInfoEvent& event);
    void SignalChanNotOnlineInfoEvent(const Tessel::CChanStatusChangeInfoEvent& event);
    void SignalRebootClient();
    void SignalCloseClient();
    void SignalSetIPCParaSuccInfoEvent(const Tessel::CSetIPCParaSuccInfoEvent& event);
    void SignalSetEmailInfoEvent(const Tessel::CSetEmailInfoEvent& event);

private:
    unsigned int m_uiLinkPort = kNoLinkPort;
};
} // namespace Tessel
