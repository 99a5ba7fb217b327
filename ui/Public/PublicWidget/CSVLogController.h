#pragma once
// Reads a CSV file into rows of cell texts: each line split at every ",", empty cells kept; the reading stops at
// the first empty line.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>

class QWidget;

namespace mini::csv
{
class ifstream;
}

namespace Tessel
{
class CCSVLogController : public QObject
{
    Q_OBJECT

public:
    explicit CCSVLogController(QWidget* parent);
    ~CCSVLogController() override;

    // Appends the file's rows behind those already in `rows`; false for an empty path or a file that cannot be
    // opened, with `rows` unchanged. One import per controller.
    bool ParsarImportFile(QVector<QStringList>& rows, const QString& path);
    // Why the last import failed, for the operator; empty when it did not.
    QString GetErrorText() const { return m_strError; }

private:
    QWidget* m_pParent;
    QString m_strError;
    std::unique_ptr<mini::csv::ifstream> m_pInStream;
};
} // namespace Tessel
