#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"

#include <QtGui/QPainter>

CBigPictureLabel::CBigPictureLabel(QObject* /*parent*/) : OxelGUIToolkit::CLabel(nullptr)
{
    setScaledContents(true);
}

CBigPictureLabel::~CBigPictureLabel() = default;

void CBigPictureLabel::SetPictureRect(float x, float y, float width, float height)
{
    m_fX = x;
    m_fY = y;
    m_fWidth = width;
    m_fHeight = height;
}

void CBigPictureLabel::paintEvent(QPaintEvent* event)
{
    OxelGUIToolkit::CLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(static_cast<int>(m_fX), static_cast<int>(m_fY), static_cast<int>(m_fWidth),
                     static_cast<int>(m_fHeight));
}

void CBigPictureLabel::resizeEvent(QResizeEvent* /*event*/) {}
