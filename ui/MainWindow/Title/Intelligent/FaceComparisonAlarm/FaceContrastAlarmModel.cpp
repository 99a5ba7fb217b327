#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/ClientAlarmEventPool.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>

namespace Tessel
{
namespace
{
constexpr int kFaceContrastAlarm = 100103;
constexpr int kStrangerAlarm = 100506;
} // namespace

CFaceContrastAlarmModel::CFaceContrastAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Tessel::FaceContrastAlarmInfo>("Tessel::FaceContrastAlarmInfo");
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        connect(facade, &CPublicClientController::SignalClientAlarmEvent, this,
                &CFaceContrastAlarmModel::OnClientAlarmEvent);
    }
}

CFaceContrastAlarmModel::~CFaceContrastAlarmModel() = default;

void CFaceContrastAlarmModel::OnClientAlarmEvent(QObject* event)
{
    const auto* pool = dynamic_cast<const Vistrel::CClientAlarmEventPool*>(event);
    if (pool == nullptr || !pool->IsAlarmPulse())
    {
        return;
    }
    const int type = pool->GetAlarmType();
    if (type != kFaceContrastAlarm && type != kStrangerAlarm)
    {
        return;
    }
    // The event already gives its names as text.
    const QString cameraText = pool->GetObjectName() + QStringLiteral("_") + pool->GetDeviceName();
    const QString time = QDateTime::fromTime_t(static_cast<uint>(pool->GetAlarmPulseTime()))
                             .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_stAlarmInfo.uiCameraID = pool->GetCameraID();
    m_stAlarmInfo.strTime = time;
    m_stAlarmInfo.stIntelInfo = pool->GetIntelAlarmData();
    m_stAlarmInfo.vecPicBufferInfo = pool->GetAlarmPicBufferInfo();
    m_stAlarmInfo.strCameraText = cameraText;
    m_stAlarmInfo.iAlarmType = type;
    Q_EMIT SignalNewAlarmToTable(m_stAlarmInfo);
}
} // namespace Tessel
