#pragma once
// The general guide's three steps: the borrowed device management page on its device tab, then its group tab,
// then a recording schedule page, framed by the three-step bar and the dialog's buttons.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>

namespace Ui
{
class CGuidePageWidgetClass;
}

namespace Tessel
{
class CResourcePageLoan;
class CRecordSchedule;

class CGuidePageWidget : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    CGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent);
    ~CGuidePageWidget() override;

    int GetPageType() const override { return kStepPage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
    // Asks to save a changed recording schedule when that page is the one shown.
    void PopupSaveInformation();

    int GetCurrentStep() const { return m_iCurrentStep; }

private:
    void ShowStepButtons();

    std::unique_ptr<Ui::CGuidePageWidgetClass> m_pUi;
    std::unique_ptr<CResourcePageLoan> m_pResMgrLoan;
    CRecordSchedule* m_pRecordSchedule = nullptr;
    int m_iCurrentStep = 0;
};
} // namespace Tessel
