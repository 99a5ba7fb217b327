#pragma once
// The paging bar of a picture list: previous and next buttons, the numbered pages around the current one and
// "page / pages". Choosing a page tells SignalShowPage; the list it drives gives back the page count.

#include <QtCore/QList>
#include <QtWidgets/QFrame>

class QLabel;
class QPushButton;

namespace OxelGUIToolkit
{
class CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* parent = nullptr);

    // No pages: every control hidden.
    void HideAllPage();
    // The number of pages; the current page is kept when it still exists, else the last one is current.
    void SetPageInfo(unsigned int pages);
    // Makes the page current (1-based, within the count) and tells SignalShowPage.
    void ShowSelectedPage(unsigned int page);
    unsigned int GetPageCount() const { return m_uiPages; }
    unsigned int GetCurrentPage() const { return m_uiCurrent; }

Q_SIGNALS:
    void SignalShowPage(unsigned int page);

private:
    void UpdateButtons();

    QPushButton* m_pPrevious;
    QPushButton* m_pNext;
    QList<QPushButton*> m_lstPages;
    QLabel* m_pLabel;
    unsigned int m_uiPages = 0;
    unsigned int m_uiCurrent = 0;
};
} // namespace OxelGUIToolkit
