#include <OxelGUIToolkit/TableWidget.h>

#include <QtWidgets/QHeaderView>

namespace OxelGUIToolkit
{
CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    // Only a cell showing a picture is a button; a click on any other cell only selects its row.
    connect(this, &QTableWidget::clicked, this,
            [this](const QModelIndex& index)
            {
                if (index.data(Qt::DecorationRole).isValid())
                {
                    emit SignalClicked(index);
                }
            });
}
} // namespace OxelGUIToolkit
