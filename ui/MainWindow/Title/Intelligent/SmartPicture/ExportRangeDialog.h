#pragma once
// "Select Export Range": a search's results in blocks of 1000, one table row per block. A click on a row's
// download button asks for a folder, names a spreadsheet file in it and hands the block to the export of the
// dialog that derives from this one (the device's package of that block, written byte for byte). GUI thread.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <functional>
#include <memory>

class Ui_CExportPicture;

class CExportRangeDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kBlockSize = 1000;
    static constexpr int kDownloadColumn = 2;

    ~CExportRangeDialog() override;

    // One row per block of 1000 of the stored total; none for 0.
    void SetExportUI();
    // 1000, or what is left for the last block.
    int BlockSize(int row) const;

    // The folder chooser (caption; returns the folder, empty when cancelled); tests answer it.
    using FolderDialogHook = std::function<QString(const QString& caption)>;
    static void SetFolderDialogHook(FolderDialogHook hook);
    // The free bytes of the volume holding a folder (-1: unknown); tests make it small.
    using FreeSpaceHook = std::function<qint64(const QString& folder)>;
    static void SetFreeSpaceHook(FreeSpaceHook hook);
    static QString AskFolder(QWidget* parent, const QString& caption);
    static qint64 FreeBytes(const QString& folder);

    // prefix + the local time "yyyy_MM_dd_hh_mm_ss" + ".xls" in the folder (which ends with its separator),
    // with 0, 1, ... before ".xls" while the name exists.
    static QString PackageFilePath(const QString& folder, const QString& prefix = QStringLiteral("ExportAlarmResult"));
    // The folder with "/" appended, unless it ends with "/" and is exactly three characters long.
    static QString WithSeparator(QString folder);

    enum class WriteResult
    {
        Written,
        NoRight, // the file did not open, or the system refused the bytes
        NoSpace, // less free space than the bytes, or the volume filled up while writing
        Empty,   // no bytes came: no file is made, nothing was exported
    };
    enum class SpaceCheck
    {
        BeforeOpen, // nothing is created on a volume too full
        AfterOpen,
        None, // only a failed write tells
    };
    // The package bytes into the file, raw (an existing file is truncated). A file left short or made on a volume
    // too full is removed.
    static WriteResult WritePackageFile(const QString& path, const char* bytes, qint64 length, SpaceCheck check);

    Ui_CExportPicture* GetUi() const { return m_pUi.get(); }
    int GetTotal() const { return m_nTotalCount; }
    QString GetFilePath() const { return m_strFilePath; }

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnCancelExport();

protected:
    CExportRangeDialog(QWidget* parent, const QString& downloadHeader);

    // Whether the dialog was given something to export.
    virtual bool HasSource() const = 0;
    virtual QString FolderCaption() const = 0;
    virtual QString FilePrefix() const = 0;
    // The block of `row` into GetFilePath(), `size` results from 1000 * row.
    virtual void ExportBlock(int row, int size) = 0;

    void ShowNotice(const QString& text);

    int m_nTotalCount = 0;
    QString m_strFilePath;

private:
    std::unique_ptr<Ui_CExportPicture> m_pUi;
};
