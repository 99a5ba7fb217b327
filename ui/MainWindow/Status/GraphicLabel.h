#pragma once
// The bar of the PC watcher: ten segments, lit from the bottom, one per started ten per cent.

#include <QtCore/QPoint>
#include <QtWidgets/QLabel>

#include <array>

class CGraphicLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kSegments = 10;

    explicit CGraphicLabel(QWidget* parent = nullptr);

    // value / 10 + 1 segments, within 0 to 10; repaints.
    void SetUsage(int value);
    void Init();

    int GetLitCount() const { return m_nLitCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawUsageGraphic();

    std::array<QPoint, kSegments> m_anchors;
    int m_nLitCount = 1;
};
