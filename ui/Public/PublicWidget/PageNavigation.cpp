#include "ui/Public/PublicWidget/PageNavigation.h"

#include <OxelGUIToolkit/IntValidator.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace Tessel::PageNavigation
{
void ShowPage(const SButtons& bar, int iCurrentPage, int iPageCount)
{
    bar.pHome->setEnabled(iCurrentPage != 1);
    bar.pPrevious->setEnabled(iCurrentPage != 1);
    bar.pNext->setEnabled(iCurrentPage != iPageCount);
    bar.pLast->setEnabled(iCurrentPage != iPageCount);
    bar.pPageLabel->setText(QStringLiteral("%1/%2").arg(iCurrentPage).arg(iPageCount));
}

void ShowPicturesOnly(const SButtons& bar)
{
    for (QAbstractButton* button : {bar.pHome, bar.pPrevious, bar.pNext, bar.pLast})
    {
        button->setAccessibleName(button->text());
        button->setText(QString());
    }
}

void ResetPageInput(QLineEdit* edit, int iPageCount)
{
    const QValidator* old = edit->validator();
    edit->setValidator(new OxelGUIToolkit::CIntValidator(1, iPageCount, edit));
    if (old != nullptr && old->parent() == edit)
    {
        delete old;
    }
    edit->clear();
}

bool IsPage(int iPage, int iPageCount)
{
    return iPage >= 1 && iPage <= iPageCount;
}

bool JumpTarget(const QLineEdit* edit, int iCurrentPage, int& iTarget)
{
    // The validator lets a lone sign stand while a number is being typed; only a whole page number jumps.
    if (!edit->hasAcceptableInput())
    {
        return false;
    }
    bool ok = false;
    iTarget = edit->text().trimmed().toInt(&ok);
    return ok && iTarget != iCurrentPage;
}
} // namespace Tessel::PageNavigation
