#pragma once
// Writes a CSV file: the title, header and data rows of item models, or rows the caller assembles, joined with
// "," and unquoted in the toolkit's 8-bit encoding; optionally on the global pool behind "Processing...".

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>
#include <string>
#include <vector>

class QAbstractItemModel;
class QWidget;

namespace mini::csv
{
class ofstream;
}

namespace Tessel
{
class CCSVParser : public QObject
{
    Q_OBJECT

public:
    enum csvType
    {
        ClientLog = 0,
        DeviceLog = 1,
        OtherLog = 2,
    };

    // The parent is the busy dialog's; the parser itself has none.
    explicit CCSVParser(QWidget* parent);
    ~CCSVParser() override;

    // False for an empty path (the pending lines then stay) or a file that cannot be opened.
    bool OpenFile(const QString& path);
    void SetLogType(csvType type);
    // The first call after OpenFile also queues the title and header rows; top-level rows only.
    void PrepareSourceData(QAbstractItemModel* model);
    void AppendLine(const QStringList& cells);
    // Writes the pending lines, emits SignalWriteOver(result) and clears them.
    bool WriteCSVFile();
    // The background task: writes and emits without clearing.
    bool DoParserTask();
    // Returns when the write on the pool thread has finished; its result comes through SignalWriteOver.
    void WriteCSVFileWithChase();
    void CloseFile();

signals:
    void SignalWriteOver(int result);

private:
    std::vector<std::string> m_vecLines;
    std::string m_strFilePath;
    bool m_bTitle = false;
    QWidget* m_pParent;
    csvType m_eLogType = OtherLog;
    std::unique_ptr<mini::csv::ofstream> m_pOutStream;
};
} // namespace Tessel
