#pragma once
// The areas of the expert motion mode: 24 rectangle slots, at most 8 of them holding a rectangle. A new
// rectangle is drawn into the region-of-interest slot, which is also the only one that moves; any rectangle
// resizes by eight handles around it. What is to be drawn goes out as shapes.

#include <Medrion/MedrionDefine.h>

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QWidget;

class CMotionAreaExpertHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_AREA_NUM = 24;
    static constexpr int MAX_VALID_AREA_NUM = 8;

    explicit CMotionAreaExpertHandler(QWidget* parent);
    ~CMotionAreaExpertHandler() override;

    void SetAreaInfo(QRect area);
    void SetRoiIndex(int index);
    int GetEmptyRect() const;
    bool RectValid(int index) const;
    int GetValidRectCount() const;
    // Indexes outside the slots change nothing.
    void DeleteArea(int index);
    void DeleteAll();

    void DragBegin(QPoint point);
    void DragMove(QPoint point);
    void DragEnd(QPoint point);
    void ReadyForZoom(QPoint point);
    void MoveRect(QRect& rect, int dx, int dy, int width, int height);
    // The preview library draws the shapes.
    void Draw(void*& context);

    // Read and written directly by the motion page; a slot without a rectangle is null (0, 0, -1, -1).
    QRect m_rcArea[MAX_AREA_NUM];

signals:
    void SignalDrawRegin(const QVector<Medrion::Sharp>& shapes);

private:
    static bool IsSlot(int index);
    void Forget(int index);
    QPoint ClampToArea(QPoint point) const;
    void EmitAreas();

    int m_iCurIndex = -1;
    int m_iRoiIndex = 0;
    int m_iResizeIndex = -1;
    int m_iResizeHandle = -1;
    QPoint m_ptResize;
    bool m_bResizePressed = false;
    int m_iMoveIndex = -1;
    QPoint m_ptMove;
    int m_iCreateIndex = 0;
    bool m_bCreating = false;
    int m_iAreaWidth = 352;
    int m_iAreaHeight = 288;
    QPoint m_ptCreateStart;
    QPoint m_ptCreateEnd;
};
