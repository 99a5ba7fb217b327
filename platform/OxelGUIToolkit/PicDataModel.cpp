#include <OxelGUIToolkit/PicDataModel.h>

namespace OxelGUIToolkit
{
void CPicDataModel::SetModel(const CPicDataModel& model)
{
    m_items = model.m_items;
}

CMultiPairData CPicDataModel::GetItem(unsigned int key) const
{
    return m_items.value(key);
}

void CPicDataModel::AddItem(unsigned int key, const CMultiPairData& item)
{
    m_items.insert(key, item);
}

void CPicDataModel::RemoveItem(unsigned int key)
{
    m_items.remove(key);
}

void CPicDataModel::Clear()
{
    m_items.clear();
}

bool CPicDataModel::HasItem(unsigned int key) const
{
    return m_items.contains(key);
}

int CPicDataModel::GetItemNum() const
{
    return m_items.size();
}

QList<unsigned int> CPicDataModel::GetKeys() const
{
    return m_items.keys();
}
} // namespace OxelGUIToolkit
