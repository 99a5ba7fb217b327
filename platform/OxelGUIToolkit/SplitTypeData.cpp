/*
 * Describes window divisions as grids of cells: it builds the built-in ones, checks layouts, reads
 * and writes them as XML and paints small previews. Both public readers share ReadLayouts and
 * differ in the root element and in the types they accept. A layout read from a file reaches the
 * caller's map only after IsLayoutValid; writing makes no such check.
 */
#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace OxelGUIToolkit
{
namespace
{
const int kMaxGrid = 8;
// A full grid of 8 x 8 single cells has exactly this many, so the two limits belong together.
const int kMaxCells = 64;

// A grid with one large window of `big` cells square at (row, column) and single cells elsewhere.
struSplitTypeData::Layout WithLargeWindow(int size, int big, int row, int column)
{
    struSplitTypeData::Layout layout;
    layout.iRows = size;
    layout.iColumns = size;
    // The large window comes first in the list wherever it lies in the grid, even at (1, 1) in
    // SPLIT_13_EX.
    layout.cells.append({row, column, big, big});
    for (int r = 0; r < size; ++r)
    {
        for (int c = 0; c < size; ++c)
        {
            // Skips the squares under the large window, leaving size² - big² + 1 cells: 3 and 2
            // give 6, 4 and 3 give 8, 4 and 2 give 13.
            if (r < row || r >= row + big || c < column || c >= column + big)
            {
                layout.cells.append({r, c, 1, 1});
            }
        }
    }
    return layout;
}
} // namespace

bool IsCustomSplitType(int type)
{
    return type >= struSplitTypeData::SPLIT_CUSTOM_SAVE && type <= struSplitTypeData::SPLIT_CUSTOM_LAST;
}

bool IsConfigurableCustomSplitType(int type)
{
    // Differs from IsCustomSplitType in its lower bound; ReadCustomLayouts accepts types by that
    // function, not by this one.
    return type >= struSplitTypeData::SPLIT_CUSTOM_FIRST && type <= struSplitTypeData::SPLIT_CUSTOM_LAST;
}

// Cells are listed row by row, so cell i lies at row i / columns and column i % columns: in a 3 x
// 3 grid cell 5 is at (1, 2).
struSplitTypeData::Layout GetGridLayout(int rows, int columns)
{
    struSplitTypeData::Layout layout;
    layout.iRows = rows;
    layout.iColumns = columns;
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            layout.cells.append({r, c, 1, 1});
        }
    }
    return layout;
}

