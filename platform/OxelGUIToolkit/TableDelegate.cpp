/*
 * Gives table cells an editor chosen by their data. The model's string list decides in
 * createEditor, and from then on the editor's own type decides, so loading and storing take the
 * same branch as creation without reading the list again. Cells without a list keep the standard
 * Qt editors. Tool tips are answered here too.
 */
#include <OxelGUIToolkit/ComboBox.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/TableDelegate.h>
#include <OxelGUIToolkit/ToolTipText.h>

#include <QtGui/QHelpEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace OxelGUIToolkit
{
namespace
{
QStringList ChoicesOf(const QModelIndex& index)
{
    return index.data(StringListRole).toStringList();
}
} // namespace

CTableDelegate::CTableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QStringList choices = ChoicesOf(index);
    if (choices.isEmpty())
    {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* pCombo = new CComboBox(parent);
    pCombo->addItems(choices);
    // Signals are not const while createEditor is, hence the cast. The commit must come before the
    // close, since the view lets go of the editor on closing.
    auto* pSelf = const_cast<CTableDelegate*>(this);
    connect(pCombo, QOverload<int>::of(&QComboBox::activated), pSelf,
            [pSelf, pCombo]()
            {
                emit pSelf->commitData(pCombo);
                emit pSelf->closeEditor(pCombo);
            });
    return pCombo;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(editor))
    {
        const int iCurrent = pCombo->findText(index.data(Qt::DisplayRole).toString());
        // A text matching none of the choices gives -1 and shows the first choice instead; a
        // commit would then write that choice to the cell.
        pCombo->setCurrentIndex(iCurrent < 0 ? 0 : iCurrent);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(editor))
    {
        model->setData(index, pCombo->currentText(), Qt::DisplayRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool CTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid())
    {
        const QString strTip = index.data(Qt::ToolTipRole).toString();
        if (strTip.isEmpty())
        {
            // An empty tip takes down one still showing from a neighbouring cell.
            QToolTip::hideText();
        }
        else
        {
            QToolTip::showText(event->globalPos(), ToPlainToolTip(strTip), view);
        }
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
} // namespace OxelGUIToolkit
