/*
 * Turns left-button mouse events on the picture into edits of the chosen area type and sends the
 * result out as shapes. Grid, cover and expert areas are edited by their handlers, whose signals
 * are passed on; polygons and lines are edited here, in four slots each, and handed on to handlers
 * that also do the range and hit tests. For those two, m_iOperateType selects the action: 0 draws,
 * 1 picks and moves, and -1 follows a finished drawing. SetAreaInfo must come before the mouse
 * events, since it sets the area they are checked against and the size they are divided by.
 */
#include "playwindow/ui/EventArea/EventAreaController.h"

#include "playwindow/ui/EventArea/CoverAreaHandler.h"
#include "playwindow/ui/EventArea/EnterRegionHandler.h"
#include "playwindow/ui/EventArea/MotionAreaExpertHandler.h"
#include "playwindow/ui/EventArea/MotionAreaHandler.h"
#include "playwindow/ui/EventArea/TraversePlaneHandler.h"

#include <QtGui/QCursor>
#include <QtGui/QPolygon>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace
{
// Both rule vectors are created with this size and FillSlots keeps it, so an id that passes IsSlot
// is a valid index into either.
constexpr int kRuleSlots = 4;
constexpr int kPolygonPoints = 4;
// A line is never flatter than this share of the picture height.
constexpr double kMinimumSlope = 0.007;
constexpr std::int32_t kEditedColour = 0x00FF00;
constexpr std::int32_t kOtherColour = 0xFF0000;
constexpr std::int32_t kShapeMode = 2;
constexpr std::int32_t kKindPolygon = 2;
constexpr std::int32_t kKindMarker = 7;

bool IsSlot(int id)
{
    return id >= 0 && id < kRuleSlots;
}

int PointCount(const tagOXEL_POLYGON_EX& polygon)
{
    // The count can come from a caller's polygon; capping it keeps the loops within the four
    // vertices, so a count of 7 is read as 4.
    return static_cast<int>(std::min<std::uint32_t>(polygon.dwPointNum, kPolygonPoints));
}

bool IsLineSet(const tagOXEL_LINE_EX& line)
{
    // All four coordinates must differ from zero. ClearLine uses this to unset a line, which is
    // then neither drawn nor picked.
    return line.struStart.fX != 0.0f && line.struStart.fY != 0.0f && line.struEnd.fX != 0.0f && line.struEnd.fY != 0.0f;
}

void ClearLine(tagOXEL_LINE_EX& line)
{
    // Only the ends are cleared; the crossing direction stays with the slot.
    line.struStart = tagOXEL_POINT{};
    line.struEnd = tagOXEL_POINT{};
}

void ClearPolygon(tagOXEL_POLYGON_EX& polygon)
{
    polygon.dwPointNum = 0;
    // The vertices must go along with the count: PolygonPixels reads all four whatever the count
    // says, so old ones could still be hit by a press.
    std::fill(std::begin(polygon.struPos), std::end(polygon.struPos), tagOXEL_POINT{});
}

// Line kinds by crossing direction: both ways, A to B, B to A.
std::int32_t LineKind(std::int32_t direction)
{
    switch (direction)
    {
    case 0:
        return 6;
    case 1:
        return 4;
    case 2:
        return 5;
    default:
        return 0;
    }
}

Medrion::SharpPoint SharpPointOf(const QPoint& point)
{
    Medrion::SharpPoint sharp;
    sharp.x = point.x();
    sharp.y = point.y();
    return sharp;
}

Medrion::Sharp Marker(const QPoint& at)
{
    Medrion::Sharp marker;
    marker.iType = kKindMarker;
    marker.iColor = kEditedColour;
    marker.iMode = kShapeMode;
    marker.vecPoints.push_back(SharpPointOf(at));
    return marker;
}

float Clamped(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

// Exactly four slots, the first four given and empty rules after them.
template <typename Rule> void FillSlots(QVector<Rule>& rules, const QVector<Rule>& given)
{
    // The given list must not be the rules vector itself, or this would empty both.
    rules.clear();
    for (int i = 0; i < kRuleSlots; ++i)
    {
        rules.append(i < given.size() ? given[i] : Rule{});
    }
}
} // namespace

// The handlers get the widget as parent, not this controller. The grid, cover and expert handlers
// are therefore not deleted in the destructor.
CEventAreaController::CEventAreaController(QWidget* parent)
    : QObject(parent), m_pMotionAreaHandler(new CMotionAreaHandler(parent)),
      m_pCoverAreaHandler(new CCoverAreaHandler(parent)),
      m_pMotionAreaExpertHandler(new CMotionAreaExpertHandler(parent)),
      m_pEnterRegionHandler(new CEnterRegionHandler(parent)),
      m_pTraversePlaneHandler(new CTraversePlaneHandler(parent)), m_vPolygons(kRuleSlots), m_vLines(kRuleSlots)
{
    connect(m_pMotionAreaHandler, &CMotionAreaHandler::SignalDrawRegin, this, &CEventAreaController::SignalDrawRegin);
    connect(m_pCoverAreaHandler, &CCoverAreaHandler::SignalDrawRegin, this, &CEventAreaController::SignalDrawRegin);
    connect(m_pMotionAreaExpertHandler, &CMotionAreaExpertHandler::SignalDrawRegin, this,
            &CEventAreaController::SignalDrawRegin);
}

CEventAreaController::~CEventAreaController()
{
    // Deleting a QObject takes it off its parent's child list, so the widget does not delete this
    // handler a second time.
    delete m_pEnterRegionHandler;
    delete m_pTraversePlaneHandler;
}

void CEventAreaController::SetAreaInfo(QRect area, int rows, int columns)
{
    m_rectArea = area;
    m_pMotionAreaHandler->SetGridInfo(area, rows, columns);
    m_pMotionAreaExpertHandler->SetAreaInfo(area);
    m_pCoverAreaHandler->SetPlayArea(area);
    // QRect's right() is left + width - 1, so the 1 is added back: an area 704 wide starting at 0
    // has right() 703 and gives 704 here.
    m_iAreaWidth = area.right() - area.left() + 1;
    m_iAreaHeight = area.bottom() - area.top() + 1;
    // Called again on each area change, so that the handler's range test uses the same size as
    // Normalise and ToPixel.
    m_pEnterRegionHandler->RegisterDrawMethod(m_iAreaWidth, m_iAreaHeight);
    m_pTraversePlaneHandler->RegisterDrawMethod(m_iAreaWidth, m_iAreaHeight);
}

void CEventAreaController::SetEventAreaType(EventAreaType type)
{
    m_eAreaType = type;
}

void CEventAreaController::SetWholeAreaEnable(bool enable)
{
    if (m_eAreaType == EventAreaMotion)
    {
        m_pMotionAreaHandler->SetAllCellEnable(enable);
    }
    else if (m_eAreaType == EventAreaCover)
    {
        m_pCoverAreaHandler->SetWholeAreaEnable(enable);
    }
}

void CEventAreaController::SetCellInfo(const QVector<bool>& cells)
{
    if (m_eAreaType == EventAreaMotion)
    {
        m_pMotionAreaHandler->SetCellInfo(cells);
    }
}

void CEventAreaController::GetCellInfo(QVector<bool>& cells)
{
    // For another area type the caller's vector is left as it was.
    if (m_eAreaType == EventAreaMotion)
    {
        m_pMotionAreaHandler->GetCellInfo(cells);
    }
}

void CEventAreaController::SetCoverArea(QRect area)
{
    if (m_eAreaType == EventAreaCover)
    {
        m_pCoverAreaHandler->SetCoverArea(area);
    }
}

QRect CEventAreaController::GetCoverArea() const
{
    return m_eAreaType == EventAreaCover ? m_pCoverAreaHandler->GetCoverArea() : QRect();
}

void CEventAreaController::DeleteCoverArea()
{
    if (m_eAreaType == EventAreaCover)
    {
        m_pCoverAreaHandler->DeleteCoverArea();
    }
}

void CEventAreaController::DeleteMotionExpertArea(int index)
{
    if (m_eAreaType == EventAreaMotionExpert)
    {
        m_pMotionAreaExpertHandler->DeleteArea(index);
    }
}

void CEventAreaController::DeleteMotionExpertAll()
{
    if (m_eAreaType == EventAreaMotionExpert)
    {
        m_pMotionAreaExpertHandler->DeleteAll();
    }
}

void CEventAreaController::ShowMotionExpertRect()
{
    // A zero step makes the handler emit its areas as they are.
    m_pMotionAreaExpertHandler->DragMove(QPoint(0, 0));
}

void CEventAreaController::SetEventOperateID(int id)
{
    // Stored as given, even -1 or an id beyond the slots; the polygon and line edits check it with
    // IsSlot before using it as an index. The polygon handler ignores -1 and keeps its last slot.
    m_iOperateID = id;
    if (m_eAreaType == EventAreaPolygon)
    {
        m_pEnterRegionHandler->SetID(id);
    }
    else if (m_eAreaType == EventAreaPlane)
    {
        m_pTraversePlaneHandler->SetID(id);
    }
}

void CEventAreaController::SetModeType(int type)
{
    if (m_pTraversePlaneHandler != nullptr)
    {
        m_pTraversePlaneHandler->SetDrawModeType(type);
        // Kept here as well, because SelectedLineSet puts it into the line shape as iMode.
        m_iDrawModeType = type;
    }
}

bool CEventAreaController::InArea(const QPoint& point) const
{
    return m_rectArea.contains(point);
}

// Turns a pixel into a share of the area, so a rule keeps its place when the area changes size: x
// 352 of 704 becomes 0.5. The check prevents a division by zero while no area is set. As ToPixel
// truncates, a pixel converted there and back can come out one lower.
tagOXEL_POINT CEventAreaController::Normalise(const QPoint& point) const
{
    tagOXEL_POINT normalised;
    if (m_iAreaWidth > 0 && m_iAreaHeight > 0)
    {
        normalised.fX = static_cast<float>(point.x()) / static_cast<float>(m_iAreaWidth);
        normalised.fY = static_cast<float>(point.y()) / static_cast<float>(m_iAreaHeight);
    }
    return normalised;
}

QPoint CEventAreaController::ToPixel(const tagOXEL_POINT& point) const
{
    // Toward zero, never rounded.
    return QPoint(static_cast<int>(point.fX * static_cast<float>(m_iAreaWidth)),
                  static_cast<int>(point.fY * static_cast<float>(m_iAreaHeight)));
}

QPolygon CEventAreaController::PolygonPixels(const tagOXEL_POLYGON_EX& polygon) const
{
    // All four vertices, unused ones at the origin included, as the select test has always seen them.
    QPolygon pixels;
    for (const tagOXEL_POINT& vertex : polygon.struPos)
    {
        pixels << ToPixel(vertex);
    }
    return pixels;
}

tagOXEL_LINE_SEGMENT CEventAreaController::Segment(const tagOXEL_LINE_EX& line) const
{
    tagOXEL_LINE_SEGMENT segment;
    segment.struStart = line.struStart;
    segment.struEnd = line.struEnd;
    return segment;
}

void CEventAreaController::AppendPolygon(QVector<Medrion::Sharp>& shapes, int index, std::int32_t colour) const
{
    const tagOXEL_POLYGON_EX& polygon = m_vPolygons[index];
    const int count = PointCount(polygon);
    // An empty polygon gets no marker but still adds its outline shape, without points.
    if (count != 0)
    {
        shapes.append(Marker(ToPixel(polygon.struPos[0])));
    }
    Medrion::Sharp shape;
    shape.iType = kKindPolygon;
    shape.iColor = colour;
    shape.iMode = kShapeMode;
    for (int i = 0; i < count; ++i)
    {
        shape.vecPoints.push_back(SharpPointOf(ToPixel(polygon.struPos[i])));
    }
    shapes.append(shape);
}

QVector<Medrion::Sharp> CEventAreaController::SelectedPolygonSet() const
{
    QVector<Medrion::Sharp> shapes;
    // Holds the edited polygon alone; the other slots are left out, unlike in the list Delete
    // sends.
    if (IsSlot(m_iOperateID) && m_iOperateID < m_vPolygons.size())
    {
        AppendPolygon(shapes, m_iOperateID, kEditedColour);
    }
    return shapes;
}

QVector<Medrion::Sharp> CEventAreaController::SelectedLineSet() const
{
    QVector<Medrion::Sharp> shapes;
    // An unset line gives an empty list, which EmitSelectedLine still sends.
    if (!IsSlot(m_iOperateID) || m_iOperateID >= m_vLines.size() || !IsLineSet(m_vLines[m_iOperateID]))
    {
        return shapes;
    }
    const tagOXEL_LINE_EX& line = m_vLines[m_iOperateID];
    const QPoint start = ToPixel(line.struStart);
    shapes.append(Marker(start));
    Medrion::Sharp shape;
    // The crossing direction travels as the shape's type, so the arrows need no points of their
    // own.
    shape.iType = LineKind(line.iDirect);
    shape.iColor = kEditedColour;
    shape.vecPoints.push_back(SharpPointOf(start));
    shape.vecPoints.push_back(SharpPointOf(ToPixel(line.struEnd)));
    shape.iRows = m_iAreaHeight;
    shape.iColumns = m_iAreaWidth;
    shape.iMode = m_iDrawModeType;
    shapes.append(shape);
    return shapes;
}

void CEventAreaController::EmitSelectedPolygon()
{
    if (IsSlot(m_iOperateID))
    {
        emit SignalDrawRegin(SelectedPolygonSet());
    }
}

void CEventAreaController::EmitSelectedLine()
{
    if (IsSlot(m_iOperateID))
    {
        emit SignalDrawRegin(SelectedLineSet());
    }
}

void CEventAreaController::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    m_bButtonHeld = true;
    // Cleared before the dispatch because PolygonPress and LinePress set it on a hit. Left over
    // from an earlier press, it would let a drag that began on empty ground move the last rule.
    m_bRuleTaken = false;
    switch (m_eAreaType)
    {
    case EventAreaMotion:
        // A default QCursor is the plain arrow; only the cover handler is given the cursor to
        // change.
        cursor = QCursor();
        m_pMotionAreaHandler->DragBegin(point);
        break;
    case EventAreaCover:
        m_pCoverAreaHandler->MouseLeftButtonPress(point, cursor);
        break;
    case EventAreaMotionExpert:
        m_bMotionStatus = true;
        m_pMotionAreaExpertHandler->DragBegin(point);
        break;
    case EventAreaPolygon:
        PolygonPress(point);
        break;
    case EventAreaPlane:
        LinePress(point);
        break;
    default:
        break;
    }
}

