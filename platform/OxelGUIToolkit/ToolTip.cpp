#include <OxelGUIToolkit/SimHooks.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtCore/QRect>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr int kGap = 6;
// Narrower room than this beside a field is no place for a hint: it goes below the field.
constexpr int kLeastRoom = 100;
// The widest a hint becomes that runs on past its window's edge.
constexpr int kWideHint = 2 * OxelGUIToolkit::CToolTip::kFieldHintRoom;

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
void Unwrap(QLabel* tip, const QString& shown)
{
    tip->setText(shown);
    tip->setWordWrap(false);
    tip->setMinimumSize(0, 0);
    tip->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    tip->adjustSize();
}

// The tip broken into lines of at most `width`.
void Wrap(QLabel* tip, const QString& text, int width)
{
    tip->setText(QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                 QStringLiteral("</p>"));
    tip->setWordWrap(true);
    tip->setMinimumSize(0, 0);
    tip->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int height = tip->heightForWidth(width);
    tip->setFixedSize(width, height);
    tip->setMinimumSize(0, 0);
    tip->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    tip->resize(width, height);
}

// What an operator reads or clicks in the field's window, the field aside: a hint must leave these to be seen.
QList<QRect> ControlsBeside(const QWidget* field)
{
    QList<QRect> controls;
    const QWidget* window = field->window();
    for (const QWidget* child : window->findChildren<QWidget*>())
    {
        if (child->isWindow() || !child->isVisible() || child == field || field->isAncestorOf(child) ||
            child->isAncestorOf(field))
        {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(child);
        const bool shows = label != nullptr ? !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
                                            : qobject_cast<const QAbstractButton*>(child) != nullptr ||
                                                  qobject_cast<const QLineEdit*>(child) != nullptr ||
                                                  qobject_cast<const QComboBox*>(child) != nullptr ||
                                                  qobject_cast<const QAbstractSpinBox*>(child) != nullptr;
        if (shows)
        {
            controls << QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
        }
    }
    return controls;
}

bool CoversNone(const QRect& place, const QList<QRect>& controls)
{
    return std::none_of(controls.begin(), controls.end(),
                        [&place](const QRect& control) { return control.intersects(place); });
}

// The tip's place beside the field, at its height and moved into `area`.
QRect Beside(const QRect& box, const QSize& size, int left, const QRect& area)
{
    QRect place(QPoint(left, box.center().y() - size.height() / 2), size);
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - size.width() + 1)));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() - size.height() + 1)));
    return place;
}

// Inside the field's window: to the field's right, wrapped to the room there, else just below it.
QPoint InsideWindow(const QRect& box, const QRect& window, QLabel* tip, const QString& text)
{
    const int room = window.right() - box.right() - 2 * kGap;
    if (tip->width() > room && room >= kLeastRoom)
    {
        Wrap(tip, text, room);
    }
    QPoint place(box.right() + kGap, box.center().y() - tip->height() / 2);
    if (place.x() + tip->width() > window.right())
    {
        place = QPoint(box.left(), box.bottom() + 2);
    }
    place.setX(std::max(window.left(), std::min(place.x(), window.right() - tip->width())));
    place.setY(std::max(window.top(), std::min(place.y(), window.bottom() - tip->height())));
    return place;
}

// Beside the field, inside its window (InsideWindow). A hint that would cover a control of the window there (one
// too long for the room) runs on from the field past the window's edge, or stands beside the window, where it
// covers none; it never leaves the screen.
QPoint BesideField(const QWidget* field, QLabel* tip, const QString& text, const QString& shown)
{
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QRect window = field->window()->frameGeometry();
    const QList<QRect> controls = ControlsBeside(field);
    const QPoint inside = InsideWindow(box, window, tip, text);
    if (CoversNone(QRect(inside, tip->size()), controls))
    {
        return inside;
    }
    const QScreen* screenOfField = field->screen();
    const QRect screen = screenOfField != nullptr ? screenOfField->availableGeometry() : window;
    struct Candidate
    {
        int left;
        int width;
    };
    const int pastEdge = std::min(kWideHint, screen.right() - box.right() - 2 * kGap);
    const int rightOfWindow = std::min(kWideHint, screen.right() - window.right() - 2 * kGap);
    const int leftOfWindow = std::min(kWideHint, window.left() - screen.left() - 2 * kGap);
    const Candidate candidates[] = {
        {box.right() + kGap, pastEdge},
        {window.right() + kGap, rightOfWindow},
        {window.left() - kGap - leftOfWindow, leftOfWindow},
    };
    for (const Candidate& candidate : candidates)
    {
        if (candidate.width < kLeastRoom)
        {
            continue;
        }
        Unwrap(tip, shown);
        if (tip->width() > candidate.width)
        {
            Wrap(tip, text, candidate.width);
        }
        const QRect place = Beside(box, tip->size(), candidate.left, screen);
        if (screen.contains(place) && CoversNone(place, controls))
        {
            return place.topLeft();
        }
    }
    // Nowhere free: inside the window all the same.
    Unwrap(tip, shown);
    return InsideWindow(box, window, tip, text);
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
        Unwrap(shown, shown->text());
    }
    QToolTip::showText(globalPoint, rich, widget);
    // QToolTip puts the hint under the pointer's place, over the field and the controls below it.
    const QWidget* field = FieldAt(globalPoint, widget);
    QLabel* tip = rich.isEmpty() || field == nullptr ? nullptr : ShownTip();
    if (tip != nullptr)
    {
        tip->move(BesideField(field, tip, text, rich));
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
