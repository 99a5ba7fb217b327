#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedButtonText.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace
{
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr qreal kSmallestPoints = 6.0;
} // namespace

namespace Tessel
{
CWrappedButtonText::CWrappedButtonText(QObject* parent) : QObject(parent) {}

void CWrappedButtonText::Apply(const QList<QPushButton*>& buttons)
{
    if (buttons.isEmpty())
    {
        return;
    }
    auto* painter = new CWrappedButtonText(buttons.first()->parent());
    for (QPushButton* button : buttons)
    {
        button->installEventFilter(painter);
    }
}

QRect CWrappedButtonText::TextArea(const QPushButton& button)
{
    return button.contentsRect().adjusted(3, 1, -3, -1);
}

bool CWrappedButtonText::FitsOnOneLine(const QPushButton& button)
{
    return button.fontMetrics().horizontalAdvance(button.text()) <= TextArea(button).width();
}

QFont CWrappedButtonText::FittingFont(const QPushButton& button)
{
    const QRect area = TextArea(button);
    QFont font = button.font();
    qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    for (; points > kSmallestPoints; points -= 0.5)
    {
        font.setPointSizeF(points);
        const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, button.text());
        if (needed.width() <= area.width() && needed.height() <= area.height())
        {
            return font;
        }
    }
    font.setPointSizeF(kSmallestPoints);
    return font;
}

bool CWrappedButtonText::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || event->type() != QEvent::Paint || FitsOnOneLine(*button))
    {
        return false;
    }
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (button->isChecked())
    {
        option.state |= QStyle::State_On;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setFont(FittingFont(*button));
    painter.setPen(
        button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextArea(*button), kFlags, button->text());
    return true;
}
} // namespace Tessel
