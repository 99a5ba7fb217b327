#pragma once
// The recorder edition's guide page: its disk management, camera import and recording schedule pages in three
// steps; the step is the stack's index.

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <memory>

namespace Ui
{
class CGuidePageWidgetClass;
}

namespace Tessel
{
class CRecordSchedule;

class CGuidePageWidgetKelva : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    CGuidePageWidgetKelva(Ui::CGuideDialogClass* form, QWidget* parent);
    ~CGuidePageWidgetKelva() override;

    int GetPageType() const override { return kStepPage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;
    void PopupSaveInformation();

private:
    void UpdateButtons(bool alwaysNext);

    std::unique_ptr<Ui::CGuidePageWidgetClass> m_pUi;
    CRecordSchedule* m_pRecordSchedule = nullptr;
};
} // namespace Tessel
