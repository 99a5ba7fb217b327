/*
 * Holds a copy of the four region polygons and tests points against the picture area.
 * RegisterDrawMethod has to come first, because the range test fails until the helper exists.
 * SetID chooses the slot that the single-polygon SetPoint writes.
 */
#include "playwindow/ui/EventArea/EnterRegionHandler.h"

#include "playwindow/ui/EventArea/DrawRuleByGDI.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

#include <new>

namespace
{
constexpr int kRuleSlots = 4;
}

CEnterRegionHandler::CEnterRegionHandler(QWidget* parent) : QObject(parent), m_vecPolygon(kRuleSlots) {}

CEnterRegionHandler::~CEnterRegionHandler()
{
    // The helper is no QObject, so the parent does not delete it.
    delete m_pDrawRule;
}

bool CEnterRegionHandler::RegisterDrawMethod(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
    // Later calls only change the size; the helper is made once.
    if (m_pDrawRule == nullptr)
    {
        m_pDrawRule = new (std::nothrow) DrawRuleByGDI;
    }
    return m_pDrawRule != nullptr;
}

void CEnterRegionHandler::SetID(int id)
{
    if (id != -1)
    {
        m_iCurID = id;
    }
}

void CEnterRegionHandler::SetPoint(QVector<tagOXEL_POLYGON_EX>& polygons)
{
    // Only the rule slots there are; a longer list must not write past them.
    for (int i = 0; i < polygons.size() && i < m_vecPolygon.size(); ++i)
    {
        m_vecPolygon[i] = polygons[i];
    }
}

void CEnterRegionHandler::SetPoint(tagOXEL_POLYGON_EX& polygon)
{
    // An id outside the slots is stored by SetID but drops the polygon here.
    if (m_iCurID >= 0 && m_iCurID < m_vecPolygon.size())
    {
        m_vecPolygon[m_iCurID] = polygon;
    }
}

bool CEnterRegionHandler::CheckCurPointRange(QPoint& point)
{
    return m_pDrawRule != nullptr && m_pDrawRule->CheckCurPointRange(point, m_iWidth, m_iHeight);
}

void CEnterRegionHandler::SetDrawAction(bool action)
{
    m_bDrawAction = action;
}

void CEnterRegionHandler::Draw(void*&)
{
    // The rules reach the picture as the editor's shape list.
}
