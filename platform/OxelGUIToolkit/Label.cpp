/*
 * Keeps a caption and its punctuation apart and shows them joined, and turns mouse events into
 * signals. Each handler calls the base class first and emits last, so receivers run after Qt's own
 * handling.
 */
#include <OxelGUIToolkit/Label.h>

#include <QtGui/QMouseEvent>

namespace OxelGUIToolkit
{
CLabel::CLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Set after the format, so the text is never taken for rich text.
    setText(text);
}

void CLabel::SetStrText(const QString& text)
{
    m_strText = text;
    setText(m_strText + m_strPunctuation);
}

void CLabel::SetStrPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    setText(m_strText + m_strPunctuation);
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label and released outside gives no click.
    const bool bClicked = m_bPressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_bPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (bClicked)
    {
        emit SignalMouseClicked();
    }
}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler calls mousePressEvent, so the second release counts too: a double click
    // gives clicked, double clicked, clicked.
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
    {
        emit SignalDoubleClicked();
    }
}

void CLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit SignalMouseEnter();
}

void CLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit SignalMouseLeave();
}
} // namespace OxelGUIToolkit
