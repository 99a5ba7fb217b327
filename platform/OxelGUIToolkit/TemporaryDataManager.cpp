/*
 * Keeps values by key in one shared map, with a mutex around each access so that threads may read
 * and write it at once.
 */
#include <OxelGUIToolkit/TemporaryDataManager.h>

#include <Journal/Reset.h>

#include <QtCore/QMutexLocker>

namespace OxelGUIToolkit
{
CTemporaryDataManager* CTemporaryDataManager::Instance()
{
    static CTemporaryDataManager* instance = []
    {
        auto* made = new CTemporaryDataManager();
        // The static initialiser runs once, so the handler is registered once; the object is never
        // deleted.
        Journal::AtResetState([] { CTemporaryDataManager::Instance()->Clear(); });
        return made;
    }();
    return instance;
}

QVariant CTemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key, defaultValue);
}

void CTemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
}

void CTemporaryDataManager::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_values.clear();
}
} // namespace OxelGUIToolkit
