/*
 * Edits window divisions on a working copy, m_edited, while m_layouts mirrors the divisions read
 * from the XML file. Choosing a list row loads a stored division into the copy; the spin boxes and
 * Merge change the copy and hand it to the grid view for drawing. SaveLayout and DeleteLayout
 * write a changed map to the file first, then read it back and emit SignalConfigChanged. Widgets
 * set from code have their signals blocked where the handlers would otherwise run again or
 * overwrite the copy.
 */
#include <OxelGUIToolkit/CustomLayoutEdit.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/LineEdit.h>
#include <OxelGUIToolkit/PushButton.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>

namespace OxelGUIToolkit
{
namespace
{
const int kMaxGridSide = 8;
}

// The edited grid: cells drawn as windows; dragging over cells marks the rectangle to merge.
class CCustomLayoutEdit::CGridView : public QWidget
{
public:
    explicit CGridView(QWidget* parent) : QWidget(parent) { setMinimumSize(320, 240); }

    // The selection is dropped because its cell coordinates belong to the grid shown before.
    void SetLayout(const struSplitTypeData::Layout& layout)
    {
        m_layout = layout;
        m_selection = QRect();
        update();
    }
    // The marked rectangle in grid cells (x column, y row), empty when nothing is marked.
    QRect Selection() const { return m_selection; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(38, 40, 44));
        // CellRect divides by both counts, so a layout without rows or columns gets the background
        // only.
        if (m_layout.iRows < 1 || m_layout.iColumns < 1)
        {
            return;
        }
        // Windows are numbered by their place in the cell list, which is why MergeCells takes care
        // where it inserts the merged cell.
        int iNumber = 1;
        for (const struSplitTypeData::Cell& cell : m_layout.cells)
        {
            const QRect rect =
                CellRect(cell.iRow, cell.iColumn, cell.iRowSpan, cell.iColumnSpan).adjusted(1, 1, -1, -1);
            painter.fillRect(rect, QColor(70, 74, 82));
            painter.setPen(QColor(200, 204, 210));
            // The pen outline reaches one pixel past the rectangle's right and bottom, so the
            // rectangle is shrunk by one there.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
            painter.drawText(rect, Qt::AlignCenter, QString::number(iNumber++));
        }
        if (!m_selection.isEmpty())
        {
            // The selection holds columns in x and rows in y, whereas CellRect takes the row
            // first.
            const QRect rect = CellRect(m_selection.y(), m_selection.x(), m_selection.height(), m_selection.width());
            painter.fillRect(rect, QColor(86, 146, 214, 110));
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The anchor stays put during a drag and forms one corner of the marked rectangle; a plain
        // click marks a single cell.
        m_anchor = CellAt(event->pos());
        m_selection = QRect(m_anchor, QSize(1, 1));
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
        {
            const QPoint here = CellAt(event->pos());
            // Sorting the corners lets a drag run in any direction, and a QRect built from two
            // points includes both. From column 2, row 1 back to column 0, row 0 it marks 3
            // columns by 2 rows.
            m_selection = QRect(QPoint(std::min(here.x(), m_anchor.x()), std::min(here.y(), m_anchor.y())),
                                QPoint(std::max(here.x(), m_anchor.x()), std::max(here.y(), m_anchor.y())));
            update();
        }
    }

private:
    QRect CellRect(int row, int column, int rowSpan, int columnSpan) const
    {
        // Both edges are computed from the whole width, not from a rounded cell width, so
        // neighbours share an edge and the last cell ends at the border. A width of 320 with 3
        // columns gives edges 0, 106, 213 and 320.
        const int iLeft = width() * column / m_layout.iColumns;
        const int iRight = width() * (column + columnSpan) / m_layout.iColumns;
        const int iTop = height() * row / m_layout.iRows;
        const int iBottom = height() * (row + rowSpan) / m_layout.iRows;
        return QRect(iLeft, iTop, iRight - iLeft, iBottom - iTop);
    }
    QPoint CellAt(const QPoint& pos) const
    {
        // At least one row and column are assumed, which keeps the clamp range valid before a
        // layout is set. Clamping matters because a drag goes on sending positions outside the
        // widget: x = 400 at width 320 with 2 columns gives 2, held to column 1.
        const int iColumns = std::max(1, m_layout.iColumns);
        const int iRows = std::max(1, m_layout.iRows);
        return QPoint(std::clamp(pos.x() * iColumns / std::max(1, width()), 0, iColumns - 1),
                      std::clamp(pos.y() * iRows / std::max(1, height()), 0, iRows - 1));
    }

