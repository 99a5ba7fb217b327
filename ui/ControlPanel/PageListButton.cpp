#include "ui/ControlPanel/PageListButton.h"

#include "ui/ControlPanel/PageButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

namespace Tessel
{
namespace
{
QSpacerItem* NewSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

CPageListButton::CPageListButton(QWidget* parent)
    : QWidget(parent), m_pLayout(new QHBoxLayout(this)), m_pLeftSpacer(NewSpacer()), m_pRightSpacer(NewSpacer())
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

CPageListButton::~CPageListButton()
{
    // The row would delete the spacers it holds with itself.
    RemoveAllButton();
    delete m_pLeftSpacer;
    delete m_pRightSpacer;
}

void CPageListButton::AddPageListButton(CPageButton* button)
{
    if (button == nullptr)
    {
        return;
    }
    m_pLayout->addWidget(button);
    button->show();
}

void CPageListButton::AddLeftQSpacerItem()
{
    m_pLayout->addItem(m_pLeftSpacer);
}

void CPageListButton::AddRightQSpacerItem()
{
    m_pLayout->addItem(m_pRightSpacer);
}

void CPageListButton::RemovePageListButton(CPageButton* button)
{
    if (button == nullptr)
    {
        return;
    }
    m_pLayout->removeWidget(button);
    button->hide();
}

void CPageListButton::RemoveAllButton()
{
    while (QLayoutItem* item = m_pLayout->takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            widget->hide();
            delete item;
        }
        else if (item != m_pLeftSpacer && item != m_pRightSpacer)
        {
            delete item;
        }
    }
}
} // namespace Tessel
