#include "ui/Public/PublicWidget/SvgImgBgBtn.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

CSvgImgBgBtn::CSvgImgBgBtn(QWidget* parent) : QPushButton(parent) {}

CSvgImgBgBtn::~CSvgImgBgBtn() = default;

void CSvgImgBgBtn::SetIcon(const QString& path)
{
    if (path.isEmpty())
    {
        m_bIcon = false;
    }
    else
    {
        m_renderer.load(path);
        m_bIcon = true;
    }
    update();
}

void CSvgImgBgBtn::paintEvent(QPaintEvent*)
{
    // As a plain widget paints: its style-sheet background, no button frame or text.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_bIcon && m_renderer.isValid())
    {
        m_renderer.render(&painter, QRectF(rect()));
    }
}
