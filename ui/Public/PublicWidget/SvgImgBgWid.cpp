#include "ui/Public/PublicWidget/SvgImgBgWid.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

CSvgImgBgWid::CSvgImgBgWid(QWidget* parent) : QWidget(parent) {}

CSvgImgBgWid::~CSvgImgBgWid() = default;

void CSvgImgBgWid::SetString(const QString& text)
{
    m_strText = text;
    m_bText = !text.isEmpty();
    update();
}

void CSvgImgBgWid::SetFont(const QFont& font)
{
    m_font = font;
}

void CSvgImgBgWid::SetIcon(const QString& path)
{
    if (path.isEmpty())
    {
        m_bIcon = false;
    }
    else
    {
        m_renderer.load(path);
        m_strIcon = path;
        m_bIcon = true;
    }
    update();
}

void CSvgImgBgWid::SetScaleOrigin(bool keepRatio)
{
    m_bKeepRatio = keepRatio;
}

void CSvgImgBgWid::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_bIcon && !m_bText)
    {
        return;
    }
    QPainter painter(this);
    if (m_bText)
    {
        painter.setPen(QColor(123, 246, 254));
        painter.setFont(m_font);
        const QFontMetrics metrics(m_font);
        const int w = metrics.horizontalAdvance(m_strText);
        const int h = metrics.height();
        painter.drawText(width() / 2 - w / 2, height() / 2 + h / 3, m_strText);
    }
    if (m_bIcon && m_renderer.isValid())
    {
        QRectF target(0, 0, width(), height());
        const QSize box = m_renderer.viewBox().size();
        if (m_bKeepRatio && width() > 0 && height() > 0 && box.width() > 0 && box.height() > 0)
        {
            const auto boxRatio = static_cast<float>(static_cast<double>(box.height()) / box.width());
            const auto widgetRatio = static_cast<float>(static_cast<double>(height()) / width());
            if (boxRatio > widgetRatio)
            {
                const int w = box.width() * height() / box.height();
                target = QRectF((width() - w) * 0.5, 0, w, height());
            }
            else
            {
                const int h = box.height() * width() / box.width();
                target = QRectF(0, (height() - h) * 0.5, width(), h);
            }
        }
        m_renderer.render(&painter, target);
    }
}
