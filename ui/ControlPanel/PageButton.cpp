#include "ui/ControlPanel/PageButton.h"

namespace Tessel
{
namespace
{
constexpr int kSide = 24;
} // namespace

CPageButton::CPageButton(unsigned int pageIndex, QWidget* parent) : QToolButton(parent), m_uiPageIndex(pageIndex)
{
    setMinimumSize(kSide, kSide);
    setMaximumSize(kSide, kSide);
    setCheckable(true);
    connect(this, &QToolButton::clicked, this, &CPageButton::OnSignalClicked);
}

CPageButton::~CPageButton() = default;

void CPageButton::SetSelected(bool selected)
{
    setChecked(selected);
}

void CPageButton::OnSignalClicked()
{
    emit SignalPageButtonClicked(m_uiPageIndex);
}
} // namespace Tessel