    struSplitTypeData::Layout m_layout;
    QRect m_selection;
    QPoint m_anchor;
};

CCustomLayoutEdit::CCustomLayoutEdit(QWidget* parent) : QDialog(parent)
{
    // Registering both enum types lets SignalConfigChanged carry them through queued connections.
    qRegisterMetaType<OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType>();
    qRegisterMetaType<OxelGUIToolkit::struSplitTypeData::SplitType>();
    setWindowTitle(tr("Custom Window Division"));

    m_pList = new QListWidget(this);
    m_pList->setMaximumWidth(180);
    m_pNameEdit = new CLineEdit(this);
    m_pNameEdit->setMaxLength(32);
    m_pRows = new QSpinBox(this);
    m_pRows->setRange(1, kMaxGridSide);
    m_pColumns = new QSpinBox(this);
    m_pColumns->setRange(1, kMaxGridSide);
    m_pGrid = new CGridView(this);
    m_pMessage = new CLabel(this);
    m_pBtnNew = new CPushButton(this);
    m_pBtnNew->setText(tr("New"));
    m_pBtnMerge = new CPushButton(this);
    m_pBtnMerge->setText(tr("Merge"));
    m_pBtnSave = new CPushButton(this);
    m_pBtnSave->setText(tr("Save"));
    m_pBtnDelete = new CPushButton(this);
    m_pBtnDelete->setText(tr("Delete"));
    m_pBtnClose = new CPushButton(this);
    m_pBtnClose->setText(tr("Close"));

    auto* pForm = new QGridLayout();
    pForm->addWidget(new CLabel(tr("Name"), this), 0, 0);
    pForm->addWidget(m_pNameEdit, 0, 1, 1, 3);
    pForm->addWidget(new CLabel(tr("Rows"), this), 1, 0);
    pForm->addWidget(m_pRows, 1, 1);
    pForm->addWidget(new CLabel(tr("Columns"), this), 1, 2);
    pForm->addWidget(m_pColumns, 1, 3);
    auto* pRight = new QVBoxLayout();
    pRight->addLayout(pForm);
    pRight->addWidget(m_pGrid, 1);
    auto* pListColumn = new QVBoxLayout();
    pListColumn->addWidget(new CLabel(tr("Saved Divisions"), this));
    pListColumn->addWidget(m_pList, 1);
    auto* pMain = new QHBoxLayout();
    pMain->addLayout(pListColumn);
    pMain->addLayout(pRight, 1);
    m_pMessage->setWordWrap(true);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch(1);
    for (CPushButton* pButton : {m_pBtnNew, m_pBtnMerge, m_pBtnSave, m_pBtnDelete, m_pBtnClose})
    {
        pButtons->addWidget(pButton);
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pMain, 1);
    pLayout->addWidget(m_pMessage);
    pLayout->addLayout(pButtons);

    connect(m_pList, &QListWidget::currentRowChanged, this,
            [this](int row)
            {
                // The row is -1 when the list loses its current item, and there is no item to read
                // then.
                if (row >= 0)
                {
                    ShowLayout(m_pList->item(row)->data(Qt::UserRole).toInt());
                }
            });
    connect(m_pRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCustomLayoutEdit::OnGridSizeChanged);
    connect(m_pColumns, QOverload<int>::of(&QSpinBox::valueChanged), this, &CCustomLayoutEdit::OnGridSizeChanged);
    connect(m_pBtnNew, &QPushButton::clicked, this, &CCustomLayoutEdit::OnNew);
    connect(m_pBtnMerge, &QPushButton::clicked, this, &CCustomLayoutEdit::OnMerge);
    connect(m_pBtnSave, &QPushButton::clicked, this, &CCustomLayoutEdit::OnSave);
    connect(m_pBtnDelete, &QPushButton::clicked, this, &CCustomLayoutEdit::OnDelete);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QDialog::accept);

    // This has to follow the connections above: Reload selects nothing, and setCurrentRow(0) loads
    // the first division only through currentRowChanged and ShowLayout.
    Reload();
    if (m_layouts.isEmpty())
    {
        OnNew();
    }
    else
    {
        m_pList->setCurrentRow(0);
    }
    m_pMessage->setText(Hint());
}

