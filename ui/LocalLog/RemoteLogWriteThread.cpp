/*
 * Writes the rows of an item model to an XML file and reports the outcome by signal. run() writes
 * to the path given by the part-file helper, nests the elements from root to log entry, and
 * commits the file only if the XML was finished without error. Path and model are read without the
 * lock, so they must be set before the thread starts.
 */
#include "ui/LocalLog/RemoteLogWriteThread.h"

#include "ui/LocalLog/LogFileFormat.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QXmlStreamWriter>

using namespace Tessel;

CRemoteLogWriteThread::CRemoteLogWriteThread() : QThread(nullptr) {}

CRemoteLogWriteThread::~CRemoteLogWriteThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    // run() uses members of this object, so destruction may not go on before it has returned.
    wait();
}

void CRemoteLogWriteThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_waitCondition.wakeOne();
}

void CRemoteLogWriteThread::run()
{
    const QStringList names = LogFileNames::DeviceElements();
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
    writer.writeStartElement(LogFileNames::kRemoteLog);
    const int rows = m_pModel != nullptr ? m_pModel->rowCount() : 0;
    // A missing model counts as zero rows: the list element is left out, but the document is still
    // complete.
    if (rows > 0)
    {
        writer.writeStartElement(LogFileNames::kLogs);
        // A table wider than the list of names (the recorder edition's) is written up to the last name.
        const int columns = std::min(m_pModel->columnCount(), static_cast<int>(names.size()));
        for (int row = 0; row < rows; ++row)
        {
            writer.writeStartElement(LogFileNames::kLog);
            for (int column = 0; column < columns; ++column)
            {
                writer.writeTextElement(
                    names.at(column), LogFile::XmlText(m_pModel->index(row, column).data(Qt::DisplayRole).toString()));
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    const bool written = LogFile::FinishXmlFile(writer, file) == 1;
    // A failed commit gives 2 just as a failed write does.
    emit SignalSendWriteOver(target.Commit(written) ? 1 : 2);
}