void CEventAreaController::MouseMove(QPoint point, QCursor& cursor)
{
    switch (m_eAreaType)
    {
    case EventAreaMotion:
        cursor = QCursor();
        m_pMotionAreaHandler->DragMove(point);
        break;
    case EventAreaCover:
        m_pCoverAreaHandler->MouseMove(point, cursor);
        break;
    case EventAreaMotionExpert:
        m_pMotionAreaExpertHandler->DragMove(point);
        break;
    case EventAreaPolygon:
        PolygonMove(point);
        break;
    case EventAreaPlane:
        LineMove(point);
        break;
    default:
        break;
    }
}

void CEventAreaController::MouseLeftButtonRelease(QPoint point, QCursor& cursor)
{
    // Cleared even when the release falls outside the picture, so later moves count as hovering.
    m_bButtonHeld = false;
    m_bRuleTaken = false;
    switch (m_eAreaType)
    {
    case EventAreaMotion:
        cursor = QCursor();
        m_pMotionAreaHandler->DragEnd(point);
        break;
    case EventAreaCover:
        m_pCoverAreaHandler->MouseLeftButtonRelease(point, cursor);
        break;
    case EventAreaMotionExpert:
        m_bMotionStatus = true;
        m_pMotionAreaExpertHandler->DragEnd(point);
        break;
    case EventAreaPolygon:
        PolygonRelease(point);
        break;
    case EventAreaPlane:
        LineRelease(point);
        break;
    default:
        break;
    }
}

