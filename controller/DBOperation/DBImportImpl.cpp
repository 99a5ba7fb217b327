#include "controller/DBOperation/DBImportImpl.h"

#include "controller/DBOperation/DBArchiveTool.h"
#include "controller/DBOperation/DBOperationDefine.h"
#include "controller/DBOperation/DBUpdateEarlierVersion.h"
#include "controller/DBOperation/KeyFileProtection.h"
#include "controller/Plugin/AbstractDBOperation.h"
#include "controller/Plugin/PluginManager.h"

#include <Tamber/Error.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <string>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DBOperation";
const char kTooLong[] = "The file path is too long. The file path is [%s].";
const char kZipTooLong[] = "The zip file path is too long. The file path is [%s].";
const std::string kSetup = "Setup.xml";
const std::string kCustomWidgetLayout = "CustomWidgetLayout.xml";
const std::string kWidgetLayout = "WidgetLayout";
const std::string kMap = "map";
const std::string kDESetup = "DESetup.xml";
const std::string kStorageSvr = "StorageSvr.db";
// unzip's status for an entry path it could not make.
const int kZipPathTooLong = 204;
const int kMaxFolderAttempts = 100;
// In the temporary folder: the link to the archive and the folder it is extracted into.
const char kArchiveLink[] = "archive.zip";
const char kExtracted[] = "extracted";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString NoValidDatabase()
{
    return QCoreApplication::translate("QObject", "Failed to import database, no valid databasees.");
}

void RemoveFolder(const QString& folder)
{
    Tamber::FileUtil::DeleteDir(QFile::encodeName(folder).toStdString());
}

// An entry that would leave the extraction folder: a ".." part, an absolute or drive path.
bool LeavesFolder(const QString& entry)
{
    static const QRegularExpression separators("[/\\\\]");
    if (entry.startsWith('/') || entry.startsWith('\\') || (entry.size() >= 2 && entry[1] == ':'))
    {
        return true;
    }
    const QStringList parts = entry.split(separators);
    return std::find(parts.begin(), parts.end(), QString("..")) != parts.end();
}

// Whether every entry of the archive (its link of a plain name in folder) stays in the extraction folder and
// none is a link; read before anything is extracted, so no entry can write through a link or outside the folder.
bool EntriesStayInside(const QString& archive, const QString& link, const QString& folder)
{
    QByteArray names;
    QByteArray listing;
    if (DBArchiveTool::Run("unzip", {"-Z1", link}, folder, &names) != 0 ||
        DBArchiveTool::Run("unzip", {"-Z", link}, folder, &listing) != 0)
    {
        return false;
    }
    for (const QByteArray& name : names.split('\n'))
    {
        if (LeavesFolder(QString::fromUtf8(name)))
        {
            TLOG_WARN(kLogCategory, "Refused archive %s, its entry %s leaves the extraction folder.",
                      archive.toUtf8().constData(), name.constData());
            return false;
        }
    }
    // zipinfo lists a link with its Unix mode, "l" first.
    for (const QByteArray& line : listing.split('\n'))
    {
        if (line.startsWith('l'))
        {
            TLOG_WARN(kLogCategory, "Refused archive %s, it holds a link: %s", archive.toUtf8().constData(),
                      line.constData());
            return false;
        }
    }
    return true;
}

bool Replace(const QString& source, const QString& destination)
{
    QFile::remove(destination);
    return QFile::copy(source, destination);
}
} // namespace

void CDBImportImpl::SetImportedFile(const QString& path)
{
    m_strImportedFile = path;
}

bool CDBImportImpl::Import()
{
    const QString& path = m_strImportedFile;
    if (path.isEmpty())
    {
        return false;
    }
    const bool mdb = path.endsWith(".mdb");
    if (mdb || path.endsWith(".db"))
    {
        // The conversions answer true for a missing file, which would report an import of nothing.
        const bool converted = QFileInfo(path).isFile() &&
                               (mdb ? CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(m_strErrorMsg, path)
                                    : CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strErrorMsg, path, false));
        if (!converted)
        {
            m_strErrorMsg = NoValidDatabase();
        }
        return converted;
    }
    if (path.endsWith(".zip"))
    {
        return ImportArchive(QFileInfo(path).absoluteFilePath());
    }
    m_strErrorMsg = NoValidDatabase();
    return false;
}

