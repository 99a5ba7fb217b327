#pragma once
// The base of the item models that list files in tables. The creator picks the columns by type; the header
// of each column keeps its type (role 387), width (role 388) and text, and column 0 keeps a running number.

#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtCore/QList>

namespace OxelPlayWindow
{
class CBaseFileModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    enum ColumnType : int
    {
        INDEX_CHECK_COLUMN = 1, // "Index" with a header check box
        INDEX_COLUMN = 2,
        CAMERA_COLUMN = 3,
        TAG_NAME_COLUMN = 4,
        TIME_COLUMN = 5,
        START_TIME_COLUMN = 6,
        END_TIME_COLUMN = 7,
        SIZE_COLUMN = 8,
        STATUS_COLUMN = 9,
        EDIT_COLUMN = 10,
        DELETE_COLUMN = 11,
        LOCATING_COLUMN = 12,
    };

    // Header roles of every column, and the running number's role on the cells of column 0.
    static constexpr int HeaderCheckableRole = Qt::UserRole + 130;
    static constexpr int ColumnTypeRole = Qt::UserRole + 131;
    static constexpr int ColumnWidthRole = Qt::UserRole + 132;
    static constexpr int RowNumberRole = Qt::UserRole + 140;

    CBaseFileModel(QList<CBaseFileModel::ColumnType> columns, QObject* parent = nullptr);

    void Init(QList<CBaseFileModel::ColumnType> columns);
    // The first column of that type, or -1.
    int GetColumnByColumnType(CBaseFileModel::ColumnType type) const;
    // The check cell of the first checked row, or an invalid index.
    QModelIndex GetFirstCheckStateIndex() const;
    // Shows or hides the check boxes of the type-1 column, header and existing cells.
    void SetCheckBoxEnable(bool enable);

public slots:
    void OnUpdateIndex();
};
} // namespace OxelPlayWindow
