#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/HumanSnapAlarmModel.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>

namespace Tessel
{
namespace
{
constexpr int kTargetCaptureAlarm = 100104;
} // namespace

CHumanSnapAlarmModel::CHumanSnapAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Tessel::ObjectSnapAlarmInfo>("Tessel::ObjectSnapAlarmInfo");
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalClientAlarmEvent, this,
                &CHumanSnapAlarmModel::OnClientAlarmEvent);
    }
}

void CHumanSnapAlarmModel::OnClientAlarmEvent(QObject* event)
{
    const auto* pool = dynamic_cast<const Vistrel::CClientAlarmEventPool*>(event);
    if (pool == nullptr || !pool->IsAlarmPulse() || pool->GetAlarmType() != kTargetCaptureAlarm)
    {
        return;
    }
    const QDateTime time = QDateTime::fromTime_t(static_cast<uint>(pool->GetAlarmPulseTime()));
    ObjectSnapAlarmInfo info;
    info.uiCameraID = pool->GetCameraID();
    info.strTime = time.toString(QStringLiteral("hh:mm:ss"));
    info.strFullTime = time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    info.vsPicBufferInfo = pool->GetAlarmPicBufferInfo();
    Q_EMIT SignalNewAlarmToTable(info);
}
} // namespace Tessel
