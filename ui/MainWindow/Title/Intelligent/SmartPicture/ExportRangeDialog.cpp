#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportRangeDialog.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui_ExportPicture.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/TableWidget.h>

#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace
{
CExportRangeDialog::FolderDialogHook& FolderDialog()
{
    static CExportRangeDialog::FolderDialogHook hook;
    return hook;
}

CExportRangeDialog::FreeSpaceHook& FreeSpace()
{
    static CExportRangeDialog::FreeSpaceHook hook;
    return hook;
}
} // namespace

CExportRangeDialog::CExportRangeDialog(QWidget* parent, const QString& downloadHeader)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CExportPicture>())
{
    Tessel::EnsureSmartPictureResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    if (layout() != nullptr)
    {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pExportTable;
    table->SetColumnCount(3);
    table->SetHeaderLabel(0, tr("Number"));
    table->SetHeaderLabel(1, tr("Data Range"));
    table->SetHeaderLabel(2, downloadHeader);
    // 50, 100 and 30 pixels, or the header's own text where it needs more.
    const int widths[] = {50, 100, 30};
    for (int column = 0; column < 3; ++column)
    {
        table->setColumnWidth(column, std::max(widths[column], table->horizontalHeader()->sectionSizeHint(column)));
    }
    // The dialog keeps its layout's size: the table asks for its columns' room, so no column is cut.
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                           (!table->verticalHeader()->isHidden() ? table->verticalHeader()->sizeHint().width() : 0) +
                           table->verticalScrollBar()->sizeHint().width());
    table->setShowGrid(true);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    connect(table, &QTableWidget::clicked, this, &CExportRangeDialog::OnTableClicked);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelExport()));
}

CExportRangeDialog::~CExportRangeDialog() = default;

void CExportRangeDialog::SetFolderDialogHook(FolderDialogHook hook)
{
    FolderDialog() = std::move(hook);
}

void CExportRangeDialog::SetFreeSpaceHook(FreeSpaceHook hook)
{
    FreeSpace() = std::move(hook);
}

QString CExportRangeDialog::AskFolder(QWidget* parent, const QString& caption)
{
    return FolderDialog() ? FolderDialog()(caption)
                          : QFileDialog::getExistingDirectory(parent, caption, QStringLiteral("."),
                                                              QFileDialog::ShowDirsOnly |
                                                                  QFileDialog::DontResolveSymlinks);
}

qint64 CExportRangeDialog::FreeBytes(const QString& folder)
{
    if (FreeSpace())
    {
        return FreeSpace()(folder);
    }
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

int CExportRangeDialog::BlockSize(int row) const
{
    return row < m_nTotalCount / kBlockSize ? kBlockSize : m_nTotalCount % kBlockSize;
}

void CExportRangeDialog::SetExportUI()
{
    OxelGUIToolkit::CTableWidget* table = m_pUi->m_pExportTable;
    const int rows = (std::max(0, m_nTotalCount) + kBlockSize - 1) / kBlockSize;
    for (int i = 0; i < rows; ++i)
    {
        const int row = table->AddBottomLevelItem();
        const int first = kBlockSize * i + 1;
        const int last = std::min(kBlockSize * (i + 1), m_nTotalCount);
        const QString range = QString::number(first) + QStringLiteral("-") + QString::number(last);
        table->SetText(row, 0, QString::number(i + 1));
        table->SetUserDefineData(row, 0, i + 1, Qt::UserRole);
        table->SetText(row, 1, range);
        table->SetUserDefineData(row, 1, range, Qt::UserRole);
        auto* button = new QPushButton(table);
        button->setIcon(QIcon(QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Download.png")));
        button->setFlat(true);
        // The button stands for its cell: a click exports the row's block.
        connect(button, &QPushButton::clicked, this,
                [this, table, row] { OnTableClicked(table->model()->index(row, kDownloadColumn)); });
        table->SetItemWidget(row, kDownloadColumn, button);
    }
}

QString CExportRangeDialog::WithSeparator(QString folder)
{
    if (!(folder.endsWith(QLatin1Char('/')) && folder.size() == 3))
    {
        folder += QLatin1Char('/');
    }
    return folder;
}

QString CExportRangeDialog::PackageFilePath(const QString& folder, const QString& prefix)
{
    const QString name = prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QString path = folder + name + QStringLiteral(".xls");
    for (int n = 0; QFile::exists(path); ++n)
    {
        path = folder + name + QString::number(n) + QStringLiteral(".xls");
    }
    return path;
}

CExportRangeDialog::WriteResult CExportRangeDialog::WritePackageFile(const QString& path, const char* bytes,
                                                                     qint64 length, SpaceCheck check)
{
    if (bytes == nullptr || length <= 0)
    {
        return WriteResult::Empty;
    }
    const QString folder = QFileInfo(path).path();
    // A folder whose volume is unknown (it does not exist) is left to the open to refuse.
    const auto tooFull = [&] {
        const qint64 free = FreeBytes(folder);
        return free >= 0 && free < length;
    };
    if (check == SpaceCheck::BeforeOpen && tooFull())
    {
        return WriteResult::NoSpace;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return WriteResult::NoRight;
    }
    if (check == SpaceCheck::AfterOpen && tooFull())
    {
        file.close();
        file.remove();
        return WriteResult::NoSpace;
    }
    QDataStream stream(&file);
    const bool written = stream.writeRawData(bytes, static_cast<int>(length)) == length;
    const bool flushed = written && file.flush();
    const QFileDevice::FileError error = file.error();
    file.close();
    if (written && flushed)
    {
        return WriteResult::Written;
    }
    // Nothing half written stays behind.
    file.remove();
    return error == QFileDevice::ResourceError ? WriteResult::NoSpace : WriteResult::NoRight;
}

void CExportRangeDialog::ShowNotice(const QString& text)
{
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CExportRangeDialog::OnTableClicked(const QModelIndex& index)
{
    if (index.column() != kDownloadColumn || !HasSource())
    {
        return;
    }
    const int row = index.row();
    const QString folder = AskFolder(this, FolderCaption());
    if (folder.isEmpty())
    {
        return;
    }
    m_strFilePath = PackageFilePath(WithSeparator(folder), FilePrefix());
    ExportBlock(row, BlockSize(row));
}

void CExportRangeDialog::OnCancelExport()
{
    close();
}
