#pragma once
// What the face alarm modules share as control-panel entries: the window is made at InitUi, enabled while shown,
// and its live view is the work that keeps the client from closing silently.

#include "ui/MainWindow/AbstractWidget.h"

#include <memory>

namespace Tessel
{
template <class Window> class CAlarmModuleEntry : public tessel::IAbstractWidget
{
public:
    QWidget* GetOperatorView() override { return m_pDlg.get(); }
    void InitUi() override
    {
        if (!m_pDlg)
        {
            m_pDlg = std::make_unique<Window>();
        }
    }
    bool ShowView() override
    {
        if (m_pDlg)
        {
            m_pDlg->EnableFunction(true);
        }
        return true;
    }
    void HideView() override
    {
        if (m_pDlg)
        {
            m_pDlg->EnableFunction(false);
            m_pDlg->ClosePreview();
        }
    }
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return m_pDlg && m_pDlg->IsWorking(); }
    void StopWorking() override
    {
        if (m_pDlg)
        {
            m_pDlg->ClosePreview();
        }
    }
    void Close() override {}

    Window* GetWindow() const { return m_pDlg.get(); }

protected:
    std::unique_ptr<Window> m_pDlg;
};
} // namespace Tessel