void CEventAreaController::PolygonPress(const QPoint& point)
{
    if (!InArea(point))
    {
        return;
    }
    if (m_iOperateType == 0)
    {
        // Vertices come with the releases.
        m_pEnterRegionHandler->SetID(m_iOperateID);
        // Drawing only prepares the handler here; PolygonRelease adds the vertex where the button
        // comes up.
        m_pEnterRegionHandler->SetDrawAction(true);
        return;
    }
    if (m_iOperateType != 1)
    {
        return;
    }
    const tagOXEL_POINT at = Normalise(point);
    // The loop does not stop at a hit. When polygons 1 and 3 overlap under the pointer, both ids
    // are signalled and 3 stays selected.
    for (int k = 0; k < m_vPolygons.size(); ++k)
    {
        if (PolygonPixels(m_vPolygons[k]).containsPoint(point, Qt::WindingFill))
        {
            m_iOperateID = k;
            m_pEnterRegionHandler->SetID(k);
            // The point from which PolygonMove measures its first step, as a share like the
            // vertices.
            m_fOriginX = at.fX;
            m_fOriginY = at.fY;
            m_bRuleTaken = true;
            emit SignalSelectAreaID(k);
        }
    }
    // Also reached when nothing was hit; the earlier selection is then sent again.
    EmitSelectedPolygon();
}

