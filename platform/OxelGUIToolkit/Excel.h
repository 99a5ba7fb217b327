#pragma once
// The toolkit's spreadsheet writer: a workbook in the XML spreadsheet format of 2003 (one worksheet per sheet,
// rows of typed cells), which spreadsheet programs open under an ".xls" name. The file appears only complete:
// the workbook goes to a temporary file beside it, renamed over the path by Save(); a failed save leaves an
// earlier file of that name as it was.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <map>
#include <utility>
#include <vector>

namespace OxelGUIToolkit
{
class QExcel : public QObject
{
    Q_OBJECT

public:
    enum ErrorCode
    {
        kErrorNoSheet = 1,
        kErrorOpen = 2,
        kErrorWrite = 3,
    };

    explicit QExcel(const QString& path, QObject* parent = nullptr);

    // A new sheet; the name is made valid (at most 31 characters, none of [ ] : * ? / \) and unique in the
    // workbook. Its index.
    int AddSheet(const QString& name);
    QString SheetName(int sheet) const;
    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    // Numbers are written as numbers, everything else as text. Rows and columns count from 0.
    void SetCell(int sheet, int row, int column, const QVariant& value);
    // False after SignalException.
    bool Save();

    // A valid sheet name for the text, unique among the names taken.
    static QString ValidSheetName(const QString& name, const QStringList& taken);

signals:
    // Told on the saving thread, before Save() returns.
    void SignalException(int code, const QString& source, const QString& description, const QString& help);

private:
    struct Sheet
    {
        QString name;
        std::map<std::pair<int, int>, QVariant> cells;
    };
    bool Fail(int code, const QString& description);

    QString m_path;
    std::vector<Sheet> m_sheets;
};
} // namespace OxelGUIToolkit
