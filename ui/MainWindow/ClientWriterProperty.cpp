/*
 * Edits the tab list of one drag frame as frame ID and plug-in ID pairs, matched as a whole and
 * kept in the order CClientRestoreManager saves.
 */
#include "ui/MainWindow/ClientWriterProperty.h"

#include <algorithm>

namespace Tessel
{
CClientWriterProperty::~CClientWriterProperty()
{
    // QPointer turns null once the window is destroyed, so nothing is deleted twice; a window with
    // a parent is left to that parent, which deletes its children.
    if (m_pWnd != nullptr && m_pWnd->parent() == nullptr)
    {
        delete m_pWnd.data();
    }
}

void CClientWriterProperty::SetWnd(QWidget* window, QWidget* parentWindow)
{
    m_pWnd = window;
    m_pParentWnd = parentWindow;
}

void CClientWriterProperty::SetCurrentIndex(const QString& frameID, const QString& pluginID)
{
    const int index = m_vecPIDs.indexOf(qMakePair(frameID, pluginID));
    if (index >= 0)
    {
        m_uiCurrentIndex = static_cast<unsigned int>(index);
    }
}

void CClientWriterProperty::InsertValue(int index, const QString& frameID, const QString& pluginID)
{
    // With 3 tabs, index 7 becomes 3 and appends, -1 becomes 0 and prepends; QVector::insert
    // itself requires a position in 0 .. size.
    m_vecPIDs.insert(std::clamp(index, 0, m_vecPIDs.size()), qMakePair(frameID, pluginID));
}

void CClientWriterProperty::RemoveValue(const QString& frameID, const QString& pluginID)
{
    m_vecPIDs.removeOne(qMakePair(frameID, pluginID));
}

void CClientWriterProperty::MoveValue(int from, int to)
{
    const int size = m_vecPIDs.size();
    if (from >= 0 && from < size && to >= 0 && to < size)
    {
        m_vecPIDs.move(from, to);
    }
}

bool CClientWriterProperty::IsHasValue(const QString& frameID, const QString& pluginID) const
{
    return m_vecPIDs.contains(qMakePair(frameID, pluginID));
}
} // namespace Tessel