void CEventAreaController::PolygonMove(const QPoint& point)
{
    if (!InArea(point) || !IsSlot(m_iOperateID))
    {
        return;
    }
    tagOXEL_POLYGON_EX& polygon = m_vPolygons[m_iOperateID];
    if (m_iOperateType == 1 && m_eMouseType == EventMousePress && m_bRuleTaken)
    {
        // The pointer has to be inside the polygon as it now lies. When a fast drag leaves it, the
        // polygon waits and the origin stays, so on return it moves by the whole distance since
        // the last accepted step.
        if (!PolygonPixels(polygon).containsPoint(point, Qt::WindingFill))
        {
            return;
        }
        const tagOXEL_POINT at = Normalise(point);
        float dx = at.fX - m_fOriginX;
        float dy = at.fY - m_fOriginY;
        // Tests the step on all vertices before moving one. With a width of 200, a vertex at 0.95
        // and a step of 0.1 reach pixel 210, so the step is dropped in both directions and the
        // polygon does not slide along the border.
        for (const tagOXEL_POINT& vertex : polygon.struPos)
        {
            tagOXEL_POINT moved;
            moved.fX = vertex.fX + dx;
            moved.fY = vertex.fY + dy;
            QPoint pixel = ToPixel(moved);
            if (!m_pEnterRegionHandler->CheckCurPointRange(pixel))
            {
                // The whole polygon stays; it never changes shape at the border.
                dx = 0.0f;
                dy = 0.0f;
            }
        }
        for (tagOXEL_POINT& vertex : polygon.struPos)
        {
            vertex.fX += dx;
            vertex.fY += dy;
        }
        // Writes the slot last given to the handler's SetID, which the press set to the picked
        // polygon.
        m_pEnterRegionHandler->SetPoint(polygon);
        // Moves on even after a refused step, so travel beyond the border is not added to the next
        // one.
        m_fOriginX = at.fX;
        m_fOriginY = at.fY;
        EmitSelectedPolygon();
    }
    else if (m_iOperateType == 0)
    {
        const int count = PointCount(polygon);
        // With four vertices there is no free entry left; struPos[4] would be past the end.
        if (count > 3)
        {
            return;
        }
        // The rubber band to the pointer; the vertex only counts once released.
        polygon.struPos[count] = Normalise(point);
        m_pEnterRegionHandler->SetPoint(polygon);
        if (m_bButtonHeld)
        {
            EmitSelectedPolygon();
        }
    }
    else
    {
        EmitSelectedPolygon();
    }
}

