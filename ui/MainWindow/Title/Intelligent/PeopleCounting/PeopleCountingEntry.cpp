#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingEntry.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"

namespace Tessel
{
CPeopleCountingEntry::CPeopleCountingEntry(bool smart) : m_bSmart(smart) {}

void CPeopleCountingEntry::LoadPictures() const
{
    InitPeopleCountingResources();
}

QWidget* CPeopleCountingEntry::MakePage() const
{
    return new CPeopleCountingDlg(m_bSmart);
}
} // namespace Tessel
