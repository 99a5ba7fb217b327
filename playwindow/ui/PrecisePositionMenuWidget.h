#pragma once
// The "Precise Position" sub-menu: a date-and-time picker whose choice becomes a jump to that time.

#include <OxelGUIToolkit/WidgetMenu.h>

#include <memory>

class QDateTime;
class Ui_CPrecisePositionMenuWidgetClassUi;

namespace OxelPlayWindow
{
class CPrecisePositionMenuWidget : public OxelGUIToolkit::CWidgetMenu
{
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* parent);
    ~CPrecisePositionMenuWidget() override;

signals:
    // Each date and time the picker reports, unchanged.
    void SignalDateChanged(const QDateTime& dateTime);

private:
    std::unique_ptr<Ui_CPrecisePositionMenuWidgetClassUi> m_pUi;
};
} // namespace OxelPlayWindow