void CEventAreaController::PolygonRelease(const QPoint& point)
{
    if (m_iOperateType != 0 || !InArea(point) || !IsSlot(m_iOperateID) || m_vPolygons.isEmpty())
    {
        return;
    }
    tagOXEL_POLYGON_EX& polygon = m_vPolygons[m_iOperateID];
    const int count = PointCount(polygon);
    // Each release adds one vertex, so the first fills struPos[0] and sets the count to 1. The
    // fourth sets it to 4 and still returns here; the release after that finds no room and ends
    // the drawing.
    if (count < kPolygonPoints)
    {
        polygon.struPos[count] = Normalise(point);
        polygon.dwPointNum = static_cast<std::uint32_t>(count + 1);
        // Hands over the whole list, so the handler's current slot does not matter here.
        m_pEnterRegionHandler->SetPoint(m_vPolygons);
        EmitSelectedPolygon();
        return;
    }
    // Four points make the polygon; drawing ends.
    m_iOperateType = -1;
}

void CEventAreaController::LinePress(const QPoint& point)
{
    if (!InArea(point))
    {
        return;
    }
    const tagOXEL_POINT at = Normalise(point);
    if (m_iOperateType == 0)
    {
        if (!IsSlot(m_iOperateID))
        {
            return;
        }
        tagOXEL_LINE_EX& line = m_vLines[m_iOperateID];
        // Both ends start at the press, replacing what the slot held. LineMove then pulls the
        // second end along.
        line.struStart = at;
        line.struEnd = at;
        // Tells LineMove and LineRelease that this press began a line inside the picture.
        m_bLineStarted = true;
        m_pTraversePlaneHandler->SetID(m_iOperateID);
        EmitSelectedLine();
    }
    else if (m_iOperateType == 1)
    {
        for (int i = 0; i < m_vLines.size(); ++i)
        {
            // A cleared line has both ends at the origin; skipping it keeps a press in that corner
            // from picking it.
            if (!IsLineSet(m_vLines[i]))
            {
                continue;
            }
            QPoint pixel = point;
            tagOXEL_LINE_SEGMENT segment = Segment(m_vLines[i]);
            if (m_pTraversePlaneHandler->CheckPointInLine(pixel, segment))
            {
                // A later line hit by the same press replaces an earlier one. Unlike with
                // polygons, the id is signalled once, after the loop, and also when no line was
                // hit.
                m_iOperateID = i;
                m_bRuleTaken = true;
            }
        }
        m_fOriginX = at.fX;
        m_fOriginY = at.fY;
        emit SignalSelectAreaID(m_iOperateID);
        EmitSelectedLine();
    }
}

