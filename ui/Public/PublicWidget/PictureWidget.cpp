#include "ui/Public/PublicWidget/PictureWidget.h"

#include <Tamber/Log.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cmath>
#include <limits>

namespace Tessel
{
namespace
{
constexpr const char* kLogCategory = "PictureWidget";

bool IsWhole(const tessel::AlarmPictureRect& r)
{
    return r.fX == 0.0F && r.fY == 0.0F && r.fWidth == 1.0F && r.fHeight == 1.0F;
}
} // namespace

int FractionOf(int size, float fraction)
{
    if (!std::isfinite(fraction))
    {
        return 0;
    }
    const float product = static_cast<float>(size) * fraction;
    if (product >= static_cast<float>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (product <= static_cast<float>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(product);
}

CPictureWidget::CPictureWidget(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

CPictureWidget::~CPictureWidget() = default;

void CPictureWidget::ShowPictureByBuffer(const unsigned char* data, unsigned int length,
                                         const tessel::AlarmPictureRect& rect, bool frame)
{
    if (data == nullptr || length == 0)
    {
        return;
    }
    m_vecData.assign(data, data + length);
    m_struRect = rect;
    m_bBorder = true;
    m_bTargetFrame = frame;
    if (!m_bShowOnResize)
    {
        showImg(size());
    }
}

void CPictureWidget::showImg(QSize target)
{
    if (m_vecData.empty())
    {
        return;
    }
    QImage image;
    if (!image.loadFromData(m_vecData.data(), static_cast<int>(m_vecData.size())))
    {
        TLOG_ERROR(kLogCategory, "CPictureWidget::ShowPictureByBuffer: Load Image data failed.dwLength: %d",
                   static_cast<int>(m_vecData.size()));
        m_vecData.clear();
        return;
    }
    if (!m_bTargetFrame && !IsWhole(m_struRect))
    {
        const int w = image.width();
        const int h = image.height();
        image = image.copy(FractionOf(w, m_struRect.fX), FractionOf(h, m_struRect.fY), FractionOf(w, m_struRect.fWidth),
                           FractionOf(h, m_struRect.fHeight));
    }
    QSize scaled;
    if (m_eScaleType == PictureWidgetScale_KeepRatio)
    {
        const int pw = image.width();
        const int ph = image.height();
        if (target.width() > 0 && target.height() > 0 && pw > 0 && ph > 0)
        {
            const auto pictureRatio = static_cast<float>(static_cast<double>(ph) / pw);
            const auto widgetRatio = static_cast<float>(static_cast<double>(target.height()) / target.width());
            scaled = pictureRatio > widgetRatio ? QSize(pw * target.height() / ph, target.height())
                                                : QSize(target.width(), ph * target.width() / pw);
        }
    }
    else if (m_eScaleType == PictureWidgetScale_Stretch)
    {
        scaled = target;
    }
    if (scaled.isValid() && !scaled.isEmpty())
    {
        setPixmap(QPixmap::fromImage(image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    else
    {
        setPixmap(QPixmap());
    }
    m_vecData.clear();
}

void CPictureWidget::ClearImg()
{
    m_vecData.clear();
    clear();
}

void CPictureWidget::ShowBorder(bool show, QColor colour)
{
    m_bBorder = show;
    m_borderColour = colour;
}

void CPictureWidget::SetPictureScaleType(PictureWidgetScaleType type)
{
    m_eScaleType = type;
}

void CPictureWidget::SetShowImgOnResize(bool onResize)
{
    m_bShowOnResize = onResize;
}

void CPictureWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_bBorder)
    {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (m_bTargetFrame)
    {
        QPen pen(Qt::green, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawRect(FractionOf(width(), m_struRect.fX), FractionOf(height(), m_struRect.fY),
                         FractionOf(width(), m_struRect.fWidth), FractionOf(height(), m_struRect.fHeight));
    }
}

void CPictureWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_bShowOnResize && !m_vecData.empty())
    {
        showImg(size());
    }
}
} // namespace Tessel
