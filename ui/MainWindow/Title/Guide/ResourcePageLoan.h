#pragma once
// The main window's live device management page, lent to a set-up guide: the frame that shows it keeps a still
// picture meanwhile, and the page goes back with its tab, tab header and add-device-type node as they were.

#include <QtCore/QPointer>

class QWidget;

namespace Tessel
{
class CBaseDragFrame;
class CResourceMgr;

class CResourcePageLoan
{
public:
    // Takes the page (log lines in "[Guide]"); Page() is null when the main window has none.
    CResourcePageLoan();
    // Gives it back when that has not been done.
    ~CResourcePageLoan();
    CResourcePageLoan(const CResourcePageLoan&) = delete;
    CResourcePageLoan& operator=(const CResourcePageLoan&) = delete;

    CResourceMgr* Page() const;
    // Selects the page's tab, when there is a page.
    void SetTab(int index) const;
    // Restores the page, hides it, takes it out of the guide and lets its frame show it live again.
    void GiveBack();

    // The main window's frame that shows the module, when it is a tab frame; null otherwise.
    static CBaseDragFrame* FrameOf(const QString& frameID, const QString& pluginID);

private:
    QPointer<CResourceMgr> m_pPage;
    int m_iTabIndex = 0;
    bool m_bGivenBack = false;
};
} // namespace Tessel
