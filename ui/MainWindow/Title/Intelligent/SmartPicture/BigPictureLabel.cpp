#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"

#include <QtGui/QPainter>

CBigPictureLabel::CBigPictureLabel(QObject* /*parent*/) : OxelGUIToolkit::CLabel(nullptr)
{
    setScaledContents(true);
}

CBigPictureLabel::~CBigPictureLabel() = default;

void CBigPictureLabel::SetPictureRect(float newX, float newY, float newWidth, float newHeight)
{
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

void CBigPictureLabel::paintEvent(QPaintEvent* event)
{
    OxelGUIToolkit::CLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
}

void CBigPictureLabel::resizeEvent(QResizeEvent* /*event*/) {}
