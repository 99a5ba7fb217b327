#pragma once
// The page navigator's rules, shared by the paged list's bar and the stand-alone page controller.

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace Tessel::PageNavigation
{
struct SButtons
{
    QAbstractButton* pHome;
    QAbstractButton* pPrevious;
    QAbstractButton* pNext;
    QAbstractButton* pLast;
    QLabel* pPageLabel;
};

// Home and Previous only off page 1, Next and Last only off the last page; the label reads "current/count".
void ShowPage(const SButtons& bar, int iCurrentPage, int iPageCount);
// The four page buttons are 24-pixel pictures: their captions stay as tool tips and accessible names, since
// drawn beside the picture they would be cut to a few letters.
void ShowPicturesOnly(const SButtons& bar);
// The page input takes 1 to the page count and is emptied.
void ResetPageInput(QLineEdit* edit, int iPageCount);
// A page the navigator may go to: 1 to the page count. Before the first count there is none, though the buttons
// stand enabled.
bool IsPage(int iPage, int iPageCount);
// The page typed into the input when it is a whole page number other than the current one.
bool JumpTarget(const QLineEdit* edit, int iCurrentPage, int& iTarget);
} // namespace Tessel::PageNavigation
