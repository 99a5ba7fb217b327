#include <OxelGUIToolkit/AbstractItemViewDelegate.h>

namespace OxelGUIToolkit
{
CAbstractItemViewDelegate::CAbstractItemViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CAbstractItemViewDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
}
} // namespace OxelGUIToolkit
