#include <OxelGUIToolkit/WidgetLayoutMgr.h>

#include <OxelGUIToolkit/LayoutElementConfig.h>

#include <QtCore/QEvent>
#include <QtCore/QFile>

#include <climits>

namespace OxelGUIToolkit
{
CWidgetLayoutMgr::CWidgetLayoutMgr(QObject* parent) : QObject(parent) {}

CWidgetLayoutMgr::~CWidgetLayoutMgr()
{
    if (m_pContainer != nullptr)
    {
        m_pContainer->removeEventFilter(this);
    }
}

bool CWidgetLayoutMgr::Init(const QStringList& files, QWidget* container, const QList<QWidget*>& windows,
                            struSplitTypeData::SplitType type)
{
    if (m_pContainer != nullptr)
    {
        m_pContainer->removeEventFilter(this);
    }
    m_pContainer = container;
    m_windows.clear();
    for (QWidget* pWindow : windows)
    {
        m_windows.append(pWindow);
    }
    m_pMaximized = nullptr;
    m_builtInLayouts.clear();
    if (!files.isEmpty() && QFile::exists(files.at(0)))
    {
        ReadBuiltInLayouts(files.at(0), m_builtInLayouts);
    }
    if (files.size() > 1)
    {
        ReLoadCustomLayout(files.at(1));
    }
    if (m_pContainer == nullptr)
    {
        return false;
    }
    m_pContainer->installEventFilter(this);
    return ReDisplay(type);
}

struSplitTypeData::Layout CWidgetLayoutMgr::GetLayout(struSplitTypeData::SplitType type) const
{
    if (IsCustomSplitType(type))
    {
        return m_customLayouts.value(type);
    }
    return m_builtInLayouts.contains(type) ? m_builtInLayouts.value(type) : GetBuiltInLayout(type);
}

bool CWidgetLayoutMgr::ReDisplay(struSplitTypeData::SplitType type)
{
    if (GetLayout(type).cells.isEmpty())
    {
        return false;
    }
    m_eSplitType = type;
    m_shownLayout = GetLayout(type);
    m_pMaximized = nullptr;
    Arrange();
    return true;
}

bool CWidgetLayoutMgr::ReDisplay(const CLayoutElementConfig& config)
{
    const struSplitTypeData::Layout layout = config.GetLayout();
    if (!IsLayoutValid(layout))
    {
        return false;
    }
    m_customLayouts.insert(struSplitTypeData::SPLIT_CUSTOM_SAVE, layout);
    return ReDisplay(struSplitTypeData::SPLIT_CUSTOM_SAVE);
}

struSplitTypeData::SplitType CWidgetLayoutMgr::GetSplitType() const
{
    return m_eSplitType;
}

int CWidgetLayoutMgr::GetWndCountByType(struSplitTypeData::SplitType type) const
{
    return GetLayout(type).cells.size();
}

bool CWidgetLayoutMgr::Maximized() const
{
    return m_pMaximized != nullptr;
}

QWidget* CWidgetLayoutMgr::GetMaximizedWidget() const
{
    return m_pMaximized;
}

bool CWidgetLayoutMgr::ShowMaximized(QWidget* window)
{
    const int iCount = std::min(int(m_shownLayout.cells.size()), int(m_windows.size()));
    for (int i = 0; i < iCount; ++i)
    {
        if (window != nullptr && m_windows.at(i) == window)
        {
            m_pMaximized = window;
            Arrange();
            return true;
        }
    }
    return false;
}

void CWidgetLayoutMgr::ShowNormal()
{
    if (m_pMaximized != nullptr)
    {
        m_pMaximized = nullptr;
        Arrange();
    }
}

void CWidgetLayoutMgr::Arrange()
{
    if (m_pContainer == nullptr)
    {
        return;
    }
    const struSplitTypeData::Layout& layout = m_shownLayout;
    const QRect area = m_pContainer->contentsRect();
    for (int i = 0; i < m_windows.size(); ++i)
    {
        QWidget* pWindow = m_windows.at(i);
        if (pWindow == nullptr)
        {
            continue;
        }
        if (pWindow->parentWidget() != m_pContainer)
        {
            pWindow->setParent(m_pContainer);
        }
        const bool bInLayout = i < layout.cells.size();
        if (m_pMaximized != nullptr)
        {
            pWindow->setVisible(pWindow == m_pMaximized);
            if (pWindow == m_pMaximized)
            {
                pWindow->setGeometry(area);
                pWindow->raise();
            }
            continue;
        }
        if (!bInLayout)
        {
            pWindow->hide();
            continue;
        }
        // Cell edges are rounded from the grid lines, so neighbouring windows meet without gaps.
        const struSplitTypeData::Cell& cell = layout.cells.at(i);
        const int iLeft = area.left() + area.width() * cell.iColumn / layout.iColumns;
        const int iRight = area.left() + area.width() * (cell.iColumn + cell.iColumnSpan) / layout.iColumns;
        const int iTop = area.top() + area.height() * cell.iRow / layout.iRows;
        const int iBottom = area.top() + area.height() * (cell.iRow + cell.iRowSpan) / layout.iRows;
        pWindow->setGeometry(QRect(iLeft, iTop, iRight - iLeft, iBottom - iTop));
        pWindow->show();
    }
}

struSplitTypeData::SplitType
CWidgetLayoutMgr::GetSuitableLayoutType(int wanted, int available,
                                        const QVector<struSplitTypeData::SplitType>& list) const
{
    struSplitTypeData::SplitType best = struSplitTypeData::SPLIT_NONE;
    int iBestCount = INT_MAX;
    struSplitTypeData::SplitType largest = struSplitTypeData::SPLIT_NONE;
    int iLargestCount = 0;
    for (struSplitTypeData::SplitType type : list)
    {
        const int iCount = GetWndCountByType(type);
        if (iCount == 0 || iCount > available)
        {
            continue;
        }
        if (iCount >= wanted && iCount < iBestCount)
        {
            best = type;
            iBestCount = iCount;
        }
        if (iCount > iLargestCount)
        {
            largest = type;
            iLargestCount = iCount;
        }
    }
    if (best != struSplitTypeData::SPLIT_NONE)
    {
        return best;
    }
    return largest != struSplitTypeData::SPLIT_NONE ? largest : struSplitTypeData::SPLIT_1;
}

void CWidgetLayoutMgr::GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& types) const
{
    types.clear();
    for (int type : m_customLayouts.keys())
    {
        if (IsConfigurableCustomSplitType(type))
        {
            types.append(static_cast<struSplitTypeData::SplitType>(type));
        }
    }
}

