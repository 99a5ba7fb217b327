#pragma once
// The detection-area editor over the live picture of the event play window: routes the window's mouse input to
// the handler of the area kind shown, edits the four region polygons and the four crossing lines itself, and
// describes what is to be drawn as a list of shapes for the preview library.

#include <Medrion/GeometryDefine.h>
#include <Medrion/MedrionDefine.h>

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QCursor;
class QPolygon;
class QWidget;
class CCoverAreaHandler;
class CEnterRegionHandler;
class CMotionAreaExpertHandler;
class CMotionAreaHandler;
class CTraversePlaneHandler;

class CEventAreaController : public QObject
{
    Q_OBJECT

public:
    enum EventAreaType
    {
        EventAreaNone = 0,
        EventAreaMotion = 1,
        EventAreaCover = 2,
        EventAreaPolygon = 3,
        EventAreaPlane = 4,
        EventAreaMotionExpert = 5,
    };
    enum EventMouseType
    {
        EventMouseRelease = 0,
        EventMousePress = 1,
    };

    explicit CEventAreaController(QWidget* parent);
    ~CEventAreaController() override;

    void SetAreaInfo(QRect area, int rows, int columns);
    void SetEventAreaType(EventAreaType type);
    EventAreaType GetEventAreaType() const { return m_eAreaType; }
    void SetWholeAreaEnable(bool enable);

    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells);
    void SetCoverArea(QRect area);
    QRect GetCoverArea() const;
    void DeleteCoverArea();
    void DeleteMotionExpertArea(int index);
    void DeleteMotionExpertAll();
    void ShowMotionExpertRect();
    CMotionAreaExpertHandler* GetMotionExpertHandler() const { return m_pMotionAreaExpertHandler; }
    bool GetMotionStatus() const { return m_bMotionStatus; }
    void SetMotionStatus(bool status) { m_bMotionStatus = status; }

    // 0 draw, 1 select and move, -1 idle.
    void SetEventOperateType(int type) { m_iOperateType = type; }
    int GetEventOperateType() const { return m_iOperateType; }
    void SetEventOperateID(int id);
    int GetEventOperateID() const { return m_iOperateID; }
    void SetMouseType(EventMouseType type) { m_eMouseType = type; }
    // 1 vector mode, 2 slope mode.
    void SetModeType(int type);

    void MouseLeftButtonPress(QPoint point, QCursor& cursor);
    void MouseMove(QPoint point, QCursor& cursor);
    void MouseLeftButtonRelease(QPoint point, QCursor& cursor);

    void GetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons);
    // Always four slots: missing entries become empty rules, entries beyond four are dropped.
    void SetPolygonArea(QVector<tagOXEL_POLYGON_EX>& polygons);
    void GetPlaneArea(QVector<tagOXEL_LINE_EX>& lines);
    void SetPlaneArea(QVector<tagOXEL_LINE_EX>& lines);
    void SetPlaneDirect(int direction);
    void Delete();
    void DeleteAll();

    void Draw(void*&) {}
    void SavePoint(QPoint) {}

signals:
    void SignalDrawRegin(const QVector<Medrion::Sharp>& vsSharp);
    void SignalSelectAreaID(int iID);

private:
    bool InArea(const QPoint& point) const;
    tagOXEL_POINT Normalise(const QPoint& point) const;
    QPoint ToPixel(const tagOXEL_POINT& point) const;
    QPolygon PolygonPixels(const tagOXEL_POLYGON_EX& polygon) const;
    tagOXEL_LINE_SEGMENT Segment(const tagOXEL_LINE_EX& line) const;
    void AppendPolygon(QVector<Medrion::Sharp>& shapes, int index, std::int32_t colour) const;
    QVector<Medrion::Sharp> SelectedPolygonSet() const;
    QVector<Medrion::Sharp> SelectedLineSet() const;
    void EmitSelectedPolygon();
    void EmitSelectedLine();

    void PolygonPress(const QPoint& point);
    void PolygonMove(const QPoint& point);
    void PolygonRelease(const QPoint& point);
    void LinePress(const QPoint& point);
    void LineMove(const QPoint& point);
    void LineRelease(const QPoint& point);

    CMotionAreaHandler* m_pMotionAreaHandler = nullptr;
    CCoverAreaHandler* m_pCoverAreaHandler = nullptr;
    CMotionAreaExpertHandler* m_pMotionAreaExpertHandler = nullptr;
    CEnterRegionHandler* m_pEnterRegionHandler = nullptr;
    CTraversePlaneHandler* m_pTraversePlaneHandler = nullptr;
    EventAreaType m_eAreaType = EventAreaNone;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    QVector<tagOXEL_POLYGON_EX> m_vPolygons;
    QVector<tagOXEL_LINE_EX> m_vLines;
    float m_fOriginX = 0.0f;
    float m_fOriginY = 0.0f;
    int m_iOperateType = 0;
    int m_iOperateID = 0;
    EventMouseType m_eMouseType = EventMouseRelease;
    QRect m_rectArea;
    bool m_bMotionStatus = false;
    bool m_bButtonHeld = false;
    int m_iDrawModeType = 2;
    // The draw press began the line inside the picture; a drag or release without it changes no line.
    bool m_bLineStarted = false;
    // The select press hit a rule; only then does the drag move it, from that press and not an older origin.
    bool m_bRuleTaken = false;
};
