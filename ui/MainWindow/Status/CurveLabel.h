#pragma once
// The running curve of the PC watcher: the last 101 values on a 10 by 10 grid, one pixel per unit, unscaled.

#include <QtCore/QPoint>
#include <QtWidgets/QLabel>

#include <array>

class CCurveLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 101;
    static constexpr int kGridLines = 10;

    explicit CCurveLabel(QWidget* parent = nullptr);

    // Shifts the curve one step left and puts the value (negative counts as 0) at its right end; repaints.
    void SetUsage(int value);
    // The shift alone, without a new value or a repaint.
    void MoveAhead();
    // Back to a flat curve on the line below the last pixel row.
    void Init();

    const std::array<QPoint, kPointCount>& GetCurve() const { return m_curve; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBackground();

    int m_nUsage = 1;
    std::array<QPoint, kGridLines> m_horAnchors;
    std::array<QPoint, kGridLines> m_verAnchors;
    std::array<QPoint, kPointCount> m_curve;
};
