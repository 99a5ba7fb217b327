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

bool JumpTarget(const QLineEdit* edit, int iCurrentPage, int& iTarget)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
    {
        return false;
    }
    iTarget = text.toInt();
    return iTarget != iCurrentPage;
}
} // namespace Tessel::PageNavigation
