#include "controller/DBOperation/DBExportImpl.h"

#include "controller/DBOperation/DBArchiveTool.h"
#include "controller/DBOperation/DBOperationDefine.h"
#include "controller/DBOperation/KeyFileProtection.h"
#include "controller/Plugin/PluginManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Error.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DBOperation";
const char kTooLong[] = "The file path is too long. The file path is [%s].";
const std::string kSetup = "Setup.xml";
const std::string kCustomWidgetLayout = "CustomWidgetLayout.xml";
const std::string kDESetup = "DESetup.xml";
const std::string kMap = "map";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The application folder, ending in '/'.
QString AppFolder()
{
    return QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
}

bool LengthOk(const QString& path)
{
    return DBArchiveTool::CheckPathLength(path, QByteArray::fromStdString(OxelGUIToolkit::ConvertFromUnicode(path)),
                                          kTooLong);
}

bool Replace(const QString& source, const QString& destination)
{
    QFile::remove(destination);
    return QFile::copy(source, destination);
}

// Files of the folder named prefix + anything, exactly length characters long, in name order.
QStringList FilesOfLength(const QString& folder, const QString& prefix, int length)
{
    QStringList names;
    const QStringList found =
        QDir(folder).entryList({prefix + "*"}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    for (const QString& name : found)
    {
        if (name.size() == length)
        {
            names << name;
        }
    }
    return names;
}

// A target that exists must be a file whose folder lets it be replaced.
bool CanReplace(const QFileInfo& target)
{
    return !target.exists() || (!target.isDir() && QFileInfo(target.absolutePath()).isWritable());
}

} // namespace

void CDBExportImpl::SetExportedFile(const QString& path)
{
    m_strExportedFile = path;
}

bool CDBExportImpl::Export()
{
    // The callers show the last error's text with their failure message: each refusal sets its own.
    if (m_strExportedFile.isEmpty() || !CanReplace(QFileInfo(m_strExportedFile)))
    {
        Tamber::Error::SetLastError(0, 52);
        return false;
    }
    // Staged in the client's own folder: plain copies of the databases never lie beside the target.
    const QString staging = DBArchiveTool::StagingFolder();
    if (staging.isEmpty())
    {
        return false;
    }
    const QString base = staging + QFileInfo(m_strExportedFile).fileName();
    QString folder = DBArchiveTool::TempName(base) + "/";
    if (!LengthOk(folder))
    {
        return false;
    }
    if (!QDir().mkdir(folder))
    {
        folder = DBArchiveTool::TempName(base, false) + "/";
        if (!LengthOk(folder))
        {
            return false;
        }
        if (!QDir().mkdir(folder))
        {
            Tamber::Error::SetLastError(0, 52);
            return false;
        }
    }
    // An export that stops after the temporary folder exists leaves nothing of it.
    const DBArchiveTool::CFolderRemover remover(folder);
    return FillFolder(folder) && WriteArchive(folder);
}

bool CDBExportImpl::FillFolder(const QString& folder)
{
    const QString app = AppFolder();
    if (!LengthOk(folder + Q(kCustomWidgetLayout)))
    {
        return false;
    }
    const QStringList mapEntries =
        QDir(app + Q(kMap)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : mapEntries)
    {
        if (!LengthOk(folder + Q(kMap) + "/" + entry))
        {
            return false;
        }
    }

    QStringList names;
    std::vector<std::string> pluginNames;
    CPluginManager::Instance()->GetAllDBNames(pluginNames, true);
    for (const std::string& name : pluginNames)
    {
        names << Q(name);
    }
    // The key file never goes in clear: it is sealed below, or left out.
    names << Q(ENTITY_DB_NAME) << Q(SYSTEM_DB_NAME) << Q(kSetup);
    names << FilesOfLength(app, "EventDB", 25) << FilesOfLength(app, "FaceTable", 23);
    for (const QString& name : names)
    {
        const QString source = app + name;
        const QString destination = folder + name;
        if (!QFile::exists(source))
        {
            continue;
        }
        if (!LengthOk(destination))
        {
            return false;
        }
        // An archive without a file that exists would be taken for a good one, by the backup too.
        if (!Replace(source, destination))
        {
            Tamber::Error::SetLastError(0, 52);
            TLOG_ERROR(kLogCategory, "Failed to copy %s for the export.", source.toUtf8().constData());
            return false;
        }
    }

    const QString key = app + Q(kDESetup);
    if (QFile::exists(key))
    {
        if (m_strKeyPassword.isEmpty())
        {
            TLOG_INFO(kLogCategory, "The key file is left out of the archive %s.",
                      m_strExportedFile.toUtf8().constData());
        }
        else if (!LengthOk(folder + KeyFileProtection::kEntryName) ||
                 !WriteSealedKey(key, folder + KeyFileProtection::kEntryName))
        {
            Tamber::Error::SetLastError(0, 52);
            TLOG_ERROR(kLogCategory, "Failed to seal the key file for the export.");
            return false;
        }
    }

    const QString layout = app + "WidgetLayout/" + Q(kCustomWidgetLayout);
    if (QFile::exists(layout) && !Replace(layout, folder + Q(kCustomWidgetLayout)))
    {
        Tamber::Error::SetLastError(0, 52);
        TLOG_ERROR(kLogCategory, "Failed to copy %s for the export.", layout.toUtf8().constData());
        return false;
    }
    QStringList copied;
    (void)CopyDirectoryFiles(copied, app + Q(kMap), folder + Q(kMap));
    return true;
}