bool CDBImportImpl::ImportArchive(const QString& archive)
{
    QString folder;
    if (!MakeTempFolder(archive, folder))
    {
        return false;
    }
    // unzip reads wildcards in an archive name ("a[1].zip" may open "a1.zip"): it is given a link of a plain
    // name in the folder made here, and runs there with relative paths only.
    if (!QFile::link(archive, folder + "/" + kArchiveLink) || !EntriesStayInside(archive, kArchiveLink, folder))
    {
        RemoveFolder(folder);
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    const int status = DBArchiveTool::Run("unzip", {"-n", kArchiveLink, "-d", kExtracted}, folder);
    if (status != 0)
    {
        if (status == kZipPathTooLong)
        {
            RemoveFolder(folder);
            Tamber::Error::SetLastError(0, 52);
            TLOG_INFO(kLogCategory, kZipTooLong, archive.toUtf8().constData());
        }
        m_strErrorMsg = NoValidDatabase();
        return false;
    }

    const QString extracted = folder + "/" + kExtracted;
    const QString norvDevice = extracted + "/NorvDevice";
    const QString device = extracted + "/Device";
    if (QFileInfo(norvDevice).isFile() && !QFileInfo(norvDevice).isSymLink())
    {
        Replace(norvDevice, device);
    }
    QStringList files;
    if (!CollectFiles(extracted, files))
    {
        RemoveFolder(folder);
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    if (!OpenSealedKeys(files, folder))
    {
        RemoveFolder(folder);
        return false;
    }
    bool imported = false;
    bool failed = false;
    for (QString file : files)
    {
        const QFileInfo info(file);
        if (info.baseName() == "NorvDevice")
        {
            // The file goes on under its new name: the walk is done, so it would not be found again.
            const QString renamed = info.absolutePath() + "/Device";
            if (QFile::rename(file, renamed))
            {
                file = renamed;
            }
        }
        const int result = Dispatch(file);
        if (result == 0)
        {
            failed = true;
            break;
        }
        imported = imported || result == 1;
    }
    RemoveFolder(folder);
    if (failed || !imported)
    {
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    return true;
}

bool CDBImportImpl::OpenSealedKeys(QStringList& files, const QString& folder)
{
    m_eKeyFile = KeyFile::None;
    int opened = 0;
    for (QString& file : files)
    {
        if (file.endsWith("/" + Q(kDESetup)) && m_eKeyFile == KeyFile::None)
        {
            m_eKeyFile = KeyFile::Clear;
        }
        if (!file.endsWith("/" + QString::fromLatin1(KeyFileProtection::kEntryName)))
        {
            continue;
        }
        if (m_strKeyPassword.isEmpty())
        {
            m_eKeyFile = KeyFile::PasswordNeeded;
            m_strErrorMsg =
                QCoreApplication::translate("QObject", "The key file of this archive is protected by a password.");
            return false;
        }
        QFile sealed(file);
        QByteArray clear;
        if (!sealed.open(QIODevice::ReadOnly) ||
            !KeyFileProtection::Open(sealed.read(64 * 1024 + 1), m_strKeyPassword, clear))
        {
            m_eKeyFile = KeyFile::PasswordRefused;
            m_strErrorMsg =
                QCoreApplication::translate("QObject", "The password does not open the key file of this archive.");
            return false;
        }
        // Beside the extracted files, under the name the profile rule takes, for the owner only.
        const QString keyFolder = folder + "/key" + QString::number(++opened);
        QSaveFile out(keyFolder + "/" + Q(kDESetup));
        const bool written = QDir().mkdir(keyFolder) &&
                             QFile::setPermissions(keyFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                             out.open(QIODevice::WriteOnly) &&
                             out.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                             out.write(clear) == clear.size() && out.commit();
        if (!written)
        {
            m_strErrorMsg = NoValidDatabase();
            return false;
        }
        file = out.fileName();
        m_eKeyFile = KeyFile::Sealed;
    }
    return true;
}

bool CDBImportImpl::MakeTempFolder(const QString& archive, QString& folder)
{
    long long number = DBArchiveTool::ClockNumber();
    folder = archive + "." + QString::number(number);
    for (int attempt = 0;; ++attempt)
    {
        if (!DBArchiveTool::CheckPathLength(folder, folder.toUtf8(), kTooLong))
        {
            return false;
        }
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink())
        {
            break;
        }
        if (attempt == kMaxFolderAttempts)
        {
            m_strErrorMsg = NoValidDatabase();
            return false;
        }
        number = std::max(DBArchiveTool::ClockNumber(), number + 1);
        folder = archive + "." + QString::number(number);
    }
    // Only a folder made here is extracted into and removed afterwards.
    if (!QDir().mkdir(folder))
    {
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    return true;
}

bool CDBImportImpl::CollectFiles(const QString& folder, QStringList& files) const
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        if (entry.isSymLink())
        {
            TLOG_WARN(kLogCategory, "Refused the extracted link %s.", entry.filePath().toUtf8().constData());
            return false;
        }
        if (entry.isDir())
        {
            if (!CollectFiles(entry.filePath(), files))
            {
                return false;
            }
        }
        else if (entry.isFile())
        {
            files << entry.filePath();
        }
    }
    return true;
}

int CDBImportImpl::Dispatch(const QString& path)
{
    if (path.endsWith("NetSys.db"))
    {
        return CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strErrorMsg, path, false) ? 1 : 0;
    }
    if (path.endsWith("ResourceSys.db"))
    {
        return CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(m_strErrorMsg, path, false) ? 1 : 0;
    }
    bool done = false;
    if (path.endsWith("/" + Q(kSetup)))
    {
        done = ImportSingleProfile2x(m_strErrorMsg, path, Q(kSetup));
    }
    else if (path.endsWith(Q(kCustomWidgetLayout)))
    {
        done = ImportDirFile2x(m_strErrorMsg, path, Q(kWidgetLayout));
    }
    else if (path.endsWith(".jpg"))
    {
        done = ImportDirFile2x(m_strErrorMsg, path, Q(kMap));
    }
    else if (path.endsWith("/" + Q(kDESetup)))
    {
        done = ImportSingleProfile2x(m_strErrorMsg, path, Q(kDESetup));
    }
    else
    {
        return ImportDB2x(path);
    }
    return done ? 1 : 0;
}

int CDBImportImpl::ImportDB2x(const QString& path)
{
    CPluginManager::DBOperationMap operations;
    CPluginManager::Instance()->GetAllDBOperations(operations);
    // The target is named by the file's own name only: a path could carry separators into a slice of it.
    const QString name = QFileInfo(path).fileName();
    QString target;
    if (name == Q(ENTITY_DB_NAME) || name == Q(SYSTEM_DB_NAME) || (name.startsWith("FaceTable") && name.size() == 23) ||
        (name.startsWith("EventDB") && name.size() == 25))
    {
        target = name;
    }
    if (!target.isEmpty())
    {
        return ImportSingleDB2x(m_strErrorMsg, path, target) ? 1 : 0;
    }
    for (const auto& entry : operations)
    {
        if (entry.second != nullptr && Q(entry.first) == name)
        {
            return entry.second->ImportDB2x(path) ? 1 : 0;
        }
    }
    return -1;
}

bool CDBImportImpl::ImporteStorageSvrDB(const QString& path)
{
    const QString maintain = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8()) + "maintain/";
    if (!QDir().mkpath(maintain) || !Replace(path, maintain + Q(kStorageSvr)))
    {
        m_strErrorMsg = QCoreApplication::translate("QObject", "Failed to replace database, unable to copy database.");
        return false;
    }
    return true;
}
} // namespace tessel
