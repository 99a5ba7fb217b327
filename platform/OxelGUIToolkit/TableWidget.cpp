#include <OxelGUIToolkit/TableWidget.h>

#include <QtWidgets/QHeaderView>

namespace OxelGUIToolkit
{
CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& index) { emit SignalClicked(index); });
}
} // namespace OxelGUIToolkit
