#pragma once
// The alarm-panel guide's three steps: the borrowed device management page to choose the alarm host, its device
// settings, and the completion page.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>

namespace Ui
{
class CAlarmGuidePageWidgetClass;
}

namespace Tessel
{
class CCurDealAlarm;
class CDevConfigWidget;
class CResourcePageLoan;

class CAlarmGuidePageWidget : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    CAlarmGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent);
    ~CAlarmGuidePageWidget() override;

    int GetPageType() const override { return kStepPage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
    void PopupSaveInformation();

    int GetCurrentStep() const { return m_iCurrentStep; }
    // The notice for a failed device check's reason; empty for the right check, which told the operator itself.
    static QString NoticeOf(int reason);

private:
    // Step 0's device check; false keeps the guide there after the notice.
    bool TakeSelectedDevice();
    void SetBarTexts();

    std::unique_ptr<Ui::CAlarmGuidePageWidgetClass> m_pUi;
    std::unique_ptr<CResourcePageLoan> m_pResMgrLoan;
    CDevConfigWidget* m_pDevConfig = nullptr;
    CCurDealAlarm* m_pCurDealAlarm = nullptr;
    int m_iCurrentStep = 0;
};
} // namespace Tessel
