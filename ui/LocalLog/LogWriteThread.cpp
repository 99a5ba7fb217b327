#include "ui/LocalLog/LogWriteThread.h"

#include "ui/LocalLog/LogFileFormat.h"
#include "ui/LocalLog/LogRows.h"
#include "ui/LocalLog/LogType.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamWriter>

using namespace Tessel;

CLogWriteThread::CLogWriteThread() : QThread(nullptr) {}

CLogWriteThread::~CLogWriteThread()
{
    wait();
}

void CLogWriteThread::run()
{
    const QStringList kinds = LogFileNames::ClientKinds();
    const QStringList names = LogFileNames::ClientElements();
    LogFile::CPartFile target(m_strFilePath);
    QFile file(target.WritePath());
    if (!LogFile::OpenForWriting(file))
    {
        emit SignalSendWriteOver(0);
        return;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(LogFileNames::kRoot);
    for (const QString& kind : kinds)
    {
        writer.writeStartElement(kind);
        LogType::Type type = LogType::LOG_NONE;
        LogType::QStringToLogType(type, kind);
        QString text;
        LogType::LogTypeToQString(text, type);
        QModelIndexList matches;
        if (m_pModel != nullptr && m_pModel->rowCount() > 0)
        {
            matches = m_pModel->match(m_pModel->index(0, 3), LogRole::MainType, text, -1, Qt::MatchExactly);
        }
        if (!matches.isEmpty())
        {
            writer.writeStartElement(LogFileNames::kLogs);
            const int columns = std::min(m_pModel->columnCount(), static_cast<int>(names.size()));
            for (const QModelIndex& match : matches)
            {
                writer.writeStartElement(LogFileNames::kLog);
                for (int column = 0; column < columns; ++column)
                {
                    const QModelIndex cell = match.sibling(match.row(), column);
                    if (names.at(column) == LogFileNames::kOperation)
                    {
                        writer.writeStartElement(names.at(column));
                        writer.writeAttribute(LogFileNames::kClipFileID, cell.data(LogRole::VideoFileID).toString());
                        writer.writeAttribute(LogFileNames::kCaptureID, cell.data(LogRole::PictureFileID).toString());
                        writer.writeAttribute(LogFileNames::kPixmap,
                                              LogFile::XmlText(cell.data(LogRole::ActionIcon).toString()));
                        writer.writeEndElement();
                    }
                    else
                    {
                        writer.writeTextElement(names.at(column),
                                                LogFile::XmlText(cell.data(Qt::DisplayRole).toString()));
                    }
                }
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    // The root is closed without ending the document: the file ends right behind its end tag.
    writer.writeEndElement();
    const bool written = LogFile::FinishXmlFile(writer, file) == 1;
    emit SignalSendWriteOver(target.Commit(written) ? 1 : 2);
}
