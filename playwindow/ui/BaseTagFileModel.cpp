#include "playwindow/ui/BaseTagFileModel.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Rekmo/PlaybackFile.h>

#include <QtCore/QDateTime>
#include <QtGui/QStandardItem>

#include <algorithm>
#include <vector>

namespace OxelPlayWindow
{
namespace
{
const char* const kEditPicture = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Edit.png";
const char* const kDeletePicture = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Delete.png";
const char* const kLocatingPicture = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/Switch.png";
} // namespace

CBaseTagFileModel::CBaseTagFileModel(QList<CBaseFileModel::ColumnType> columns, CSearchLabelFileController* tags,
                                     CSearchCameraFileController* records, QObject* parent)
    : CBaseFileModel(columns, parent), m_pTagController(tags), m_pRecordController(records)
{
    if (tags != nullptr)
    {
        connect(tags, &CAbstractSearchFileController::SignalSearchFileStart, this, &CBaseTagFileModel::OnRemoveAllRows);
        connect(tags, &CAbstractSearchFileController::SignalSearchFileComplete, this,
                &CBaseTagFileModel::OnReLoadFileModel);
        connect(tags, &CSearchLabelFileController::SignalInsertLabelFile, this, &CBaseTagFileModel::OnInsertLabelFile);
        connect(tags, &CSearchLabelFileController::SignalDeleteLabelFile, this, &CBaseTagFileModel::OnDeleteLabelFile);
        connect(tags, &CSearchLabelFileController::SignalModifyLabelName, this, &CBaseTagFileModel::OnModifyLabelName);
    }
    OnReLoadFileModel();
}

void CBaseTagFileModel::OnReLoadFileModel()
{
    if (m_pTagController.isNull())
    {
        return;
    }
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pTagController->GetFiles(files);
    for (size_t i = 0; i < files.size(); ++i)
    {
        OnInsertLabelFile(static_cast<unsigned int>(i));
    }
}

void CBaseTagFileModel::OnInsertLabelFile(unsigned int index)
{
    if (m_pTagController.isNull())
    {
        return;
    }
    std::vector<Rekmo::CPlaybackFile*> files;
    m_pTagController->GetFiles(files);
    if (index >= files.size())
    {
        OnRemoveAllRows();
        for (size_t i = 0; i < files.size(); ++i)
        {
            OnInsertLabelFile(static_cast<unsigned int>(i));
        }
        return;
    }
    const Rekmo::CPlaybackFile* file = files[index];
    const std::uint64_t size =
        m_pRecordController.isNull()
            ? 0
            : m_pRecordController->CalculateTotalSizeByTime(static_cast<long>(file->GetLabelStartTime()),
                                                            static_cast<long>(file->GetLabelEndTime()));
    QList<QStandardItem*> items;
    for (int column = 0; column < columnCount(); ++column)
    {
        auto* item = new QStandardItem();
        item->setEditable(false);
        switch (headerData(column, Qt::Horizontal, ColumnTypeRole).toInt())
        {
        case INDEX_CHECK_COLUMN:
            item->setText(QString::number(index + 1));
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
            item->setData(QVariant::fromValue<qulonglong>(size), FileSizeRole);
            break;
        case INDEX_COLUMN:
            item->setText(QString::number(index + 1));
            break;
        case TAG_NAME_COLUMN:
            item->setText(OxelGUIToolkit::ConvertToUnicode(file->GetFileName().c_str()));
            break;
        case TIME_COLUMN:
            item->setText(
                QDateTime::fromSecsSinceEpoch(file->GetFileBegTime()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            break;
        case SIZE_COLUMN:
            item->setText(OxelGUIToolkit::GetFileSize(size, QString(), 2));
            break;
        case STATUS_COLUMN:
            item->setText(tr("Wait"));
            break;
        case EDIT_COLUMN:
            item->setData(QString::fromLatin1(kEditPicture), PictureRole);
            break;
        case DELETE_COLUMN:
            item->setData(QString::fromLatin1(kDeletePicture), PictureRole);
            break;
        case LOCATING_COLUMN:
            item->setData(QString::fromLatin1(kLocatingPicture), PictureRole);
            item->setData(QVariant::fromValue<long>(static_cast<long>(file->GetLabelStartTime())), StartTimeRole);
            break;
        default:
            break;
        }
        items << item;
    }
    // A model that missed rows of the list still shows the tag, at its end.
    insertRow(std::min(static_cast<int>(index), rowCount()), items);
}

void CBaseTagFileModel::OnDeleteLabelFile(unsigned int index)
{
    removeRows(static_cast<int>(index), 1);
}

void CBaseTagFileModel::OnModifyLabelName(unsigned int index, const std::string& name)
{
    const int column = GetColumnByColumnType(TAG_NAME_COLUMN);
    if (column < 0)
    {
        return;
    }
    setData(this->index(static_cast<int>(index), column), OxelGUIToolkit::ConvertToUnicode(name.c_str()), Qt::EditRole);
}
} // namespace OxelPlayWindow
