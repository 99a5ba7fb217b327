#include "ui/SystemOption/SystemOptionWidget.h"

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type)
    : OxelGUIToolkit::CBaseDialog(parent), m_firstPage(type)
{
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

SystemOptionType::Type CSystemOptionWidget::GetFirstPage() const
{
    return m_firstPage;
}
