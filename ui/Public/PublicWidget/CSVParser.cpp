#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/PublicWidgetResources.h"

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/CSVConvert.h>
#include <Tamber/MiniCsv.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QAbstractItemModel>
#include <QtCore/QFutureWatcher>

#include <new>

namespace
{
std::string JoinRow(const QStringList& cells)
{
    return OxelGUIToolkit::ConvertFromUnicode(cells.join(QLatin1Char(',')));
}
} // namespace

namespace Tessel
{
CCSVParser::CCSVParser(QWidget* parent) : QObject(nullptr), m_pParent(parent) {}

CCSVParser::~CCSVParser()
{
    CloseFile();
}

bool CCSVParser::OpenFile(const QString& path)
{
    if (path.isEmpty())
    {
        return false;
    }
    m_vecLines.clear();
    m_bTitle = false;
    m_strFilePath = OxelGUIToolkit::ConvertFromUnicode(path);
    m_pOutStream.reset(new (std::nothrow) mini::csv::ofstream(m_strFilePath));
    if (!m_pOutStream)
    {
        return false;
    }
    m_pOutStream->set_delimiter(',', "##");
    m_pOutStream->enable_surround_quote_on_str(false, '"', "&quot;");
    return m_pOutStream->is_open();
}

void CCSVParser::SetLogType(csvType type)
{
    m_eLogType = type;
}

void CCSVParser::PrepareSourceData(QAbstractItemModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    const int columns = model->columnCount();
    if (!m_bTitle)
    {
        QStringList title;
        title << (m_eLogType == ClientLog ? QStringLiteral("Client Log") : QStringLiteral("Device Log"));
        for (int column = 1; column < columns; ++column)
        {
            title << QString();
        }
        m_vecLines.push_back(JoinRow(title));
        QStringList header;
        for (int column = 0; column < columns; ++column)
        {
            header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        m_vecLines.push_back(JoinRow(header));
        m_bTitle = true;
    }
    const int rows = model->rowCount();
    m_vecLines.reserve(m_vecLines.size() + static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
    {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
        {
            cells << model->data(model->index(row, column), Qt::DisplayRole).toString();
        }
        m_vecLines.push_back(JoinRow(cells));
    }
}

void CCSVParser::AppendLine(const QStringList& cells)
{
    m_vecLines.push_back(JoinRow(cells));
}

bool CCSVParser::WriteCSVFile()
{
    const bool result = DoParserTask();
    m_vecLines.clear();
    return result;
}

bool CCSVParser::DoParserTask()
{
    const bool result =
        m_pOutStream && m_pOutStream->is_open() && Tamber::CSVConvert::CSVExport(*m_pOutStream, m_vecLines);
    emit SignalWriteOver(result ? 1 : 0);
    return result;
}

void CCSVParser::WriteCSVFileWithChase()
{
    InitPublicWidgetResources();
    OxelGUIToolkit::CChaseDialog dialog(m_pParent, ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif",
                                        tr("Processing..."), false);
    QFutureWatcher<bool> watcher;
    connect(&watcher, &QFutureWatcher<bool>::finished, &dialog, &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    QFuture<bool> future = QtConcurrent::run(this, &CCSVParser::DoParserTask);
    watcher.setFuture(future);
    dialog.exec();
    // The dialog can end before the task on another path (a closed parent); the lines are the task's until then.
    future.waitForFinished();
}

void CCSVParser::CloseFile()
{
    if (!m_pOutStream)
    {
        return;
    }
    m_pOutStream->flush();
    m_pOutStream->close();
    m_pOutStream.reset();
    m_strFilePath.clear();
}
} // namespace Tessel
