#include <Vistrel/CustomConfigMgr.h>

#include <QtCore/QMutexLocker>

namespace Vistrel
{
QVariant CCustomConfigMgr::GetCustomValue(int key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

void CCustomConfigMgr::SetCustomValue(int key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
}

void CCustomConfigMgr::ClearCustomValues()
{
    QMutexLocker lock(&m_mutex);
    m_values.clear();
}
} // namespace Vistrel
