#pragma once
// The data of a picture list: one key-value item per picture, under the key the list gave the picture.

#include <OxelGUIToolkit/MultiPairData.h>

#include <QtCore/QList>
#include <QtCore/QMap>

namespace OxelGUIToolkit
{
class CPicDataModel
{
public:
    CPicDataModel() = default;

    // Takes the items of another model in place of its own.
    void SetModel(const CPicDataModel& model);
    // A copy of the key's item; an empty item when the key has none.
    CMultiPairData GetItem(unsigned int key) const;
    // Puts the item under the key, replacing what was there.
    void AddItem(unsigned int key, const CMultiPairData& item);
    void RemoveItem(unsigned int key);
    void Clear();
    bool HasItem(unsigned int key) const;
    int GetItemNum() const;
    QList<unsigned int> GetKeys() const;

private:
    QMap<unsigned int, CMultiPairData> m_items;
};
} // namespace OxelGUIToolkit
