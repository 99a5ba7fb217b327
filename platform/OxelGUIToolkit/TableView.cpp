/*
 * Shows a model as a flat table of whole-row selections on top of a tree view. Cells with a
 * picture under RightPixmapRole are painted by a private delegate, and the same lookup decides
 * which role a click reports. The model also supplies column widths through its header data,
 * applied when it is set and again when its header or columns change or it resets. Ticking the
 * header's box writes the check state into the rows.
 */
#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/TableView.h>

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kHeaderWidthRole = Qt::UserRole + 132;
constexpr int kPictureSize = 16;

// Accepts an icon, a pixmap or a string that QIcon takes as a file name; an empty value or another
// type gives a null icon, which callers read as "no picture".
QIcon PictureOf(const QModelIndex& index)
{
    const QVariant value = index.data(RightPixmapRole);
    switch (value.userType())
    {
    case QMetaType::QIcon:
        return value.value<QIcon>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().isNull() ? QIcon() : QIcon(value.value<QPixmap>());
    case QMetaType::QString:
        return value.toString().isEmpty() ? QIcon() : QIcon(value.toString());
    default:
        return QIcon();
    }
}

// Draws a cell's picture of role 436 centred, over the cell's usual background and selection.
class CPictureCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QIcon picture = PictureOf(index);
        if (picture.isNull())
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        // Text and icon are dropped after initStyleOption has filled them, so the style still
        // draws background, selection and any check box, but nothing lies under the picture.
        cell.text.clear();
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        // QRect::center rounds down, hence the + 1: a cell 20 wide starting at 0 has its centre at
        // 9, so the picture starts at 9 - 8 + 1 = 2 and leaves 2 pixels on either side.
        const QRect target(option.rect.center().x() - kPictureSize / 2 + 1,
                           option.rect.center().y() - kPictureSize / 2 + 1, kPictureSize, kPictureSize);
        picture.paint(painter, target);
    }
};
} // namespace

CTableView::CTableView(QWidget* parent) : CAbstractItemView(parent)
{
    qRegisterMetaType<OxelGUIToolkit::CItemDataRole>("OxelGUIToolkit::CItemDataRole");
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the tree take one row's height for all rows, so the rows must not differ in height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not own its delegate; the parent given here deletes it.
    setItemDelegate(new CPictureCellDelegate(this));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index)
            { emit SignalClicked(index, PictureOf(index).isNull() ? DisplayRole : RightPixmapRole); });
    connect(this, &QAbstractItemView::doubleClicked, this, &CTableView::SignalDoubleClicked);
    auto* header = new CHeaderView(this);
    header->SetAutoChangeCheckbox(true);
    setHeader(header);
    // The header's box ticks or clears every checkable row, one change per row.
    connect(header, &CHeaderView::SignalHeadClicked, this,
            [this](Qt::CheckState state)
            {
                QAbstractItemModel* shown = model();
                if (shown == nullptr)
                {
                    return;
                }
                // Visits top-level rows only and looks at column 0. With the state Checked (2),
                // rows holding 2, 0 and 1 get two writes, as the first already matches.
                for (int row = 0; row < shown->rowCount(); ++row)
                {
                    const QModelIndex cell = shown->index(row, 0);
                    if ((shown->flags(cell) & Qt::ItemIsUserCheckable) != 0 &&
                        cell.data(Qt::CheckStateRole).toInt() != state)
                    {
                        shown->setData(cell, state, Qt::CheckStateRole);
                    }
                }
            });
}

void CTableView::setModel(QAbstractItemModel* model)
{
    // Drops the links to the previous model, so it no longer resizes columns here, and setting the
    // same model twice does not connect it twice.
    for (const QMetaObject::Connection& connection : m_modelConnections)
    {
        disconnect(connection);
    }
    m_modelConnections.clear();
    // Comes before ApplyHeaderWidths, which reads model() and needs the header to have the new
    // model's columns.
    QTreeView::setModel(model);
    if (model == nullptr)
    {
        return;
    }
    m_modelConnections << connect(model, &QAbstractItemModel::headerDataChanged, this,
                                  [this](Qt::Orientation orientation, int, int)
                                  {
                                      if (orientation == Qt::Horizontal)
                                      {
                                          ApplyHeaderWidths();
                                      }
                                  });
    m_modelConnections << connect(model, &QAbstractItemModel::columnsInserted, this, &CTableView::ApplyHeaderWidths);
    m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &CTableView::ApplyHeaderWidths);
    ApplyHeaderWidths();
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool started = QTreeView::edit(index, trigger, event);
    if (started)
    {
        // Remembered because commitData receives only the editor widget, not the cell it belongs
        // to.
        m_editing = index;
    }
    return started;
}

void CTableView::commitData(QWidget* editor)
{
    // The base call writes the value to the model first, so listeners of SignalEditingFinished
    // read the new data.
    QTreeView::commitData(editor);
    const QModelIndex edited = m_editing;
    if (edited.isValid())
    {
        emit SignalEditingFinished(edited);
    }
}

// Columns whose header gives no number, or one of 0 or less, keep their present width. The others
// are set again on each call, which replaces a width the user has dragged.
void CTableView::ApplyHeaderWidths()
{
    QAbstractItemModel* shown = model();
    if (shown == nullptr)
    {
        return;
    }
    for (int column = 0; column < shown->columnCount(); ++column)
    {
        bool ok = false;
        const int width = shown->headerData(column, Qt::Horizontal, kHeaderWidthRole).toInt(&ok);
        if (ok && width > 0)
        {
            setColumnWidth(column, width);
        }
    }
}
void CTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CAbstractItemView::currentChanged(current, previous);
    emit SignalCurrentChanged(current, previous);
}
} // namespace OxelGUIToolkit
