#pragma once
// A pie chart that paints itself: one slice per entry, clockwise from 12 o'clock, each of 1 % or more labelled with
// its whole percent of the total.

#include <QtCore/QRectF>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tessel
{
struct ColorAndValue
{
    QColor color;
    double value = 0;
};

class CFaceCapturePieChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFaceCapturePieChartWidget(QWidget* parent = nullptr);

    // The point at that angle (degrees, 0 at 3 o'clock, counter-clockwise) on the ellipse inscribed in the rectangle.
    static QPointF FindEllipseCoords(const QRectF& rectangle, double angle);
    // The same point, 5 pixels further left for a negative angle.
    static QPointF FindTextPosition(const QRectF& rectangle, double angle);

    double GetTotal() const { return m_dTotal; }
    const QVector<ColorAndValue>& GetEntries() const { return m_vecEntries; }

public slots:
    // The total makes the full circle; the caller passes the sum of the values. Repaints at once.
    void SetMaxValue(double total, const QVector<Tessel::ColorAndValue>& entries);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_dCurrentValue = 0;
    double m_dTotal = 100;
    int m_nPieWidth;
    int m_nPieHeight;
    QColor m_currentColor = Qt::red;
    QVector<ColorAndValue> m_vecEntries;
};
} // namespace Tessel
