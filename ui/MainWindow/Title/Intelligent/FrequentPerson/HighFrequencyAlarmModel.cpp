#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HighFrequencyAlarmModel.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>

namespace Tessel
{
namespace
{
constexpr int kFrequentPersonAlarm = 100112;
} // namespace

CHighFrequencyAlarmModel::CHighFrequencyAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Tessel::HighFrequencyAlarmInfo>("Tessel::HighFrequencyAlarmInfo");
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalClientAlarmEvent, this,
                &CHighFrequencyAlarmModel::OnClientAlarmEvent);
    }
}

CHighFrequencyAlarmModel::~CHighFrequencyAlarmModel() = default;

void CHighFrequencyAlarmModel::OnClientAlarmEvent(QObject* event)
{
    const auto* pool = dynamic_cast<const Vistrel::CClientAlarmEventPool*>(event);
    if (pool == nullptr || !pool->IsAlarmPulse() || pool->GetAlarmType() != kFrequentPersonAlarm)
    {
        return;
    }
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    m_stAlarmInfo.uiCameraID = pool->GetCameraID();
    m_stAlarmInfo.stIntelInfo = pool->GetIntelAlarmData();
    m_stAlarmInfo.strTime = QDateTime::fromTime_t(static_cast<uint>(pool->GetAlarmPulseTime()))
                                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_stAlarmInfo.strCameraText = pool->GetLinkCameraName();
    m_stAlarmInfo.vecPicBufferInfo = pool->GetAlarmPicBufferInfo();
    m_stAlarmInfo.iAlarmType = kFrequentPersonAlarm;
    m_stAlarmInfo.pCamera = facade != nullptr ? facade->GetICameraByID(m_stAlarmInfo.uiCameraID) : nullptr;
    Q_EMIT SignalNewAlarmToTable(m_stAlarmInfo);
}
} // namespace Tessel
