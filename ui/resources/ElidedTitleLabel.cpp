#include "ui/resources/ElidedTitleLabel.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace Tessel
{
CElidedTitleLabel::CElidedTitleLabel(QWidget* parent) : QLabel(parent) {}

QSize CElidedTitleLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QRect CElidedTitleLabel::TextRect() const
{
    const int indent = std::max(0, this->indent());
    return contentsRect().adjusted(indent, 0, 0, 0);
}

QString CElidedTitleLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

bool CElidedTitleLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty())
    {
        const QString shown = ShownText();
        if (shown != text())
        {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        }
        else
        {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}

void CElidedTitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}
} // namespace Tessel
