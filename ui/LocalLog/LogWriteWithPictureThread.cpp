#include "ui/LocalLog/LogWriteWithPictureThread.h"

#include "logical/InterfaceSet.h"
#include "logical/Local/PictureStorage.h"
#include "ui/LocalLog/LogFileFormat.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamWriter>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

using namespace Tessel;

namespace
{
const QChar kFullwidthComma(0xFF0C);

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString SystemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString Suffix(Vistrel::CUiDataRole role)
{
    switch (role)
    {
    case Vistrel::PictureUrl1Role:
        return QStringLiteral("_1");
    case Vistrel::PictureUrl2Role:
        return QStringLiteral("_2");
    case Vistrel::PictureUrl3Role:
        return QStringLiteral("_0");
    default:
        return QString();
    }
}
} // namespace

CLogWriteWithPictureThread::CLogWriteWithPictureThread() : QThread(nullptr) {}

CLogWriteWithPictureThread::~CLogWriteWithPictureThread()
{
    wait();
}

void CLogWriteWithPictureThread::run()
{
    m_strPartPath.clear();
    m_strError.clear();
    m_listStoredPictures.clear();
    m_bMadeFolder = false;
    if (m_bCSV)
    {
        WriteCSV();
    }
    else
    {
        WriteXML();
    }
}

bool CLogWriteWithPictureThread::CreateFolder()
{
    const QFileInfo info(m_strFilePath);
    const int cut = info.suffix().size() + 1;
    m_strPicFolderPath = m_strFilePath.left(m_strFilePath.size() - cut);
    // A file of the folder's name is no folder to reuse.
    if (!QFileInfo(m_strPicFolderPath).isDir())
    {
        m_bMadeFolder = ::mkdir(QFile::encodeName(m_strPicFolderPath).constData(), 0777) == 0;
        if (!m_bMadeFolder)
        {
            Fail(tr("The picture folder %1 cannot be made: %2").arg(Native(m_strPicFolderPath), SystemReason(errno)));
            RemoveWritten();
            emit SignalSendWriteOver(0);
            return false;
        }
    }
    const QString name = info.fileName();
    m_strPicFolderName = name.left(name.size() - cut);
    return true;
}

QString CLogWriteWithPictureThread::GetDownloadPath(const QModelIndex& index, Vistrel::CUiDataRole role,
                                                    const QString& identifier, bool& failed)
{
    if (!index.isValid())
    {
        return QString();
    }
    const std::string url = index.data(role).toString().toUtf8().constData();
    if (url.empty())
    {
        return QString();
    }
    const std::string guid = index.data(Vistrel::StorageServerGUIDRole).toString().toUtf8().constData();
    if (guid.empty())
    {
        return QString();
    }
    tessel::AbstractNorvDeviceStruct server;
    if (!Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid))
    {
        return QString();
    }
    tessel::CPictureStorage* storage = Tamber::CSingleton<tessel::CPictureStorage>::Instance();
    unsigned char* buffer = nullptr;
    unsigned int size = 0;
    if (storage->DownloadPicFromStorageServer(buffer, size, server.iUserID, url) != 0)
    {
        return QString();
    }
    const QString name = identifier + Suffix(role) + QStringLiteral(".jpg");
    const std::string path = OxelGUIToolkit::ConvertFromUnicode(m_strPicFolderPath + "/" + name);
    QString recorded;
    if (storage->WritePicture(buffer, size, path.c_str(), path.c_str(), false))
    {
        recorded = m_strPicFolderName + "/" + name;
        m_listStoredPictures << m_strPicFolderPath + "/" + name;
    }
    else
    {
        const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
        qDebug() << "first code :" << error.module << "  secondError:" << error.code;
        Fail(tr("The picture %1 cannot be stored: %2")
                 .arg(Native(m_strPicFolderPath + "/" + name), SystemReason(static_cast<int>(error.code))));
        failed = true;
    }
    storage->FreeDownloadPicBuffer(url);
    return recorded;
}

