#include "ui/Public/PublicWidget/CSVLogController.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/CSVConvert.h>
#include <Tamber/MiniCsv.h>

#include <new>
#include <string>
#include <vector>

namespace Tessel
{
CCSVLogController::CCSVLogController(QWidget* parent) : QObject(nullptr), m_pParent(parent) {}

CCSVLogController::~CCSVLogController() = default;

bool CCSVLogController::ParsarImportFile(QVector<QStringList>& rows, const QString& path)
{
    m_strError.clear();
    if (path.isEmpty())
    {
        m_strError = tr("Please select the import file.");
        return false;
    }
    m_pInStream.reset(new (std::nothrow) mini::csv::ifstream(OxelGUIToolkit::ConvertFromUnicode(path)));
    if (!m_pInStream || !m_pInStream->is_open())
    {
        return false;
    }
    m_pInStream->set_delimiter(',', "##");
    m_pInStream->enable_trim_quote_on_str(false, '"', "&quot;");
    m_pInStream->terminate_on_blank_line(true);
    std::vector<std::string> lines;
    Tamber::CSVConvert::CSVImport(*m_pInStream, lines);
    for (const std::string& line : lines)
    {
        rows.append(OxelGUIToolkit::ConvertToUnicode(line.c_str())
                        .split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive));
    }
    return true;
}
} // namespace Tessel
