#include "playwindow/ui/EventArea/TraversePlaneHandler.h"

#include "playwindow/ui/EventArea/DrawRuleByGDI.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <new>

namespace
{
constexpr int kRuleSlots = 4;
}

CTraversePlaneHandler::CTraversePlaneHandler(QWidget* parent) : QObject(parent), m_vecLine(kRuleSlots) {}

CTraversePlaneHandler::~CTraversePlaneHandler()
{
    delete m_pDrawRule;
}

bool CTraversePlaneHandler::RegisterDrawMethod(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
    if (m_pDrawRule == nullptr)
    {
        m_pDrawRule = new (std::nothrow) DrawRuleByGDI;
    }
    return m_pDrawRule != nullptr;
}

void CTraversePlaneHandler::SetID(int id)
{
    if (id != -1)
    {
        m_iCurID = id;
    }
}

void CTraversePlaneHandler::SetPoint(QVector<tagOXEL_LINE_EX>& lines)
{
    // Only the rule slots there are; a longer list must not write past them.
    for (int i = 0; i < lines.size() && i < m_vecLine.size(); ++i)
    {
        m_vecLine[i] = lines[i];
    }
}

void CTraversePlaneHandler::SetPoint(tagOXEL_LINE_EX& line)
{
    if (m_iCurID >= 0 && m_iCurID < m_vecLine.size())
    {
        m_vecLine[m_iCurID] = line;
    }
}

bool CTraversePlaneHandler::CheckCurPointRange(QPoint& point)
{
    return m_pDrawRule != nullptr && m_pDrawRule->CheckCurPointRange(point, m_iWidth, m_iHeight);
}

bool CTraversePlaneHandler::CheckPointInLine(QPoint& point, tagOXEL_LINE_SEGMENT& segment)
{
    return m_pDrawRule != nullptr && m_pDrawRule->CheckPointInLine(point, segment, m_iWidth, m_iHeight);
}

void CTraversePlaneHandler::SetDrawModeType(int type)
{
    m_iDrawModeType = type;
}

void CTraversePlaneHandler::Draw(void*&)
{
    // The rules reach the picture as the editor's shape list.
}