void CEventAreaController::LineMove(const QPoint& point)
{
    if (!m_bButtonHeld || !InArea(point) || !IsSlot(m_iOperateID))
    {
        return;
    }
    tagOXEL_LINE_EX& line = m_vLines[m_iOperateID];
    if (m_iOperateType == 1 && m_eMouseType == EventMousePress && m_bRuleTaken)
    {
        QPoint pixel = point;
        tagOXEL_LINE_SEGMENT segment = Segment(line);
        // As with polygons, the pointer must still be on the line; a faster move leaves the line
        // and the origin where they are.
        if (!m_pTraversePlaneHandler->CheckPointInLine(pixel, segment))
        {
            return;
        }
        const tagOXEL_POINT at = Normalise(point);
        float dx = at.fX - m_fOriginX;
        float dy = at.fY - m_fOriginY;
        for (const tagOXEL_POINT* end : {&line.struStart, &line.struEnd})
        {
            tagOXEL_POINT moved;
            moved.fX = end->fX + dx;
            moved.fY = end->fY + dy;
            QPoint movedPixel = ToPixel(moved);
            // One end out of range stops both, so the line keeps its length and slope.
            if (!m_pTraversePlaneHandler->CheckCurPointRange(movedPixel))
            {
                dx = 0.0f;
                dy = 0.0f;
            }
        }
        line.struStart.fX += dx;
        line.struStart.fY += dy;
        line.struEnd.fX += dx;
        line.struEnd.fY += dy;
        m_pTraversePlaneHandler->SetPoint(line);
        m_fOriginX = at.fX;
        m_fOriginY = at.fY;
        EmitSelectedLine();
    }
    else if (m_iOperateType == 0 && m_bLineStarted)
    {
        // The end follows the pointer freely; the minimum slope is applied only on release.
        line.struEnd = Normalise(point);
        m_pTraversePlaneHandler->SetPoint(line);
        EmitSelectedLine();
    }
    else
    {
        EmitSelectedLine();
    }
}

void CEventAreaController::LineRelease(const QPoint& point)
{
    const bool started = m_bLineStarted;
    // Cleared before the checks, so a release outside the picture also ends this attempt. The line
    // then keeps the end from the last move, and since the type is still 0 the next press starts
    // over.
    m_bLineStarted = false;
    // A press outside the picture started no line: its release must not end one from the old start.
    if (!started || m_iOperateType != 0 || !InArea(point) || !IsSlot(m_iOperateID))
    {
        return;
    }
    tagOXEL_LINE_EX& line = m_vLines[m_iOperateID];
    line.struEnd = Normalise(point);
    // Exact comparison works because both ends come from Normalise: the same pixel divided by the
    // same size gives the same float.
    if (line.struEnd.fX == line.struStart.fX && line.struEnd.fY == line.struStart.fY)
    {
        // A click without a drag: no line, and the operator may draw again.
        ClearLine(line);
        return;
    }
    const double rise = static_cast<double>(line.struEnd.fY) - static_cast<double>(line.struStart.fY);
    // A start at 0.5 and an end at 0.503 rise by 0.003, so the end moves to 0.507. An exactly
    // level line takes the minus side and ends at 0.493.
    if (std::fabs(rise) < kMinimumSlope)
    {
        line.struEnd.fY =
            static_cast<float>(rise > 0.0 ? line.struStart.fY + kMinimumSlope : line.struStart.fY - kMinimumSlope);
    }
    m_pTraversePlaneHandler->SetPoint(m_vLines);
    // One drag makes one line: with -1 the next press neither draws nor picks.
    m_iOperateType = -1;
    EmitSelectedLine();
}

