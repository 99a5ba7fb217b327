#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"

#include <QtWidgets/QWidget>

namespace Tessel
{
CPeopleCountingSearchManager::CPeopleCountingSearchManager(QObject* parent) : QObject(parent) {}

void CPeopleCountingSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget != nullptr)
    {
        m_pParentWidget = widget;
    }
}

QWidget* CPeopleCountingSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}
} // namespace Tessel
