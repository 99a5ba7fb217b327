#pragma once
// Reads back a workbook in the XML spreadsheet format of 2003, as spreadsheet programs open it under an ".xls"
// name: the rows of its first worksheet as cell texts. False when the bytes are no such workbook.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>

namespace tessel::test
{
inline bool ReadXmlWorkbook(const QByteArray& bytes, QList<QStringList>& rows)
{
    const QString spreadsheet = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    rows.clear();
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Workbook") || xml.namespaceUri() != spreadsheet)
    {
        return false;
    }
    int sheets = 0;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement() || xml.namespaceUri() != spreadsheet)
        {
            continue;
        }
        if (xml.name() == QLatin1String("Worksheet"))
        {
            ++sheets;
        }
        else if (sheets == 1 && xml.name() == QLatin1String("Row"))
        {
            rows.append(QStringList());
        }
        else if (sheets == 1 && xml.name() == QLatin1String("Data") && !rows.isEmpty())
        {
            rows.last().append(xml.readElementText());
        }
    }
    return sheets > 0 && !xml.hasError();
}
} // namespace tessel::test
