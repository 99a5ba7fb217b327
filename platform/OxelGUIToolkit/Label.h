#pragma once
// The toolkit's label. Text is always plain: labels show device and camera names, which come from the
// devices, and Qt's rich-text guess would otherwise render markup (image references included) in them.

#include <QtWidgets/QLabel>

namespace OxelGUIToolkit
{
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void SignalDoubleClicked();
    // A left-button press released inside the label.
    void SignalMouseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bPressed = false;
};
} // namespace OxelGUIToolkit
