#pragma once
// The toolkit's slider: a press on the groove jumps to that value instead of stepping a page. With its value tool
// tip on, the tool tip reads the current value.

#include <QtWidgets/QSlider>

namespace OxelGUIToolkit
{
class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetToolTipVisible(bool visible);
    bool IsToolTipVisible() const { return m_bToolTipVisible; }

Q_SIGNALS:
    // The operator let go of the slider (handle or groove) at this value.
    void SignalValueChangedReleased(int iValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateValueToolTip();

    bool m_bToolTipVisible = false;
};
} // namespace OxelGUIToolkit