bool CWidgetLayoutMgr::ReLoadCustomLayout(const QString& path)
{
    m_strCustomFile = path;
    QMap<int, struSplitTypeData::Layout> layouts;
    const bool bRead = ReadCustomLayouts(path, layouts);
    m_customLayouts = layouts;
    // The division on show keeps its grid until it is shown again: its owner decides whether the changed one
    // fits its windows.
    return bRead;
}

bool CWidgetLayoutMgr::CustomLayoutConfigSaveAs(int from, int to, const QString& path)
{
    const struSplitTypeData::Layout layout = GetLayout(static_cast<struSplitTypeData::SplitType>(from));
    if (!IsCustomSplitType(to) || !IsLayoutValid(layout))
    {
        return false;
    }
    // Read anew: the editor may have changed the operator's divisions since this manager last read them.
    QMap<int, struSplitTypeData::Layout> layouts;
    if (QFile::exists(path) && !ReadCustomLayouts(path, layouts))
    {
        return false;
    }
    layouts.insert(to, layout);
    if (!WriteCustomLayouts(path, layouts))
    {
        return false;
    }
    if (path == m_strCustomFile)
    {
        m_customLayouts = layouts;
    }
    else
    {
        m_customLayouts.insert(to, layout);
    }
    return true;
}

bool CWidgetLayoutMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pContainer && event->type() == QEvent::Resize)
    {
        Arrange();
    }
    return QObject::eventFilter(watched, event);
}
} // namespace OxelGUIToolkit
