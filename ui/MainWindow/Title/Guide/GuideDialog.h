#pragma once
// The set-up guide dialog: a stack of pages and a bar of navigation buttons whose meaning a guide delegate gives.
// Kind 1 is the alarm-panel guide, any other kind the device, group and recording schedule guide. Opened by
// plug-ins and run modally; Finished accepts, Close on a home page rejects.

#include <OxelGUIToolkit/BaseDialog.h>

#include <memory>

namespace Ui
{
class CGuideDialogClass;
}

namespace Tessel
{
class CAbstractGuideDelegate;

class CGuideDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kAlarmHostGuide = 1;

    CGuideDialog(QWidget* parent, int kind);
    ~CGuideDialog() override;

    int GetKind() const { return m_iKind; }

public slots:
    void OnHome();
    void OnPrevious();
    void OnNext();
    void OnFinished();

private:
    std::unique_ptr<Ui::CGuideDialogClass> m_pUi;
    CAbstractGuideDelegate* m_pDelegate = nullptr;
    int m_iKind;
};
} // namespace Tessel
