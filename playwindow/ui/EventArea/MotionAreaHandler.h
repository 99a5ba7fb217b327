#pragma once
// The motion grid of the normal motion mode: cells over the picture area, switched on and off by dragging a
// block of cells. What is to be drawn goes out as shapes; the preview library draws them over the video.

#include <Medrion/MedrionDefine.h>

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QWidget;

class CMotionAreaHandler : public QObject
{
    Q_OBJECT

public:
    explicit CMotionAreaHandler(QWidget* parent);
    ~CMotionAreaHandler() override;

    // Fewer than one row or column leaves an empty grid that no point hits.
    void SetGridInfo(QRect area, int rows, int columns);
    // Flags of another count than rows x columns are refused: the grid keeps its cells.
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells) const;
    void SetAllCellEnable(bool on);
    int GetCellPosition(QPoint point) const;

    int DragBegin(QPoint point);
    void DragMove(QPoint point);
    void DragEnd(QPoint point);
    // The preview library draws the shapes.
    void Draw(void*& context);

signals:
    void SignalDrawRegin(const QVector<Medrion::Sharp>& shapes);

private:
    QPoint ClampToArea(QPoint point) const;
    Medrion::Sharp GridShape() const;
    void EmitGrid();

    QRect m_rcArea;
    int m_iRows = 0;
    int m_iColumns = 0;
    int m_iCellWidth = 0;
    int m_iLastColumnWidth = 0;
    int m_iCellHeight = 0;
    int m_iLastRowHeight = 0;
    QPoint m_ptDragStart;
    QPoint m_ptCurrent;
    bool m_bDragging = false;
    QVector<bool> m_vecCells;
    QVector<QRect> m_vecCellRects;
};