void CLogWriteWithPictureThread::WriteXML()
{
    const QStringList names = LogFileNames::AlarmPictureElements();
    m_strPartPath = PartPath();
    QFile file(m_strPartPath);
    if (m_strPartPath.isEmpty() || !LogFile::OpenForWriting(file))
    {
        if (!m_strPartPath.isEmpty())
        {
            Fail(tr("%1 cannot be written: %2").arg(Native(m_strFilePath), file.errorString()));
        }
        m_strPartPath.clear();
        emit SignalSendWriteOver(0);
        return;
    }
    if (!CreateFolder())
    {
        return;
    }
    bool failed = false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(LogFileNames::kLogs);
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        if (m_bOnlyChecked && m_pModel->index(row, 0).data(Qt::CheckStateRole) == QVariant(0))
        {
            continue;
        }
        writer.writeStartElement(LogFileNames::kLog);
        for (int column = 0; column < m_pModel->columnCount(); ++column)
        {
            if (column == 0)
            {
                continue;
            }
            const QModelIndex cell = m_pModel->index(row, column);
            if (column == 1)
            {
                const QString identifier = QUuid::createUuid().toString();
                const QString snap = GetDownloadPath(cell, Vistrel::PictureUrl1Role, identifier, failed);
                const QString contrast = GetDownloadPath(cell, Vistrel::PictureUrl2Role, identifier, failed);
                GetDownloadPath(cell, Vistrel::PictureUrl3Role, identifier, failed);
                if (!snap.isEmpty())
                {
                    writer.writeTextElement(names.at(0), snap);
                }
                if (!contrast.isEmpty())
                {
                    writer.writeTextElement(names.at(1), contrast);
                }
                continue;
            }
            const QString text = cell.data(Qt::DisplayRole).toString();
            if (!text.isEmpty() && column < names.size())
            {
                // A character XML cannot carry would fail the whole export.
                writer.writeTextElement(names.at(column), LogFile::XmlText(text));
            }
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    const int written = LogFile::FinishXmlFile(writer, file);
    if (written != 1)
    {
        Fail(tr("%1 could not be written in full: %2").arg(Native(m_strFilePath), file.errorString()));
    }
    emit SignalSendWriteOver(Finish(!failed && written == 1));
}

void CLogWriteWithPictureThread::WriteCSV()
{
    auto parser = std::make_unique<CCSVParser>(nullptr);
    m_strPartPath = PartPath();
    errno = 0;
    if (m_strPartPath.isEmpty() || !parser->OpenFile(m_strPartPath))
    {
        qDebug() << "Error: cannot write file";
        if (!m_strPartPath.isEmpty())
        {
            Fail(tr("%1 cannot be written: %2").arg(Native(m_strFilePath), SystemReason(errno)));
        }
        parser->CloseFile();
        RemoveWritten();
        emit SignalSendWriteOver(0);
        return;
    }
    if (!CreateFolder())
    {
        parser->CloseFile();
        return;
    }
    bool failed = false;
    const int columns = m_pModel != nullptr ? m_pModel->columnCount() : 0;
    QStringList header;
    for (int column = 0; column < columns; ++column)
    {
        if (column == 0)
        {
            header << tr("Snap Picture Path");
        }
        else if (column == 1)
        {
            header << tr("Contrast Picture Path");
        }
        else
        {
            header << m_pModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
    }
    parser->AppendLine(header);
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        if (m_bOnlyChecked && m_pModel->index(row, 0).data(Qt::CheckStateRole) == QVariant(0))
        {
            continue;
        }
        QStringList line;
        for (int column = 1; column < m_pModel->columnCount(); ++column)
        {
            const QModelIndex cell = m_pModel->index(row, column);
            if (column == 1)
            {
                const QString identifier = QUuid::createUuid().toString();
                line << GetDownloadPath(cell, Vistrel::PictureUrl1Role, identifier, failed);
                line << GetDownloadPath(cell, Vistrel::PictureUrl2Role, identifier, failed);
                GetDownloadPath(cell, Vistrel::PictureUrl3Role, identifier, failed);
                continue;
            }
            line << cell.data(Qt::DisplayRole).toString().replace(QLatin1Char(','), kFullwidthComma);
        }
        parser->AppendLine(line);
    }
    errno = 0;
    if (!parser->WriteCSVFile())
    {
        Fail(tr("%1 could not be written in full: %2").arg(Native(m_strFilePath), SystemReason(errno)));
        failed = true;
    }
    parser->CloseFile();
    emit SignalSendWriteOver(Finish(!failed));
}

QString CLogWriteWithPictureThread::PartPath()
{
    const QFileInfo target(m_strFilePath);
    // An existing file that may not be written is not replaced behind its back.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
    {
        Fail(target.isFile() ? tr("%1 cannot be replaced: %2").arg(Native(m_strFilePath), SystemReason(EACCES))
                             : tr("%1 cannot be replaced: it is not a file.").arg(Native(m_strFilePath)));
        return QString();
    }
    const QString part = m_strFilePath + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12) +
                         QStringLiteral(".part");
    if (QFileInfo::exists(part))
    {
        Fail(tr("%1 cannot be written: %2").arg(Native(part), SystemReason(EEXIST)));
        return QString();
    }
    return part;
}

void CLogWriteWithPictureThread::Fail(const QString& text)
{
    if (m_strError.isEmpty())
    {
        m_strError = text;
    }
}

int CLogWriteWithPictureThread::Finish(bool written)
{
    // The file takes its name at once, replacing an earlier one, or not at all.
    if (written &&
        std::rename(QFile::encodeName(m_strPartPath).constData(), QFile::encodeName(m_strFilePath).constData()) == 0)
    {
        m_strPartPath.clear();
        return 1;
    }
    if (written)
    {
        Fail(tr("%1 cannot take its name: %2").arg(Native(m_strFilePath), SystemReason(errno)));
    }
    qDebug() << "Export failed, removing what it wrote:" << m_strFilePath;
    RemoveWritten();
    return 2;
}

void CLogWriteWithPictureThread::RemoveWritten()
{
    if (!m_strPartPath.isEmpty())
    {
        QFile::remove(m_strPartPath);
        m_strPartPath.clear();
    }
    for (const QString& picture : m_listStoredPictures)
    {
        QFile::remove(picture);
    }
    m_listStoredPictures.clear();
    if (m_bMadeFolder)
    {
        QDir().rmdir(m_strPicFolderPath);
        m_bMadeFolder = false;
    }
}
