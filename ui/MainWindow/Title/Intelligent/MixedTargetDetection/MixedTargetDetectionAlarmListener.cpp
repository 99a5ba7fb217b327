/*
 * Turns the client's alarm events into records for the page: the constructor subscribes to the
 * controller, and the handler drops what is not a pulse of the two accepted types, then copies the
 * rest into a record and emits it.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmListener.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
CMixedTargetDetectionAlarmListener::CMixedTargetDetectionAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Tessel::MixedTargetDetectionAlarmInfo>("Tessel::MixedTargetDetectionAlarmInfo");
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalClientAlarmEvent, this,
                &CMixedTargetDetectionAlarmListener::OnClientAlarmEvent, Qt::AutoConnection);
    }
}

void CMixedTargetDetectionAlarmListener::OnClientAlarmEvent(QObject* event)
{
    // The cast gives null for a null event as well as for one of another class, so one test covers
    // both.
    const auto* pool = qobject_cast<const Vistrel::CClientAlarmEventPool*>(event);
    if (pool == nullptr || !pool->IsAlarmPulse())
    {
        return;
    }
    const int type = pool->GetAlarmType();
    if (type != kMultiTargetTypeAlarm && type != kTargetCaptureAlarm)
    {
        return;
    }
    // Lives on the stack until the emission returns, which is what ties receivers to direct
    // connections.
    MixedTargetDetectionAlarmInfo info;
    info.nCameraID = static_cast<int>(pool->GetCameraID());
    info.strLinkCameraName = pool->GetLinkCameraName();
    info.struIntelAlarmInfo = pool->GetIntelAlarmData();
    Q_EMIT SignalNewAlarmComing(info);
}
} // namespace Tessel
