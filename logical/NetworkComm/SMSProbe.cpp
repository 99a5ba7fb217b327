#include "logical/NetworkComm/SMSProbe.h"

#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"

#include <Tamber/Singleton.h>

#include <QtCore/QTimer>

#include <vector>

namespace tessel
{
CSMSProbe::CSMSProbe(QObject* parent) : QObject(parent), m_pCycleTimer(new QTimer(this))
{
    m_pCycleTimer->setInterval(kCycleIntervalMs);
    // The probe's QObject base is private, so the context is named as a QObject here.
    connect(m_pCycleTimer, &QTimer::timeout, static_cast<QObject*>(this), [this] { OnCycleTimer(); });
}

CSMSProbe::~CSMSProbe()
{
    StopCycle();
    delete m_pCycleTimer;
}

void CSMSProbe::StartCycle()
{
    OnCycleTimer();
    if (!m_pCycleTimer->isActive())
    {
        m_pCycleTimer->start();
    }
}

void CSMSProbe::StopCycle()
{
    if (m_pCycleTimer->isActive())
    {
        m_pCycleTimer->stop();
    }
}

bool CSMSProbe::IsCycling() const
{
    return m_pCycleTimer->isActive();
}

bool CSMSProbe::SMSProbe(ID)
{
    return true;
}

bool CSMSProbe::SMSAuthValidProbe(ID) const
{
    return true;
}

void CSMSProbe::OnCycleTimer()
{
    // The copies keep every server alive for the length of the cycle.
    std::vector<CSMSManager::SMSRef> servers;
    Tamber::CSingleton<CSMSManager>::Instance()->GetAllStreamMediaServers(servers);
    for (const CSMSManager::SMSRef& server : servers)
    {
        SMSAuthValidProbe(server->GetID());
        server->SetAuthEnabled(true);
    }
}
} // namespace tessel