CCustomLayoutEdit::~CCustomLayoutEdit() = default;

QString CCustomLayoutEdit::Hint() const
{
    return tr("Drag across windows, then Merge to join them.");
}

QString CCustomLayoutEdit::LayoutFile() const
{
    return GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
}

void CCustomLayoutEdit::Reload()
{
    ReadCustomLayouts(LayoutFile(), m_layouts);
    // Listeners see nothing of the rebuild. It leaves the list without a current row, so the
    // caller chooses one afterwards.
    const QSignalBlocker blocker(m_pList);
    m_pList->clear();
    for (auto it = m_layouts.constBegin(); it != m_layouts.constEnd(); ++it)
    {
        auto* pItem = new QListWidgetItem(it->strName.isEmpty() ? tr("Custom %1").arg(it.key()) : it->strName);
        // The type is stored with the item because rows and types differ: with types 401 and 403
        // saved, row 1 stands for 403.
        pItem->setData(Qt::UserRole, it.key());
        m_pList->addItem(pItem);
    }
}

// Makes a type the current one and replaces the working copy with its stored division, dropping
// unsaved edits. It is reached from the list and also from SaveLayout, so it moves the list
// selection itself when that differs.
void CCustomLayoutEdit::ShowLayout(int type)
{
    m_iCurrentType = type;
    for (int row = 0; row < m_pList->count(); ++row)
    {
        if (m_pList->item(row)->data(Qt::UserRole).toInt() == type && m_pList->currentRow() != row)
        {
            // Without the blocker, setCurrentRow would call this method again through
            // currentRowChanged.
            const QSignalBlocker blocker(m_pList);
            m_pList->setCurrentRow(row);
        }
    }
    m_edited = m_layouts.value(type);
    // The blockers last until the method ends. Otherwise setValue would trigger OnGridSizeChanged,
    // which puts a plain grid in place of m_edited and loses its merged cells.
    const QSignalBlocker rows(m_pRows);
    const QSignalBlocker columns(m_pColumns);
    m_pRows->setValue(m_edited.iRows);
    m_pColumns->setValue(m_edited.iColumns);
    m_pNameEdit->setText(m_edited.strName);
    m_pGrid->SetLayout(m_edited);
    m_pBtnDelete->setEnabled(m_layouts.contains(type));
}

// Returns the lowest unused custom type, so numbers freed by a deletion are used again: with 401
// and 403 taken it gives 402. Zero means that every type is in use.
int CCustomLayoutEdit::FreeType() const
{
    for (int type = struSplitTypeData::SPLIT_CUSTOM_FIRST; type <= struSplitTypeData::SPLIT_CUSTOM_LAST; ++type)
    {
        if (!m_layouts.contains(type))
        {
            return type;
        }
    }
    return 0;
}

void CCustomLayoutEdit::OnNew()
{
    const int iType = FreeType();
    if (iType == 0)
    {
        m_pMessage->setText(tr("No more custom window divisions can be added."));
        return;
    }
    m_pMessage->setText(Hint());
    // The type is only noted here, and nothing enters m_layouts until the division is saved.
    // Pressing New twice therefore gives the same type again, and Delete stays disabled.
    m_iCurrentType = iType;
    m_edited = GetGridLayout(2, 2);
    m_edited.strName = tr("Custom %1").arg(iType - struSplitTypeData::SPLIT_CUSTOM_SAVE);
    const QSignalBlocker rows(m_pRows);
    const QSignalBlocker columns(m_pColumns);
    m_pRows->setValue(2);
    m_pColumns->setValue(2);
    m_pNameEdit->setText(m_edited.strName);
    m_pGrid->SetLayout(m_edited);
    m_pBtnDelete->setEnabled(false);
}

void CCustomLayoutEdit::OnGridSizeChanged()
{
    // The whole layout is replaced by a plain grid of the new size, so earlier merges are dropped
    // and the name has to be carried over.
    const QString strName = m_edited.strName;
    m_edited = GetGridLayout(m_pRows->value(), m_pColumns->value());
    m_edited.strName = strName;
    m_pGrid->SetLayout(m_edited);
}

