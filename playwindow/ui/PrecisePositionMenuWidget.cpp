#include "playwindow/ui/PrecisePositionMenuWidget.h"

#include "ui_PrecisePositionMenuWidget.h"

namespace OxelPlayWindow
{
CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent)
    : OxelGUIToolkit::CWidgetMenu(parent), m_pUi(std::make_unique<Ui_CPrecisePositionMenuWidgetClassUi>())
{
    m_pUi->setupUi(this);
    // The form's own size: the pop-up does not shrink it to the least its fields need.
    setMinimumSize(size());
    connect(m_pUi->m_pCalendarTimeWidget, &OxelGUIToolkit::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

CPrecisePositionMenuWidget::~CPrecisePositionMenuWidget() = default;
} // namespace OxelPlayWindow
