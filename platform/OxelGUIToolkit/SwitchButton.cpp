/*
 * Chooses the picture and text of a flat button from its checked state. The base button's checked
 * flag is the one record of on or off; the click handler, SetOn and SetPixmapAndText each end in
 * ShowState, which redraws from it.
 */
#include <OxelGUIToolkit/SwitchButton.h>

#include <QtGui/QIcon>

namespace OxelGUIToolkit
{
CSwitchButton::CSwitchButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0px;}"));
    connect(this, &QPushButton::clicked, this,
            [this](bool on)
            {
                // Qt flips the checked flag before it sends clicked(), so the new picture is in
                // place when the receivers of SignalClicked run.
                ShowState();
                emit SignalClicked(on);
            });
}

void CSwitchButton::SetPixmapAndText(const QString& onPixmap, const QString& onText, const QString& offPixmap,
                                     const QString& offText, bool showText)
{
    m_onPixmap = QPixmap(onPixmap);
    m_offPixmap = QPixmap(offPixmap);
    m_onText = onText;
    m_offText = offText;
    m_bShowText = showText;
    ShowState();
}

bool CSwitchButton::IsOn() const
{
    return isChecked();
}

void CSwitchButton::SetOn(bool on)
{
    // Direct state change: clicked() is only sent for the operator's clicks.
    setChecked(on);
    ShowState();
}

void CSwitchButton::resizeEvent(QResizeEvent* event)
{
    // The picture fills the switch, whatever size its owner gives it.
    setIconSize(size());
    QPushButton::resizeEvent(event);
}

void CSwitchButton::ShowState()
{
    const bool on = isChecked();
    const QPixmap& picture = on ? m_onPixmap : m_offPixmap;
    setIcon(QIcon(picture));
    // An empty text clears what an earlier call with showText may have left.
    setText(m_bShowText ? (on ? m_onText : m_offText) : QString());
}
} // namespace OxelGUIToolkit
