#pragma once
// Edition customisation values by key, reached through Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance().

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QVariant>

namespace Vistrel
{
class CCustomConfigMgr
{
public:
    CCustomConfigMgr() = default;

    // A null QVariant when the key is not set.
    QVariant GetCustomValue(int key) const;
    void SetCustomValue(int key, const QVariant& value);
    void ClearCustomValues();

private:
    mutable QMutex m_mutex;
    QMap<int, QVariant> m_values;
};
} // namespace Vistrel
