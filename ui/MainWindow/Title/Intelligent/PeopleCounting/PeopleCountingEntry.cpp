#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingEntry.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CPeopleCountingEntry::CPeopleCountingEntry(bool smart) : m_bSmart(smart) {}

CPeopleCountingEntry::~CPeopleCountingEntry()
{
    delete m_pPage;
    m_pPage = nullptr;
}

QWidget* CPeopleCountingEntry::GetOperatorView()
{
    return m_pPage;
}

void CPeopleCountingEntry::InitUi()
{
    if (m_pPage == nullptr)
    {
        m_pPage = new CPeopleCountingDlg(m_bSmart);
    }
}

QPixmap CPeopleCountingEntry::Icon(const char* path)
{
    InitPeopleCountingResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace Tessel
