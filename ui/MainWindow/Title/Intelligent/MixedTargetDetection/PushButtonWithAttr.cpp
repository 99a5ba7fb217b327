/*
 * Keeps its own selection flag beside Qt's checked state and the attribute record; a click flips
 * the flag, copies it to the other two and reports the record.
 */
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/PushButtonWithAttr.h"

namespace Tessel
{
CPushButtonWithAttr::CPushButtonWithAttr(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &CPushButtonWithAttr::OnClicked);
}

CPushButtonWithAttr::~CPushButtonWithAttr() = default;

void CPushButtonWithAttr::SetAttribute(AttrStruct attr)
{
    m_attr = attr;
    m_bSelect = attr.bSelected;
    setChecked(m_bSelect);
}

// setChecked does not emit clicked, so this causes no report.
void CPushButtonWithAttr::SetSelectStatus(bool select)
{
    m_bSelect = select;
    setChecked(select);
}

void CPushButtonWithAttr::OnClicked()
{
    // The flag decides, not the state Qt has already toggled.
    m_bSelect = !m_bSelect;
    setChecked(m_bSelect);
    m_attr.bSelected = m_bSelect;
    Q_EMIT SignalClicked(m_attr);
}
} // namespace Tessel
