#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtCore/QRect>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr int kGap = 6;
// Narrower room than this beside a field is no place for a hint: it goes below the field.
constexpr int kLeastRoom = 100;

// The field a form check speaks of: the widget given, or the focused one (the check focuses it first), when
// the point is its top-left corner.
QWidget* FieldAt(const QPoint& globalPoint, QWidget* widget)
{
    for (QWidget* candidate : {widget, QApplication::focusWidget()})
    {
        if (candidate != nullptr && candidate->isVisible() && candidate->mapToGlobal(QPoint(0, 0)) == globalPoint)
        {
            return candidate;
        }
    }
    return nullptr;
}

QLabel* ShownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->inherits("QTipLabel") && widget->isVisible())
        {
            return qobject_cast<QLabel*>(widget);
        }
    }
    return nullptr;
}

// The tip as QToolTip leaves it: one line per line of the text, as wide as it needs.
void Unwrap(QLabel* tip)
{
    tip->setWordWrap(false);
    tip->setMinimumWidth(0);
    tip->setMaximumWidth(QWIDGETSIZE_MAX);
}

// Beside the field, inside its window: to its right, wrapped to the room there, else just below it.
QPoint BesideField(const QWidget* field, QLabel* tip, const QString& text)
{
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect window = field->window()->frameGeometry();
    const int room = window.right() - box.right() - 2 * kGap;
    if (tip->width() > room && room >= kLeastRoom)
    {
        tip->setText(QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                     QStringLiteral("</p>"));
        tip->setWordWrap(true);
        tip->setFixedWidth(room);
        tip->setFixedHeight(tip->heightForWidth(room));
        tip->setMinimumHeight(0);
        tip->setMaximumHeight(QWIDGETSIZE_MAX);
        tip->resize(room, tip->heightForWidth(room));
    }
    const QSize size = tip->size();
    QPoint place(box.right() + kGap, box.center().y() - size.height() / 2);
    if (place.x() + size.width() > window.right())
    {
        place = QPoint(box.left(), box.bottom() + 2);
    }
    place.setX(std::max(window.left(), std::min(place.x(), window.right() - size.width())));
    place.setY(std::max(window.top(), std::min(place.y(), window.bottom() - size.height())));
    return place;
}
} // namespace

namespace OxelGUIToolkit
{
void CToolTip::ShowText(const QPoint& globalPoint, const QString& text, QWidget* widget)
{
    OxelGUIToolkitSim::Hooks::RecordToolTip(text, globalPoint, widget);
    // QToolTip guesses rich text; escaping keeps markup in device names as it was typed. Its rich text wraps at
    // a guessed width, which breaks even short hints: lines break only where the text does.
    QString rich;
    if (!text.isEmpty())
    {
        rich = QStringLiteral("<p style='white-space:pre'>") +
               text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    if (QLabel* shown = ShownTip())
    {
        // QToolTip shows the next text in the same label: as it left it.
        Unwrap(shown);
    }
    QToolTip::showText(globalPoint, rich, widget);
    // QToolTip puts the hint under the pointer's place, over the field and the controls below it.
    const QWidget* field = FieldAt(globalPoint, widget);
    QLabel* tip = rich.isEmpty() || field == nullptr ? nullptr : ShownTip();
    if (tip != nullptr)
    {
        tip->move(BesideField(field, tip, text));
    }
}

void CToolTip::KeepFieldHintRoom(QWidget* form)
{
    if (form->layout() != nullptr)
    {
        QMargins margins = form->layout()->contentsMargins();
        margins.setRight(margins.right() + kFieldHintRoom);
        form->layout()->setContentsMargins(margins);
    }
}
} // namespace OxelGUIToolkit