bool CDBExportImpl::WriteArchive(const QString& folder)
{
    const QFileInfo target(m_strExportedFile);
    const QFileInfo staged(folder.left(folder.size() - 1));
    const QString folderName = staged.fileName();
    // Under a name zip keeps as it is (it ends in ".zip"); zip would add to an existing one.
    const QString partName = folderName + ".zip";
    const QString part = staged.absolutePath() + "/" + partName;
    if (QFileInfo::exists(part))
    {
        Tamber::Error::SetLastError(0, 52);
        return false;
    }
    const DBArchiveTool::CFolderRemover removePart(part);
    const int status = DBArchiveTool::Run("zip", {"-r", "./" + partName, "./" + folderName}, staged.absolutePath());
    const bool written = status == 0 && MoveInPlace(part, target.absoluteFilePath());
    if (!written)
    {
        Tamber::Error::SetLastError(0, 52);
        TLOG_ERROR(kLogCategory, "Failed to write the archive %s, zip status %d.",
                   target.absoluteFilePath().toUtf8().constData(), status);
    }
    return written;
}

bool CDBExportImpl::MoveInPlace(const QString& part, const QString& target)
{
    const QByteArray to = QFile::encodeName(target);
    if (std::rename(QFile::encodeName(part).constData(), to.constData()) == 0)
    {
        return true;
    }
    if (errno != EXDEV)
    {
        return false;
    }
    // Another file system: copied beside the target under a name of its own, and renamed over it once whole, so
    // that a failed copy keeps the earlier archive.
    const QString beside = target + "." + QString::number(DBArchiveTool::ClockNumber()) + ".part";
    if (QFileInfo::exists(beside) || QFileInfo(beside).isSymLink())
    {
        return false;
    }
    const DBArchiveTool::CFolderRemover removeBeside(beside);
    return QFile::copy(part, beside) && std::rename(QFile::encodeName(beside).constData(), to.constData()) == 0;
}

bool CDBExportImpl::WriteSealedKey(const QString& source, const QString& destination) const
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray sealed = KeyFileProtection::Seal(file.readAll(), m_strKeyPassword);
    QSaveFile out(destination);
    return !sealed.isEmpty() && out.open(QIODevice::WriteOnly) &&
           out.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && out.write(sealed) == sealed.size() &&
           out.commit();
}

bool CDBExportImpl::CopyDirectoryFiles(QStringList& copied, const QString& source, const QString& destination)
{
    const QDir target(destination);
    if (!target.exists() && !QDir().mkpath(target.absolutePath()))
    {
        return false;
    }
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
    {
        const QString to = destination + "/" + entry.fileName();
        if (entry.isDir())
        {
            // A linked folder may lead back up the tree.
            if (!entry.isSymLink() && !CopyDirectoryFiles(copied, entry.filePath(), to))
            {
                return false;
            }
            continue;
        }
        if (!Replace(entry.filePath(), to))
        {
            return false;
        }
        copied << to;
    }
    return true;
}
} // namespace tessel
