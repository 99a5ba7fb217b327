#include "logical/System/AlarmWindowConfig.h"

#include "logical/System/DatabaseSession/AlarmWindowSession.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"

namespace tessel
{
CAlarmWindowConfig::CAlarmWindowConfig()
{
    AlarmWindowSession::Query(m_window);
}

const AlarmWindowStruct& CAlarmWindowConfig::GetAlarmWindowConfig() const
{
    return m_window;
}

bool CAlarmWindowConfig::SetAlarmWindowConfig(const AlarmWindowStruct& window)
{
    m_window = window;
    return WriteInTransaction<AlarmWindowSession>([this] { return AlarmWindowSession::ClearAndInsert(m_window); });
}
} // namespace tessel
