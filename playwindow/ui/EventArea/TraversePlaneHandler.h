#pragma once
// The four crossing lines of a behaviour rule, with the range and hit tests the editor makes on clicks and drags.

#include <Medrion/GeometryDefine.h>

#include <QtCore/QObject>
#include <QtCore/QVector>

class DrawRuleByGDI;
class QPoint;
class QWidget;

class CTraversePlaneHandler : public QObject
{
    Q_OBJECT
public:
    explicit CTraversePlaneHandler(QWidget* parent = nullptr);
    ~CTraversePlaneHandler() override;

    // Stores the picture-area size; false only when the drawing helper cannot be made.
    bool RegisterDrawMethod(int width, int height);
    // -1 keeps the current rule.
    void SetID(int id);
    void SetPoint(QVector<tagOXEL_LINE_EX>& lines);
    void SetPoint(tagOXEL_LINE_EX& line);
    bool CheckCurPointRange(QPoint& point);
    bool CheckPointInLine(QPoint& point, tagOXEL_LINE_SEGMENT& segment);
    // 1 vector mode, 2 slope mode.
    void SetDrawModeType(int type);
    void Draw(void*& ctx);

    int GetID() const { return m_iCurID; }
    const QVector<tagOXEL_LINE_EX>& GetPoint() const { return m_vecLine; }
    int GetDrawModeType() const { return m_iDrawModeType; }

private:
    DrawRuleByGDI* m_pDrawRule = nullptr;
    QVector<tagOXEL_LINE_EX> m_vecLine;
    int m_iCurID = -1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iDrawModeType = 2;
};
