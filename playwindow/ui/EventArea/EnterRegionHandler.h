#pragma once
// The four region polygons of a behaviour rule, with the range test the editor makes on dragged points.

#include <Medrion/GeometryDefine.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

class DrawRuleByGDI;
class QPoint;
class QWidget;

class CEnterRegionHandler : public QObject
{
    Q_OBJECT
public:
    explicit CEnterRegionHandler(QWidget* parent = nullptr);
    ~CEnterRegionHandler() override;

    // Stores the picture-area size; false only when the drawing helper cannot be made.
    bool RegisterDrawMethod(int width, int height);
    // -1 keeps the current rule.
    void SetID(int id);
    void SetPoint(QVector<tagOXEL_POLYGON_EX>& polygons);
    void SetPoint(tagOXEL_POLYGON_EX& polygon);
    bool CheckCurPointRange(QPoint& point);
    void SetDrawAction(bool action);
    void Draw(void*& ctx);

    int GetID() const { return m_iCurID; }
    const QVector<tagOXEL_POLYGON_EX>& GetPoint() const { return m_vecPolygon; }
    bool GetDrawAction() const { return m_bDrawAction; }

private:
    DrawRuleByGDI* m_pDrawRule = nullptr;
    QVector<tagOXEL_POLYGON_EX> m_vecPolygon;
    int m_iCurID = -1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bDrawAction = false;
};
