/*
 * Collects sheets and cells in memory and writes them out as one XML workbook when Save() is
 * called. AddSheet hands out the index that SetCell and SheetName take, and sheets are only ever
 * appended, so an index stays valid. Cells sit in a map sorted by row and then column, and Save()
 * depends on that order to open and close each row once. A failure in Save() goes through Fail(),
 * which emits the signal and yields the false that Save() returns.
 */
#include <OxelGUIToolkit/Excel.h>

#include <QtCore/QSaveFile>
#include <QtCore/QXmlStreamWriter>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kSheetNameMax = 31;
const char kNamespace[] = "urn:schemas-microsoft-com:office:spreadsheet";
} // namespace

QExcel::QExcel(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}

// Replaces refused and control characters by an underscore, trims, falls back to "Sheet" for an
// empty result, and cuts to the limit. A name already taken gets a number, counting up from 2
// until one is free.
QString QExcel::ValidSheetName(const QString& name, const QStringList& taken)
{
    QString base;
    for (const QChar c : name)
    {
        const bool refused = QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control;
        base += refused ? QLatin1Char('_') : c;
    }
    base = base.trimmed();
    if (base.isEmpty())
    {
        base = QStringLiteral("Sheet");
    }
    base = base.left(kSheetNameMax);
    // Case is ignored, so "Data" and "data" count as the same name.
    auto used = [&taken](const QString& candidate)
    { return taken.contains(candidate, Qt::CaseInsensitive); };
    if (!used(base))
    {
        return base;
    }
    for (int number = 2;; ++number)
    {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        // The base is shortened to make room for the suffix, so the result keeps within the limit:
        // " (2)" takes 4 characters and leaves 27 of the base.
        const QString candidate = base.left(kSheetNameMax - suffix.size()) + suffix;
        if (!used(candidate))
        {
            return candidate;
        }
    }
}

int QExcel::AddSheet(const QString& name)
{
    QStringList taken;
    for (const Sheet& sheet : m_sheets)
    {
        taken << sheet.name;
    }
    m_sheets.push_back(Sheet{ValidSheetName(name, taken), {}});
    return static_cast<int>(m_sheets.size()) - 1;
}

QString QExcel::SheetName(int sheet) const
{
    return sheet >= 0 && sheet < SheetCount() ? m_sheets[static_cast<size_t>(sheet)].name : QString();
}

void QExcel::SetCell(int sheet, int row, int column, const QVariant& value)
{
    // A cell outside the sheets or with a negative position is dropped silently; a second value
    // for the same cell replaces the first.
    if (sheet < 0 || sheet >= SheetCount() || row < 0 || column < 0)
    {
        return;
    }
    m_sheets[static_cast<size_t>(sheet)].cells[{row, column}] = value;
}

bool QExcel::Fail(int code, const QString& description)
{
    emit SignalException(code, QStringLiteral("QExcel"), description, m_path);
    return false;
}

bool QExcel::Save()
{
    if (m_sheets.empty())
    {
        return Fail(kErrorNoSheet, QStringLiteral("The workbook has no sheet."));
    }
    // Unless commit() is reached, the destructor discards the temporary file, so each early return
    // below leaves the target untouched.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return Fail(kErrorOpen, file.errorString());
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // The same namespace is bound twice: as the default for the elements, which are written
    // without a prefix, and as "ss" for the attributes, because a default namespace does not apply
    // to attributes.
    xml.writeDefaultNamespace(QString::fromLatin1(kNamespace));
    xml.writeNamespace(QString::fromLatin1(kNamespace), QStringLiteral("ss"));
    xml.writeStartElement(QStringLiteral("Workbook"));
    for (const Sheet& sheet : m_sheets)
    {
        xml.writeStartElement(QStringLiteral("Worksheet"));
        xml.writeAttribute(QString::fromLatin1(kNamespace), QStringLiteral("Name"), sheet.name);
        xml.writeStartElement(QStringLiteral("Table"));
        // The position last written; -1 means none yet, so a first row or cell at 0 needs no
        // index. With cells (0,0), (0,3) and (2,1), the second cell gets index 4, the third row of
        // the sheet gets index 3 and its cell index 2.
        int row = -1;
        int column = -1;
        for (const auto& cell : sheet.cells)
        {
            if (cell.first.first != row)
            {
                if (row >= 0)
                {
                    xml.writeEndElement(); // Row
                }
                xml.writeStartElement(QStringLiteral("Row"));
                // Rows and cells skipped in between are given by their index (1-based).
                if (cell.first.first != row + 1)
                {
                    xml.writeAttribute(QString::fromLatin1(kNamespace), QStringLiteral("Index"),
                                       QString::number(cell.first.first + 1));
                }
                row = cell.first.first;
                column = -1;
            }
            xml.writeStartElement(QStringLiteral("Cell"));
            if (cell.first.second != column + 1)
            {
                xml.writeAttribute(QString::fromLatin1(kNamespace), QStringLiteral("Index"),
                                   QString::number(cell.first.second + 1));
            }
            column = cell.first.second;
            const QVariant& value = cell.second;
            // Only these types are marked as numbers; a bool, a date or a float held as such is
            // written as text.
            const bool number = value.type() == QVariant::Int || value.type() == QVariant::UInt ||
                                value.type() == QVariant::LongLong || value.type() == QVariant::ULongLong ||
                                value.type() == QVariant::Double;
            xml.writeStartElement(QStringLiteral("Data"));
            xml.writeAttribute(QString::fromLatin1(kNamespace), QStringLiteral("Type"),
                               number ? QStringLiteral("Number") : QStringLiteral("String"));
            xml.writeCharacters(value.toString());
            xml.writeEndElement(); // Data
            xml.writeEndElement(); // Cell
        }
        if (row >= 0)
        {
            xml.writeEndElement(); // Row
        }
        xml.writeEndElement(); // Table
        xml.writeEndElement(); // Worksheet
    }
    xml.writeEndElement(); // Workbook
    xml.writeEndDocument();
    // After a write error commit() is not tried; otherwise it does the rename, and its failure is
    // reported in the same way.
    if (xml.hasError() || !file.commit())
    {
        return Fail(kErrorWrite, file.errorString());
    }
    return true;
}
} // namespace OxelGUIToolkit
