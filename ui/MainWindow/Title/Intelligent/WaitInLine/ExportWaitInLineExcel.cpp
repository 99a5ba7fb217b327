#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"

#include <OxelGUIToolkit/Excel.h>

#include <QtCore/QDebug>

namespace Tessel
{
CExportWaitInLineExcel::CExportWaitInLineExcel(QObject* parent) : QObject(parent) {}

void CExportWaitInLineExcel::SetParam(const QString& fileName, const WaitInLineSearchParam& param)
{
    m_strFileName = fileName;
    m_param = param;
}

void CExportWaitInLineExcel::SetSheetName(const QString& name)
{
    m_strSheetName = name;
}

void CExportWaitInLineExcel::SetMultiSheetName(const QStringList& names)
{
    m_sheetNames = names;
}

void CExportWaitInLineExcel::SetMultiRegionTitle(const QStringList& titles)
{
    m_regionTitles = titles;
}

void CExportWaitInLineExcel::SetMultiRegionMultiRankTitle(const QList<QStringList>& titles)
{
    m_rankTitles = titles;
}

void CExportWaitInLineExcel::SetDataHeader(const QStringList& header)
{
    m_dataHeader = header;
}

void CExportWaitInLineExcel::SetMultiRegionData(const std::vector<std::vector<unsigned int>>& data)
{
    m_regionData = data;
}

void CExportWaitInLineExcel::SetMultiRegionMultiRankData(const std::vector<std::vector<std::vector<unsigned int>>>& data)
{
    m_rankData = data;
}

void CExportWaitInLineExcel::OnExcelException(int code, const QString&, const QString&, const QString&)
{
    m_bFailed.store(true);
    qDebug().noquote() << QStringLiteral("OnExcelException error:") + QString::number(code);
}

void CExportWaitInLineExcel::WriteSheet(OxelGUIToolkit::QExcel& excel, const QString& name,
                                        const QStringList& titles, const std::vector<std::vector<unsigned int>>& series)
{
    const int sheet = excel.AddSheet(name);
    excel.SetCell(sheet, 0, 0, QString());
    for (int column = 0; column < m_dataHeader.size(); ++column)
    {
        excel.SetCell(sheet, 0, column + 1, m_dataHeader.at(column));
    }
    for (std::size_t row = 0; row < series.size(); ++row)
    {
        const int line = static_cast<int>(row) + 1;
        excel.SetCell(sheet, line, 0, static_cast<int>(row) < titles.size() ? titles.at(static_cast<int>(row)) : QString());
        for (std::size_t column = 0; column < series[row].size(); ++column)
        {
            excel.SetCell(sheet, line, static_cast<int>(column) + 1, series[row][column]);
        }
    }
}

bool CExportWaitInLineExcel::ExportMultiRegion(OxelGUIToolkit::QExcel& excel)
{
    WriteSheet(excel, m_strSheetName, m_regionTitles, m_regionData);
    return excel.Save();
}

bool CExportWaitInLineExcel::ExportMultiRegionMultiRank(OxelGUIToolkit::QExcel& excel)
{
    for (std::size_t region = 0; region < m_rankData.size(); ++region)
    {
        const int index = static_cast<int>(region);
        WriteSheet(excel, index < m_sheetNames.size() ? m_sheetNames.at(index) : QString(),
                   index < m_rankTitles.size() ? m_rankTitles.at(index) : QStringList(), m_rankData[region]);
    }
    return excel.Save();
}

void CExportWaitInLineExcel::Export()
{
    m_bFailed.store(false);
    OxelGUIToolkit::QExcel excel(m_strFileName);
    // Told on this thread, before Save() returns.
    connect(&excel, &OxelGUIToolkit::QExcel::SignalException, this, &CExportWaitInLineExcel::OnExcelException,
            Qt::DirectConnection);
    if (m_param.compareType == 0)
    {
        ExportMultiRegion(excel);
    }
    else
    {
        ExportMultiRegionMultiRank(excel);
    }
}
} // namespace Tessel
