#include <OxelGUIToolkit/MenuStyleWidget.h>

#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
CMenuStyleWidget::CMenuStyleWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_pLayout(new QVBoxLayout(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_pLayout->setContentsMargins(15, 15, 15, 15);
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
