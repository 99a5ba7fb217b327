#include <OxelGUIToolkit/Action.h>

#include <QtWidgets/QAbstractButton>

namespace OxelGUIToolkit
{
CAction::CAction(QObject* parent) : QAction(parent)
{
    connect(this, &QAction::changed, this, &CAction::SyncButton);
}

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent)
{
    connect(this, &QAction::changed, this, &CAction::SyncButton);
}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent)
{
    connect(this, &QAction::changed, this, &CAction::SyncButton);
}

CAction::~CAction() = default;

void CAction::SetLinkButton(QAbstractButton* button)
{
    if (m_linkButton)
        disconnect(m_clickConnection);
    m_linkButton = button;
    if (!button)
        return;
    // A checkable action toggles itself on trigger, so the button must not toggle as well.
    m_clickConnection = connect(button, &QAbstractButton::clicked, this, [this]() { trigger(); });
    SyncButton();
}

QAbstractButton* CAction::GetLinkButton() const
{
    return m_linkButton.data();
}

void CAction::SyncButton()
{
    if (!m_linkButton)
        return;
    m_linkButton->setIcon(icon());
    m_linkButton->setText(text());
    m_linkButton->setToolTip(toolTip());
    m_linkButton->setEnabled(isEnabled());
    m_linkButton->setCheckable(false);
    m_linkButton->setVisible(isVisible());
}
} // namespace OxelGUIToolkit
