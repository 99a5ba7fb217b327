#pragma once
// Window divisions of a play area: the split types, the grid each lays its windows on, and the custom
// divisions kept in an XML file.

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QVector>

class QPixmap;
class QSize;

namespace OxelGUIToolkit
{
struct struSplitTypeData
{
    enum SplitType
    {
        SPLIT_NONE = 0,
        SPLIT_1 = 1,
        SPLIT_4 = 2,
        SPLIT_9 = 3,
        SPLIT_16 = 4,
        SPLIT_25 = 5,
        SPLIT_36 = 6,
        SPLIT_64 = 7,
        SPLIT_6_EX = 100,  // one large window and five
        SPLIT_8_EX = 101,  // one large window and seven
        SPLIT_13_EX = 102, // one large window in the middle and twelve
        SPLIT_2 = 110,     // two side by side
        SPLIT_3_EX = 111,  // one large window and two
        // The type under which a custom division is saved before it gets its own number.
        SPLIT_CUSTOM_SAVE = 400,
        SPLIT_CUSTOM_FIRST = 401,
        SPLIT_CUSTOM_LAST = 416,
    };

    // A window's cell on the division's grid.
    struct Cell
    {
        int iRow = 0;
        int iColumn = 0;
        int iRowSpan = 1;
        int iColumnSpan = 1;
    };
    struct Layout
    {
        QString strName;
        int iRows = 0;
        int iColumns = 0;
        QVector<Cell> cells;
    };
};

// Types of custom divisions (400 to 416), and of those the ones an operator may edit (401 to 416).
bool IsCustomSplitType(int type);
bool IsConfigurableCustomSplitType(int type);
// The grid of a built-in type; an empty layout (no cells) for any other type.
struct struSplitTypeData::Layout GetBuiltInLayout(int type);
// A uniform grid of rows x columns.
struct struSplitTypeData::Layout GetGridLayout(int rows, int columns);
// Whether the cells lie on the grid without overlapping, 1 to 64 of them on at most 8 x 8.
bool IsLayoutValid(const struSplitTypeData::Layout& layout);
// Custom divisions from their file; layouts that are not valid or carry no custom type are left out.
// False when the file cannot be read or is not such a file.
bool ReadCustomLayouts(const QString& path, QMap<int, struSplitTypeData::Layout>& layouts);
// Grids of built-in divisions from the built-in layout file (root "WidgetLayout", the same layout elements);
// a grid whose window count differs from the division's is left out. False when the file cannot be read.
bool ReadBuiltInLayouts(const QString& path, QMap<int, struSplitTypeData::Layout>& layouts);
// Writes the whole file anew (through a temporary file, so a failed write leaves the old one).
bool WriteCustomLayouts(const QString& path, const QMap<int, struSplitTypeData::Layout>& layouts);
// A small picture of a division's windows, for choosers.
QPixmap GetLayoutPixmap(const struSplitTypeData::Layout& layout, const QSize& size);
} // namespace OxelGUIToolkit

Q_DECLARE_METATYPE(OxelGUIToolkit::struSplitTypeData::SplitType)
