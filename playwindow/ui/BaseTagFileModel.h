#pragma once
// One row per tag file of a tag search controller, in the columns its creator picks; it follows the
// controller's signals, so every model over the same controller stays current.

#include "playwindow/ui/BaseFileModel.h"

#include <QtCore/QPointer>

#include <string>

namespace OxelPlayWindow
{
class CSearchCameraFileController;
class CSearchLabelFileController;

class CBaseTagFileModel : public CBaseFileModel
{
    Q_OBJECT

public:
    // Size of a tag's record files in the cells of column type 1.
    static constexpr int FileSizeRole = Qt::UserRole + 1000;
    // The tag's start time (a long) in the cells of column type 12.
    static constexpr int StartTimeRole = Qt::UserRole + 1008;
    static constexpr int PictureRole = Qt::UserRole + 180;

    // The record-file controller, when given, only gives the sizes.
    CBaseTagFileModel(QList<CBaseFileModel::ColumnType> columns, CSearchLabelFileController* tags,
                      CSearchCameraFileController* records, QObject* parent = nullptr);

public slots:
    void OnReLoadFileModel();
    // An index at or past the end of the controller's list rebuilds the whole model.
    void OnInsertLabelFile(unsigned int index);
    void OnDeleteLabelFile(unsigned int index);
    void OnModifyLabelName(unsigned int index, const std::string& name);

protected:
    QPointer<CSearchLabelFileController> m_pTagController;
    QPointer<CSearchCameraFileController> m_pRecordController;
};
} // namespace OxelPlayWindow
