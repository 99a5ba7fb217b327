#pragma once
// The one cover rectangle of the video-cover event: drawn by dragging, moved by its inside, resized by eight
// handles at its corners and edge middles, never outside the picture area. The window's cursor follows the
// pointer over it. What is to be drawn goes out as a shape.

#include <Medrion/MedrionDefine.h>

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QCursor;
class QWidget;

class CCoverAreaHandler : public QObject
{
    Q_OBJECT

public:
    enum CoverCorner
    {
        CornerNone = 0,
        CornerTopLeft = 1,
        CornerTop = 2,
        CornerTopRight = 3,
        CornerRight = 4,
        CornerBottomRight = 5,
        CornerBottom = 6,
        CornerBottomLeft = 7,
        CornerLeft = 8,
    };

    explicit CCoverAreaHandler(QWidget* parent);
    ~CCoverAreaHandler() override;

    void SetPlayArea(QRect area);
    void SetCoverArea(QRect area);
    void SetWholeAreaEnable(bool on);
    QRect GetCoverArea() const;
    void DeleteCoverArea();

    void MouseLeftButtonPress(QPoint point, QCursor& cursor);
    void MouseMove(QPoint point, QCursor& cursor);
    void MouseLeftButtonRelease(QPoint point, QCursor& cursor);

    void GetCornerRect();
    void AdjustRect(QRect& rect) const;
    QCursor GetMouseCursorByCornerType(CoverCorner corner) const;
    bool IsValidRect(QRect rect) const;
    void AdjustPoint(QPoint& point) const;
    QRect CreateRectByCorner(QPoint first, QPoint second) const;
    // The preview library draws the shape.
    void Draw(void*& context);

signals:
    void SignalDrawRegin(const QVector<Medrion::Sharp>& shapes);

private:
    CoverCorner CornerAt(QPoint point) const;
    void EmitCover();

    QRect m_rcPlayArea;
    QRect m_rcCover;
    QMap<CoverCorner, QRect> m_mapCornerRect;
    QPoint m_ptPress;
    QPoint m_ptLast;
    QPoint m_ptCurrent;
    bool m_bDragging = false;
    CoverCorner m_eCorner = CornerNone;
    bool m_bCreating = false;
    QPoint m_ptFixedCorner;
    QPoint m_ptMovingCorner;
};
