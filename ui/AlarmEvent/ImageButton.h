#pragma once
// A push button painted only from pixmaps: a background by state (normal, hover, disabled) with a foreground
// picture drawn over it.

#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

class CImageButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CImageButton(QWidget* parent = nullptr);

    // Draws the foreground over `background` and paints the result from now on.
    void AttachBasePixmap(QPixmap background);

    QPixmap m_pixmapImage;
    QPixmap m_pixmapCurrent;
    QPixmap m_pixmapNormal;
    QPixmap m_pixmapHover;
    QPixmap m_pixmapDisable;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