struSplitTypeData::Layout GetBuiltInLayout(int type)
{
    switch (type)
    {
    case struSplitTypeData::SPLIT_1:
        return GetGridLayout(1, 1);
    case struSplitTypeData::SPLIT_4:
        return GetGridLayout(2, 2);
    case struSplitTypeData::SPLIT_9:
        return GetGridLayout(3, 3);
    case struSplitTypeData::SPLIT_16:
        return GetGridLayout(4, 4);
    case struSplitTypeData::SPLIT_25:
        return GetGridLayout(5, 5);
    case struSplitTypeData::SPLIT_36:
        return GetGridLayout(6, 6);
    case struSplitTypeData::SPLIT_64:
        return GetGridLayout(8, 8);
    case struSplitTypeData::SPLIT_6_EX:
        return WithLargeWindow(3, 2, 0, 0);
    case struSplitTypeData::SPLIT_8_EX:
        return WithLargeWindow(4, 3, 0, 0);
    case struSplitTypeData::SPLIT_13_EX:
        return WithLargeWindow(4, 2, 1, 1);
    case struSplitTypeData::SPLIT_2:
        return GetGridLayout(1, 2);
    case struSplitTypeData::SPLIT_3_EX:
    {
        struSplitTypeData::Layout layout;
        layout.iRows = 2;
        layout.iColumns = 2;
        // One window takes the full height on the left, two are stacked on the right.
        layout.cells = {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
        return layout;
    }
    default:
        // An unknown type yields a layout without cells, by which ReadBuiltInLayouts recognises
        // it.
        return struSplitTypeData::Layout();
    }
}

// Demands a grid within the limits and cells that stay inside it without overlapping. Squares that
// no cell covers are allowed.
bool IsLayoutValid(const struSplitTypeData::Layout& layout)
{
    if (layout.iRows < 1 || layout.iRows > kMaxGrid || layout.iColumns < 1 || layout.iColumns > kMaxGrid ||
        layout.cells.isEmpty() || layout.cells.size() > kMaxCells)
    {
        return false;
    }
    // One flag per grid square, stored row by row: with 3 columns, square (1, 2) is entry 5.
    QVector<bool> taken(layout.iRows * layout.iColumns, false);
    for (const struSplitTypeData::Cell& cell : layout.cells)
    {
        // Has to come before the loops below, which use these numbers to index the flags.
        if (cell.iRow < 0 || cell.iColumn < 0 || cell.iRowSpan < 1 || cell.iColumnSpan < 1 ||
            cell.iRow + cell.iRowSpan > layout.iRows || cell.iColumn + cell.iColumnSpan > layout.iColumns)
        {
            return false;
        }
        for (int r = cell.iRow; r < cell.iRow + cell.iRowSpan; ++r)
        {
            for (int c = cell.iColumn; c < cell.iColumn + cell.iColumnSpan; ++c)
            {
                if (taken[r * layout.iColumns + c])
                {
                    return false;
                }
                taken[r * layout.iColumns + c] = true;
            }
        }
    }
    return true;
}

namespace
{
// Layouts of a file whose root element is `root`; `accept` decides which typed layouts are kept.
template <class Accept>
bool ReadLayouts(const QString& path, const QLatin1String& root, Accept accept,
                 QMap<int, struSplitTypeData::Layout>& layouts)
{
    // Cleared first, so a file that cannot be opened or has another root leaves the map empty
    // rather than with old entries.
    layouts.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != root)
    {
        return false;
    }
    while (reader.readNextStartElement())
    {
        if (reader.name() != QLatin1String("Layout"))
        {
            // Moves past the element's end; otherwise the next read would descend into its
            // children.
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing or malformed number reads as 0. For Rows, Columns and the spans that makes the
        // layout invalid; for a cell's Row and Column it means the first one.
        const int iType = attributes.value(QLatin1String("Type")).toInt();
        struSplitTypeData::Layout layout;
        layout.strName = attributes.value(QLatin1String("Name")).toString();
        layout.iRows = attributes.value(QLatin1String("Rows")).toInt();
        layout.iColumns = attributes.value(QLatin1String("Columns")).toInt();
        while (reader.readNextStartElement())
        {
            // Lets one cell more than the limit in on purpose: a file with 70 cells yields 65,
            // which IsLayoutValid rejects, whereas stopping at 64 could pass a cut-off layout as
            // valid.
            if (reader.name() == QLatin1String("Cell") && layout.cells.size() <= kMaxCells)
            {
                const QXmlStreamAttributes cell = reader.attributes();
                layout.cells.append(
                    {cell.value(QLatin1String("Row")).toInt(), cell.value(QLatin1String("Column")).toInt(),
                     cell.value(QLatin1String("RowSpan")).toInt(), cell.value(QLatin1String("ColumnSpan")).toInt()});
            }
            reader.skipCurrentElement();
        }
        if (accept(iType, layout) && IsLayoutValid(layout))
        {
            // When a type occurs twice, the later valid layout replaces the earlier one.
            layouts.insert(iType, layout);
        }
    }
    // On an XML error further down the result is false, but the layouts read before it stay in the
    // map.
    return !reader.hasError();
}
} // namespace

bool ReadCustomLayouts(const QString& path, QMap<int, struSplitTypeData::Layout>& layouts)
{
    return ReadLayouts(
        path, QLatin1String("CustomWidgetLayout"),
        [](int type, const struSplitTypeData::Layout&) { return IsCustomSplitType(type); }, layouts);
}

bool ReadBuiltInLayouts(const QString& path, QMap<int, struSplitTypeData::Layout>& layouts)
{
    // A built-in division keeps its window count, so callers may rely on it whatever the file says.
    return ReadLayouts(
        path, QLatin1String("WidgetLayout"),
        [](int type, const struSplitTypeData::Layout& layout)
        {
            const struSplitTypeData::Layout fixed = GetBuiltInLayout(type);
            // Only the count is compared: a SPLIT_6_EX from the file may arrange its 6 cells
            // differently, but one with 7 is dropped.
            return !fixed.cells.isEmpty() && fixed.cells.size() == layout.cells.size();
        },
        layouts);
}

bool WriteCustomLayouts(const QString& path, const QMap<int, struSplitTypeData::Layout>& layouts)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Writes to a temporary file that replaces the old one on commit, so a failed save keeps the
    // previous layouts.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("CustomWidgetLayout"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it)
    {
        writer.writeStartElement(QStringLiteral("Layout"));
        writer.writeAttribute(QStringLiteral("Type"), QString::number(it.key()));
        writer.writeAttribute(QStringLiteral("Name"), it->strName);
        writer.writeAttribute(QStringLiteral("Rows"), QString::number(it->iRows));
        writer.writeAttribute(QStringLiteral("Columns"), QString::number(it->iColumns));
        for (const struSplitTypeData::Cell& cell : it->cells)
        {
            writer.writeEmptyElement(QStringLiteral("Cell"));
            writer.writeAttribute(QStringLiteral("Row"), QString::number(cell.iRow));
            writer.writeAttribute(QStringLiteral("Column"), QString::number(cell.iColumn));
            writer.writeAttribute(QStringLiteral("RowSpan"), QString::number(cell.iRowSpan));
            writer.writeAttribute(QStringLiteral("ColumnSpan"), QString::number(cell.iColumnSpan));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // After a write error commit is not reached, and the temporary file is discarded.
    return !writer.hasError() && file.commit();
}

QPixmap GetLayoutPixmap(const struSplitTypeData::Layout& layout, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // Also keeps the divisions below from dividing by zero.
    if (layout.iRows < 1 || layout.iColumns < 1)
    {
        return pixmap;
    }
    QPainter painter(&pixmap);
    // One pixel smaller than the pixmap, because the outline drawn by drawRect extends one pixel
    // to the right and below.
    const QRect area(0, 0, size.width() - 1, size.height() - 1);
    for (const struSplitTypeData::Cell& cell : layout.cells)
    {
        // Neighbouring cells compute their common edge alike and so share one line: a pixmap 41
        // wide with 3 columns has edges at 0, 13, 26 and 40.
        const int iLeft = area.width() * cell.iColumn / layout.iColumns;
        const int iRight = area.width() * (cell.iColumn + cell.iColumnSpan) / layout.iColumns;
        const int iTop = area.height() * cell.iRow / layout.iRows;
        const int iBottom = area.height() * (cell.iRow + cell.iRowSpan) / layout.iRows;
        const QRect rect(iLeft, iTop, iRight - iLeft, iBottom - iTop);
        painter.fillRect(rect, QColor(86, 146, 214));
        painter.setPen(QColor(230, 236, 244));
        painter.drawRect(rect);
    }
    return pixmap;
}
} // namespace OxelGUIToolkit
