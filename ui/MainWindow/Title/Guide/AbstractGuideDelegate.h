#pragma once
// What the guide dialog's buttons do: a delegate fills the dialog's page stack and answers Home, Previous, Next
// and Finished; pages with several steps answer them too and pass them on to their step bar.

namespace Ui
{
class CGuideDialogClass;
}

namespace Tessel
{
class CAbstractGuideDelegate
{
public:
    // The dialog's form is not owned; null for a step bar.
    explicit CAbstractGuideDelegate(Ui::CGuideDialogClass* form) : m_pGuideUi(form) {}
    virtual ~CAbstractGuideDelegate() {}
    CAbstractGuideDelegate(const CAbstractGuideDelegate&) = delete;
    CAbstractGuideDelegate& operator=(const CAbstractGuideDelegate&) = delete;

    virtual void Home() = 0;
    virtual void Previous() = 0;
    virtual void Next() = 0;
    // True: the dialog is accepted.
    virtual bool Finished() = 0;

protected:
    Ui::CGuideDialogClass* m_pGuideUi;
};
} // namespace Tessel
