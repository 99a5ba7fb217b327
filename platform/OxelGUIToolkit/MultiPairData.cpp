#include <OxelGUIToolkit/MultiPairData.h>

namespace OxelGUIToolkit
{
CMultiPairData::CMultiPairData() = default;

CMultiPairData::~CMultiPairData() = default;

void CMultiPairData::InsertPairData(const QVariant& key, const QVariant& value)
{
    for (QPair<QVariant, QVariant>& pair : m_pairs)
    {
        if (pair.first == key)
        {
            pair.second = value;
            return;
        }
    }
    m_pairs.append(qMakePair(key, value));
}

QVariant CMultiPairData::GetPairData(const QVariant& key) const
{
    for (const QPair<QVariant, QVariant>& pair : m_pairs)
    {
        if (pair.first == key)
        {
            return pair.second;
        }
    }
    return QVariant();
}

bool CMultiPairData::HasPairData(const QVariant& key) const
{
    for (const QPair<QVariant, QVariant>& pair : m_pairs)
    {
        if (pair.first == key)
        {
            return true;
        }
    }
    return false;
}
} // namespace OxelGUIToolkit
