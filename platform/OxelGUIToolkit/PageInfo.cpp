#include <OxelGUIToolkit/PageInfo.h>

#include <QtCore/QVariant>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kPageButtons = 7; // numbered pages shown around the current one
}

CPageInfo::CPageInfo(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    layout->addStretch();
    m_pPrevious = new QPushButton(QStringLiteral("<"), this);
    m_pPrevious->setObjectName("m_pPreviousPage");
    m_pPrevious->setFixedSize(28, 22);
    layout->addWidget(m_pPrevious);
    for (int i = 0; i < kPageButtons; ++i)
    {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("m_pPage%1").arg(i));
        button->setFixedHeight(22);
        button->setMinimumWidth(28);
        button->setCheckable(true);
        layout->addWidget(button);
        m_lstPages.append(button);
        connect(button, &QPushButton::clicked, this,
                [this, button] { ShowSelectedPage(button->property("page").toUInt()); });
    }
    m_pNext = new QPushButton(QStringLiteral(">"), this);
    m_pNext->setObjectName("m_pNextPage");
    m_pNext->setFixedSize(28, 22);
    layout->addWidget(m_pNext);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("m_pPageLabel");
    layout->addWidget(m_pLabel);
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { ShowSelectedPage(m_uiCurrent - 1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { ShowSelectedPage(m_uiCurrent + 1); });
    HideAllPage();
}

void CPageInfo::HideAllPage()
{
    m_uiPages = 0;
    m_uiCurrent = 0;
    UpdateButtons();
}

void CPageInfo::SetPageInfo(unsigned int pages)
{
    m_uiPages = pages;
    m_uiCurrent = pages == 0 ? 0 : std::clamp(m_uiCurrent, 1u, pages);
    UpdateButtons();
}

void CPageInfo::ShowSelectedPage(unsigned int page)
{
    if (page < 1 || page > m_uiPages)
    {
        return;
    }
    m_uiCurrent = page;
    UpdateButtons();
    emit SignalShowPage(page);
}

void CPageInfo::UpdateButtons()
{
    const bool any = m_uiPages > 0;
    m_pPrevious->setVisible(any);
    m_pNext->setVisible(any);
    m_pLabel->setVisible(any);
    m_pPrevious->setEnabled(m_uiCurrent > 1);
    m_pNext->setEnabled(m_uiCurrent < m_uiPages);
    m_pLabel->setText(any ? QStringLiteral("%1/%2").arg(m_uiCurrent).arg(m_uiPages) : QString());
    // A window of numbered pages with the current one in the middle where it can be.
    const unsigned int shown = std::min<unsigned int>(m_uiPages, kPageButtons);
    unsigned int first = m_uiCurrent > shown / 2 ? m_uiCurrent - shown / 2 : 1;
    first = std::max(1u, std::min(first, m_uiPages - shown + 1));
    for (int i = 0; i < m_lstPages.size(); ++i)
    {
        QPushButton* button = m_lstPages.at(i);
        const bool visible = static_cast<unsigned int>(i) < shown;
        button->setVisible(visible);
        if (visible)
        {
            const unsigned int page = first + static_cast<unsigned int>(i);
            button->setProperty("page", page);
            button->setText(QString::number(page));
            button->setChecked(page == m_uiCurrent);
        }
    }
}
} // namespace OxelGUIToolkit
