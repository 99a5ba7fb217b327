#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingEntry.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

namespace Tessel
{
CPeopleCountingEntry::CPeopleCountingEntry(bool smart, const SModuleEntryTexts& texts)
    : CPageModuleEntry(texts), m_bSmart(smart)
{
}

QWidget* CPeopleCountingEntry::MakePage() const
{
    return new CPeopleCountingDlg(m_bSmart);
}
} // namespace Tessel
