#include "logical/ProcessComm/CommunicationManager.h"

namespace Tessel
{
CCommunicationManager::CCommunicationManager(QObject* parent) : QObject(parent)
{
    // The auxiliary alarm-input event travels on no signal and is not registered.
    qRegisterMetaType<CUserChangeInfoEvent>("Tessel::CUserChangeInfoEvent");
    qRegisterMetaType<CChanRecTypeChangeInfoEvent>("Tessel::CChanRecTypeChangeInfoEvent");
    qRegisterMetaType<CChanChangeInfoEvent>("Tessel::CChanChangeInfoEvent");
    qRegisterMetaType<CAlarmInChangeInfoEvent>("Tessel::CAlarmInChangeInfoEvent");
    qRegisterMetaType<CAlarmOutChangeInfoEvent>("Tessel::CAlarmOutChangeInfoEvent");
    qRegisterMetaType<CLinkPortInfoEvent>("Tessel::CLinkPortInfoEvent");
    qRegisterMetaType<CSetIPCParaSuccInfoEvent>("Tessel::CSetIPCParaSuccInfoEvent");
    qRegisterMetaType<CChanStatusChangeInfoEvent>("Tessel::CChanStatusChangeInfoEvent");
    qRegisterMetaType<CSetEmailInfoEvent>("Tessel::CSetEmailInfoEvent");
}

CCommunicationManager::~CCommunicationManager() = default;

bool CCommunicationManager::GetLinkPort(unsigned int& port) const
{
    port = m_uiLinkPort;
    return m_uiLinkPort != kNoLinkPort;
}

void CCommunicationManager::Receive(const InterProcessComm::CCommunicationInfo*) {}
} // namespace Tessel
