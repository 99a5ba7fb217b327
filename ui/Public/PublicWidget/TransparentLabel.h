#pragma once
// The photo strip's caption window: a frameless top-level label whose window shape is cut to its icon and text.

#include <QtWidgets/QLabel>

class CTransparentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

    void DrawText(QPainter* painter);
    void DrawImage(QPainter* painter);
    // Cuts the window to the icon and the current text; a resize does it too, a new text of the same size not.
    void UpdateMask();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
