/*
 * Supplies the element names of the exported logs and the steps around writing one: copying the
 * table, choosing a path, opening it, cleaning values, ending the file and giving it its name. A
 * writer opens the path from CPartFile::WritePath() and reports the outcome to Commit() after the
 * file is closed. FinishXmlFile() returns 1 or 2, both true as a bool, so its result must be
 * compared with 1 before it goes to Commit().
 */
#include "ui/LocalLog/LogFileFormat.h"

#include <OxelGUIToolkit/TreeViewItem.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamWriter>

#include <cstdio>

namespace Tessel
{
namespace LogFileNames
{
QStringList ClientKinds()
{
    return {QStringLiteral("AlarmLog"), QStringLiteral("OperationLog"), QStringLiteral("SystemLog")};
}

QStringList ClientElements()
{
    return {QStringLiteral("OperationTime"),  QStringLiteral("UserName"),   QStringLiteral("LogType"),
            QStringLiteral("LogDescription"), QStringLiteral("ServerName"), QStringLiteral("ServerType"),
            QStringLiteral("Detail"),         QStringLiteral("GroupName"),  QStringLiteral("ObjectName"),
            QStringLiteral("ObjectType"),     QStringLiteral("Operation"),  QStringLiteral("Comment")};
}

QStringList DeviceElements()
{
    return {QStringLiteral("OperationTime"),  QStringLiteral("MajorType"),     QStringLiteral("MinorType"),
            QStringLiteral("RemoteOperator"), QStringLiteral("LocalOperator"), QStringLiteral("RemoteHostAddress"),
            QStringLiteral("ChannelName"),    QStringLiteral("Description")};
}

QStringList AlarmPictureElements()
{
    return {QStringLiteral("SnapPicPath"), QStringLiteral("ContrastPicPath"), QStringLiteral("DeviceIP"),
            QStringLiteral("DeviceName"),  QStringLiteral("OperationTime"),   QStringLiteral("ObjectType"),
            QStringLiteral("Detail")};
}
} // namespace LogFileNames

namespace LogFile
{
bool OpenForWriting(QFile& file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
    {
        return true;
    }
    qDebug() << "Error: cannot write file";
    return false;
}

int FinishXmlFile(QXmlStreamWriter& writer, QFile& file)
{
    bool written = !writer.hasError();
    // flush() stands first so that it runs even after a stream error; error() is read after
    // close() because closing can fail too.
    written = file.flush() && written;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    return written ? 1 : 2;
}

namespace
{
// The longest file name, in bytes, of the filesystems the client writes to.
constexpr int kLongestFileName = 255;

// Judges one UTF-16 unit: 0x9 passes, 0xB does not. Surrogates pass here, so the caller has to
// test them first.
bool IsXmlChar(ushort code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code != 0xFFFE && code != 0xFFFF);
}
} // namespace

QString XmlText(const QString& text)
{
    // Almost every value is clean and is handed back as it is; the first character to leave out starts a copy.
    QString kept;
    bool copying = false;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        // A character above U+FFFF takes two units, which are kept together and skipped together.
        // For "ab", 0x1, "c" the copy starts as "ab" at index 2 and ends as "abc".
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const bool allowed = pair || (!c.isSurrogate() && IsXmlChar(c.unicode()));
        if (!allowed && !copying)
        {
            kept = text.left(i);
            copying = true;
        }
        if (pair)
        {
            if (copying)
            {
                kept += c;
                kept += text.at(i + 1);
            }
            ++i;
        }
        else if (allowed && copying)
        {
            kept += c;
        }
    }
    return copying ? kept : text;
}

// Equal paths mean writing in place; each early return below leaves them equal.
CPartFile::CPartFile(const QString& path) : m_strFilePath(path), m_strWritePath(path)
{
    const QFileInfo named(path);
    if (named.isSymLink())
    {
        // A link stays a link: the file it names is replaced. A link that names nothing is written through.
        if (!named.exists())
        {
            return;
        }
        m_strFilePath = m_strWritePath = named.canonicalFilePath();
    }
    const QFileInfo target(m_strFilePath);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
    {
        return;
    }
    // The suffix adds 18 bytes: a 237-byte name just fits in 255, while one of 238 is written in
    // place. Staying in the same directory lets a plain rename finish the job.
    const QString suffix = QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12) + ".part";
    // A name that is already as long as the filesystem allows has no room for the suffix.
    if (QFile::encodeName(target.fileName() + suffix).size() > kLongestFileName ||
        QFileInfo::exists(m_strFilePath + suffix))
    {
        return;
    }
    m_strWritePath = m_strFilePath + suffix;
}

CPartFile::~CPartFile()
{
    // Does nothing after an earlier Commit(), which leaves both paths equal.
    Commit(false);
}

bool CPartFile::Commit(bool written)
{
    if (m_strWritePath == m_strFilePath)
    {
        return written;
    }
    // std::rename is used because QFile::rename does not overwrite an existing file.
    if (written &&
        std::rename(QFile::encodeName(m_strWritePath).constData(), QFile::encodeName(m_strFilePath).constData()) == 0)
    {
        m_strWritePath = m_strFilePath;
        return true;
    }
    // Reached after a failed write or a failed rename; the earlier file of that name is untouched
    // in both cases.
    QFile::remove(m_strWritePath);
    m_strWritePath = m_strFilePath;
    return false;
}

OxelGUIToolkit::CTreeViewModel* CopyTable(const QAbstractItemModel& source, const QVector<int>& roles)
{
    auto* copy = new OxelGUIToolkit::CTreeViewModel();
    const int columns = source.columnCount();
    QStringList headers;
    for (int column = 0; column < columns; ++column)
    {
        headers << source.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    copy->setHorizontalHeaderLabels(headers);
    QList<OxelGUIToolkit::CTreeViewItem*> rows;
    const int count = source.rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
    {
        auto* item = new OxelGUIToolkit::CTreeViewItem();
        for (int column = 0; column < columns; ++column)
        {
            // No parent index is given, so child rows are not copied.
            const QModelIndex cell = source.index(row, column);
            item->SetData(column, cell.data(Qt::DisplayRole).toString());
            for (int role : roles)
            {
                const QVariant value = cell.data(role);
                // A role the source cell lacks stays unset in the copy too, so a reader can still
                // tell it is absent.
                if (value.isValid())
                {
                    item->SetData(column, value, role);
                }
            }
        }
        rows.append(item);
    }
    copy->InsertTopLevelItems(0, rows);
    return copy;
}
} // namespace LogFile
} // namespace Tessel