// Collects the resulting cells in a separate list and assigns it only after every cell has passed,
// so a refused merge leaves m_edited unchanged.
bool CCustomLayoutEdit::MergeCells(int row, int column, int rowSpan, int columnSpan)
{
    const QRect merged(column, row, columnSpan, rowSpan);
    if (rowSpan < 1 || columnSpan < 1 || row < 0 || column < 0 || row + rowSpan > m_edited.iRows ||
        column + columnSpan > m_edited.iColumns)
    {
        return false;
    }
    // Cells inside the rectangle give way to the merged one; a cell that only overlaps it refuses.
    QVector<struSplitTypeData::Cell> kept;
    int iFirst = -1;
    for (int i = 0; i < m_edited.cells.size(); ++i)
    {
        const struSplitTypeData::Cell& cell = m_edited.cells.at(i);
        const QRect area(cell.iColumn, cell.iRow, cell.iColumnSpan, cell.iRowSpan);
        if (merged.contains(area))
        {
            // This is a position in the kept list, not in the old one: the number of cells kept
            // before the first one that is swallowed.
            iFirst = iFirst < 0 ? kept.size() : iFirst;
        }
        else if (merged.intersects(area))
        {
            return false;
        }
        else
        {
            kept.append(cell);
        }
    }
    // The merged cell takes the place of the first cell it replaces, which keeps the window
    // numbers in order. With A, B, C, D in a 2 by 2 grid, merging B and D gives A, merged, C.
    kept.insert(iFirst < 0 ? kept.size() : iFirst, struSplitTypeData::Cell{row, column, rowSpan, columnSpan});
    m_edited.cells = kept;
    m_pGrid->SetLayout(m_edited);
    return true;
}

struSplitTypeData::Layout CCustomLayoutEdit::GetEditedLayout() const
{
    return m_edited;
}

void CCustomLayoutEdit::OnMerge()
{
    const QRect selection = m_pGrid->Selection();
    if (selection.isEmpty() || !MergeCells(selection.y(), selection.x(), selection.height(), selection.width()))
    {
        m_pMessage->setText(tr("Select whole windows to merge."));
        return;
    }
    m_pMessage->setText(Hint());
}

bool CCustomLayoutEdit::SaveLayout(int type, const struSplitTypeData::Layout& layout)
{
    if (!IsConfigurableCustomSplitType(type) || !IsLayoutValid(layout))
    {
        return false;
    }
    // The change is made on a copy, so m_layouts still matches the earlier state when the write
    // fails.
    QMap<int, struSplitTypeData::Layout> layouts = m_layouts;
    const bool bExisted = layouts.contains(type);
    layouts.insert(type, layout);
    if (!WriteCustomLayouts(LayoutFile(), layouts))
    {
        return false;
    }
    Reload();
    // When called from OnSave, the layout parameter refers to m_edited, which this call
    // overwrites; it must not be read as the saved division after this point.
    ShowLayout(type);
    // The signal comes last, so a receiver that calls GetLayouts already gets the reloaded
    // divisions.
    emit SignalConfigChanged(bExisted ? ConfigChanged : ConfigAdded, static_cast<struSplitTypeData::SplitType>(type));
    return true;
}

bool CCustomLayoutEdit::DeleteLayout(int type)
{
    QMap<int, struSplitTypeData::Layout> layouts = m_layouts;
    // An unknown type removes nothing and ends here, before the file is written.
    if (layouts.remove(type) == 0 || !WriteCustomLayouts(LayoutFile(), layouts))
    {
        return false;
    }
    Reload();
    emit SignalConfigChanged(ConfigDeleted, static_cast<struSplitTypeData::SplitType>(type));
    return true;
}

QMap<int, struSplitTypeData::Layout> CCustomLayoutEdit::GetLayouts() const
{
    return m_layouts;
}

void CCustomLayoutEdit::OnSave()
{
    // Typing in the name field does not touch the working copy; the name is taken over here,
    // without surrounding spaces.
    m_edited.strName = m_pNameEdit->text().trimmed();
    if (!SaveLayout(m_iCurrentType, m_edited))
    {
        m_pMessage->setText(tr("The window division could not be saved."));
        return;
    }
    m_pMessage->setText(Hint());
}

void CCustomLayoutEdit::OnDelete()
{
    if (DeleteLayout(m_iCurrentType))
    {
        // Reload left no current row, so selecting row 0 counts as a change and loads that
        // division. With none left, the editor starts a new one.
        if (m_layouts.isEmpty())
        {
            OnNew();
        }
        else
        {
            m_pList->setCurrentRow(0);
        }
    }
}
} // namespace OxelGUIToolkit