void CEventAreaController::GetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons)
{
    if (m_eAreaType != EventAreaPolygon)
    {
        return;
    }
    for (tagOXEL_POLYGON_EX& polygon : m_vPolygons)
    {
        // PolygonMove writes a vertex before it is counted, so a polygon with no counted points
        // can hold a leftover; it is zeroed here.
        const bool used = polygon.dwPointNum != 0;
        for (tagOXEL_POINT& vertex : polygon.struPos)
        {
            // Needed because the drag test truncates: with a width of 704, -0.001 becomes pixel 0
            // and 1.001 becomes 704, and both pass. The stored polygon is changed along with the
            // copy handed out.
            vertex.fX = used ? Clamped(vertex.fX) : 0.0f;
            vertex.fY = used ? Clamped(vertex.fY) : 0.0f;
        }
        polygons.append(polygon);
    }
}

void CEventAreaController::SetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons)
{
    if (m_eAreaType != EventAreaPolygon)
    {
        return;
    }
    // A shorter list empties the slots after it; it does not leave the old rules there.
    FillSlots(m_vPolygons, polygons);
    m_pEnterRegionHandler->SetPoint(m_vPolygons);
    EmitSelectedPolygon();
}

void CEventAreaController::GetPlaneArea(QVector<tagOXEL_LINE_EX>& lines)
{
    if (m_eAreaType != EventAreaPlane)
    {
        return;
    }
    for (const tagOXEL_LINE_EX& line : m_vLines)
    {
        // Added behind what the caller's vector already holds, with the four slots in order, unset
        // ones included, so position stands for the id.
        lines.append(line);
    }
}

void CEventAreaController::SetPlaneArea(QVector<tagOXEL_LINE_EX>& lines)
{
    if (m_eAreaType != EventAreaPlane)
    {
        return;
    }
    FillSlots(m_vLines, lines);
    m_pTraversePlaneHandler->SetPoint(m_vLines);
    EmitSelectedLine();
}

void CEventAreaController::SetPlaneDirect(int direction)
{
    if (!IsSlot(m_iOperateID))
    {
        return;
    }
    // LineKind turns this into the shape's type: direction 1 gives 4, direction 2 gives 5.
    m_vLines[m_iOperateID].iDirect = direction;
    m_pTraversePlaneHandler->SetPoint(m_vLines);
    EmitSelectedLine();
}

void CEventAreaController::Delete()
{
    if (!IsSlot(m_iOperateID))
    {
        return;
    }
    if (m_eAreaType == EventAreaPolygon)
    {
        ClearPolygon(m_vPolygons[m_iOperateID]);
        m_pEnterRegionHandler->SetPoint(m_vPolygons);
        QVector<Medrion::Sharp> shapes;
        for (int k = 0; k < m_vPolygons.size(); ++k)
        {
            // All slots are sent so that the remaining polygons stay in the list; the one just
            // cleared contributes only a shape without points.
            AppendPolygon(shapes, k, k == m_iOperateID ? kEditedColour : kOtherColour);
        }
        emit SignalDrawRegin(shapes);
    }
    else if (m_eAreaType == EventAreaPlane)
    {
        ClearLine(m_vLines[m_iOperateID]);
        m_pTraversePlaneHandler->SetPoint(m_vLines);
        // The line is unset by now, so this sends an empty list.
        EmitSelectedLine();
    }
}

void CEventAreaController::DeleteAll()
{
    if (m_eAreaType == EventAreaPolygon)
    {
        for (tagOXEL_POLYGON_EX& polygon : m_vPolygons)
        {
            ClearPolygon(polygon);
        }
        m_pEnterRegionHandler->SetPoint(m_vPolygons);
        // An empty list goes out here, where Delete sends a shape for each slot. The selected id
        // stays, so drawing can go on in the same slot.
        emit SignalDrawRegin(QVector<Medrion::Sharp>());
    }
    else if (m_eAreaType == EventAreaPlane)
    {
        for (tagOXEL_LINE_EX& line : m_vLines)
        {
            ClearLine(line);
        }
        m_pTraversePlaneHandler->SetPoint(m_vLines);
        emit SignalDrawRegin(QVector<Medrion::Sharp>());
    }
}
