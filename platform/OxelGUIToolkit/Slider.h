#pragma once
// The toolkit's slider: a press on the groove jumps to that value instead of stepping a page.

#include <QtWidgets/QSlider>

namespace OxelGUIToolkit
{
class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
} // namespace OxelGUIToolkit
