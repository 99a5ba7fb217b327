#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/WrapTextButton.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

CWrapTextButton::CWrapTextButton(QWidget* parent) : QPushButton(parent)
{
    // Narrower than its one-line text where the column asks it, taller by the lines it then needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::PushButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect CWrapTextButton::TextArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QSize CWrapTextButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    hint.setHeight(heightForWidth(hint.width()));
    return hint;
}

int CWrapTextButton::Sides() const
{
    return std::max(0, width() - TextArea().width());
}

QSize CWrapTextButton::minimumSizeHint() const
{
    // As narrow as the widest word with the style's room around the text.
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    }
    return QSize(widest + Sides(), QPushButton::minimumSizeHint().height());
}

int CWrapTextButton::heightForWidth(int width) const
{
    const int one = QPushButton::sizeHint().height();
    const int room = std::max(1, width - Sides());
    const int lines = fontMetrics().boundingRect(QRect(0, 0, room, 100000), kFlags, text()).height();
    return std::max(one, one - fontMetrics().height() + lines);
}

void CWrapTextButton::paintEvent(QPaintEvent* event)
{
    const QRect area = TextArea();
    if (fontMetrics().horizontalAdvance(text()) <= area.width())
    {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, kFlags, text());
}
} // namespace Tessel
