#pragma once
// A process-wide key-value store that lives in memory only: values offered again within one run of the client
// (a last-used device password) and never written to disk.

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace OxelGUIToolkit
{
class CTemporaryDataManager
{
public:
    static CTemporaryDataManager* Instance();

    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void SetValue(const QString& key, const QVariant& value);
    // Forgets every value (tests start from an empty store).
    void Clear();

private:
    CTemporaryDataManager() = default;

    mutable QMutex m_mutex;
    QMap<QString, QVariant> m_values;
};
} // namespace OxelGUIToolkit
