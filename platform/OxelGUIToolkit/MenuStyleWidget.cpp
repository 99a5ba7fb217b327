#include <OxelGUIToolkit/MenuStyleWidget.h>

#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
CMenuStyleWidget::CMenuStyleWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_pLayout(new QVBoxLayout(this))
{
    // The owner's style sheet border and mask frame the content; a translucent window would show black where
    // no compositor runs.
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
}

CMenuStyleWidget::~CMenuStyleWidget() = default;

void CMenuStyleWidget::SetContentWidget(QWidget* content)
{
    if (content == m_pContent)
    {
        return;
    }
    delete m_pContent;
    m_pContent = content;
    if (content != nullptr)
    {
        m_pLayout->addWidget(content);
    }
}
} // namespace OxelGUIToolkit
