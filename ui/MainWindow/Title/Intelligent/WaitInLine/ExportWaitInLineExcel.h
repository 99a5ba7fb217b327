#pragma once
// The queue page's spreadsheet export: copies of the last search's record, titles, data header and series,
// written by Export() on a pool thread. A regional result makes one sheet, a multi-level result one sheet per
// region; each sheet holds a header row (an empty cell, then the data header) and one row per series (its title,
// then its values).

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <vector>

namespace OxelGUIToolkit
{
class QExcel;
}

namespace Tessel
{
class CExportWaitInLineExcel : public QObject
{
    Q_OBJECT

public:
    explicit CExportWaitInLineExcel(QObject* parent = nullptr);

    void SetParam(const QString& fileName, const WaitInLineSearchParam& param);
    void SetSheetName(const QString& name);
    void SetMultiSheetName(const QStringList& names);
    void SetMultiRegionTitle(const QStringList& titles);
    void SetMultiRegionMultiRankTitle(const QList<QStringList>& titles);
    void SetDataHeader(const QStringList& header);
    void SetMultiRegionData(const std::vector<std::vector<unsigned int>>& data);
    void SetMultiRegionMultiRankData(const std::vector<std::vector<std::vector<unsigned int>>>& data);

    // Writes the workbook; the failure flag tells how the last export went (cleared when it starts).
    void Export();
    bool ExportMultiRegion(OxelGUIToolkit::QExcel& excel);
    bool ExportMultiRegionMultiRank(OxelGUIToolkit::QExcel& excel);
    bool Failed() const { return m_bFailed.load(); }

public slots:
    void OnExcelException(int code, const QString& source, const QString& description, const QString& help);

private:
    void WriteSheet(OxelGUIToolkit::QExcel& excel, const QString& name, const QStringList& titles,
                    const std::vector<std::vector<unsigned int>>& series);

    std::atomic<bool> m_bFailed{false};
    QString m_strFileName;
    WaitInLineSearchParam m_param;
    QString m_strSheetName;
    QStringList m_sheetNames;
    QStringList m_regionTitles;
    QList<QStringList> m_rankTitles;
    QStringList m_dataHeader;
    std::vector<std::vector<unsigned int>> m_regionData;
    std::vector<std::vector<std::vector<unsigned int>>> m_rankData;
};
} // namespace Tessel
