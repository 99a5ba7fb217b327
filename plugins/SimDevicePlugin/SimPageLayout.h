#pragma once
// The layout both plug-in pages share: a bold title, the buttons with the count at the right, the table below.

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <initializer_list>

namespace SimDevice
{
inline void LayOutPage(QWidget& page, const QString& title, std::initializer_list<QPushButton*> buttons, QLabel& count,
                       QTableView& table)
{
    auto* head = new QLabel(title, &page);
    QFont font = head->font();
    font.setBold(true);
    head->setFont(font);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
    {
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(&count);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(head);
    layout->addLayout(row);
    layout->addWidget(&table);
}
} // namespace SimDevice
