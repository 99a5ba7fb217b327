#pragma once
// A key-value record of QVariants in insertion order; a second base of events, actions and labels.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>

namespace OxelGUIToolkit
{
class CMultiPairData
{
public:
    CMultiPairData();
    virtual ~CMultiPairData();

    // A key given again replaces its value and keeps its place.
    void InsertPairData(const QVariant& key, const QVariant& value);
    // An invalid QVariant for a key that was never inserted.
    QVariant GetPairData(const QVariant& key) const;
    bool HasPairData(const QVariant& key) const;

private:
    QList<QPair<QVariant, QVariant>> m_pairs;
};
} // namespace OxelGUIToolkit
