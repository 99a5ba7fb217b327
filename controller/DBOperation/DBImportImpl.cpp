/*
 * Takes a database file or a zip archive and feeds what it holds to the client's own data. Import
 * chooses by the path's ending; an archive goes through a temporary folder, a check of its listing
 * and declared size, extraction entry by entry, a walk over the files and one Dispatch call per
 * file. Dispatch answers 1 for imported, 0 for failed and -1 for a file it has no rule for; the
 * archive succeeds when at least one file gave 1 and none gave 0. m_strErrorMsg carries reasons
 * out, and m_eKeyFile the state of the key file.
 */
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
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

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
// unzip's status for an entry path it could not make, and for a file it could not write whole.
const int kZipPathTooLong = 204;
const int kZipDiskFull = 50;
// Counts the retries after the first name: attempts 0 to 100 test 101 names before MakeTempFolder
// gives up.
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

// An entry that would leave the extraction folder: a ".." part, an absolute or drive path.
bool LeavesFolder(const QString& entry)
{
    static const QRegularExpression separators("[/\\\\]");
    if (entry.startsWith('/') || entry.startsWith('\\') || (entry.size() >= 2 && entry[1] == ':'))
    {
        return true;
    }
    // Whole parts are compared, so "a/../b" is caught while "a..b/c" passes. Both slashes separate
    // parts, because unzip may turn a backslash into a folder separator.
    const QStringList parts = entry.split(separators);
    return std::find(parts.begin(), parts.end(), QString("..")) != parts.end();
}

QString NotWritable()
{
    return QCoreApplication::translate(
        "QObject", "The client's temporary folder cannot be written, so the archive cannot be unpacked.");
}

// For example, 1536 bytes read "1.5 KB" in an English locale, as the units step by 1024.
QString Size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// The entry name as an unzip pattern that matches only itself; a leading '-' would be read as an option.
QString Literal(const QString& name)
{
    // "-a[1].xml" becomes "\-a\[1\].xml". Unescaped, the pattern "a[1].xml" would match the entry
    // "a1.xml" and miss the one it was built from.
    QString pattern;
    for (int i = 0; i < name.size(); ++i)
    {
        if (QStringLiteral("\\*?[]").contains(name[i]) || (i == 0 && name[i] == '-'))
        {
            pattern += '\\';
        }
        pattern += name[i];
    }
    return pattern;
}

// zipinfo's total line: "2 files, 1234 bytes uncompressed, 567 bytes compressed:  54.1%".
bool DeclaredTotal(const QByteArray& listing, qint64& declared)
{
    // The sample line above yields 1234. A listing without such a line, or a number too large for
    // qint64, returns false, and declared means nothing then.
    static const QRegularExpression total("^\\d+ files?, (\\d+) bytes uncompressed",
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = total.match(QString::fromUtf8(listing));
    bool ok = false;
    declared = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    return ok;
}

bool Replace(const QString& source, const QString& destination)
{
    // QFile::copy refuses a destination that exists, so the old file has to go first.
    QFile::remove(destination);
    return QFile::copy(source, destination);
}
} // namespace

void CDBImportImpl::SetImportedFile(const QString& path)
{
    m_strImportedFile = path;
}

// The endings are compared with case: "x.zip" is taken as an archive, "x.ZIP" is refused. An empty
// path returns false and leaves the message as it was.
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
            // The general text replaces whatever reason the conversion put into the message.
            m_strErrorMsg = NoValidDatabase();
        }
        return converted;
    }
    if (path.endsWith(".zip"))
    {
        // Made absolute because the archive is opened through a link, and a relative target would
        // be resolved from the link's folder instead of the working folder.
        return ImportArchive(QFileInfo(path).absoluteFilePath());
    }
    m_strErrorMsg = NoValidDatabase();
    return false;
}

// The client's own data is first touched in the Dispatch loop. Listing, measuring, unpacking, the
// search for links and the opening of sealed keys all come before it, so a refusal there changes
// nothing outside the temporary folder. A new check on the archive belongs ahead of that loop.
bool CDBImportImpl::ImportArchive(const QString& archive)
{
    QString folder;
    if (!MakeTempFolder(archive, folder))
    {
        return false;
    }
    // Whatever way the import ends, nothing of the folder stays.
    const DBArchiveTool::CFolderRemover remover(folder);
    // unzip reads wildcards in an archive name ("a[1].zip" may open "a1.zip"): it is given a link of a plain
    // name in the folder made here, and runs there with relative paths only.
    if (!QFile::link(archive, folder + "/" + kArchiveLink))
    {
        m_strErrorMsg = NotWritable();
        return false;
    }
    QStringList names;
    qint64 declared = 0;
    // The order is needed: ReadListing supplies the names and the total that the other two steps
    // work with, and the room is checked before the first entry is unpacked.
    if (!ReadListing(archive, folder, names, declared) || !CheckRoom(folder, declared) ||
        !ExtractEntries(archive, folder, names, declared))
    {
        return false;
    }

    const QString extracted = folder + "/" + kExtracted;
    const QString norvDevice = extracted + "/NorvDevice";
    const QString device = extracted + "/Device";
    // The copy leaves both names in the folder, so the walk finds both. Device is dispatched as it
    // is; NorvDevice cannot be renamed over it in the loop below and is dispatched under its old
    // name.
    if (QFileInfo(norvDevice).isFile() && !QFileInfo(norvDevice).isSymLink())
    {
        Replace(norvDevice, device);
    }
    QStringList files;
    if (!CollectFiles(extracted, files))
    {
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    if (!OpenSealedKeys(files, folder))
    {
        return false;
    }
    bool imported = false;
    bool failed = false;
    // file is a copy, so the rename below changes the path handed to Dispatch but not the entry in
    // files.
    for (QString file : files)
    {
        const QFileInfo info(file);
        // baseName() ends at the first dot, so "NorvDevice.db" matches too and also becomes
        // "Device". A file of this name in a subfolder is renamed there, beside its neighbours.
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
        // Results of -1, 1, -1 make a successful import and -1 alone a failed one, since nothing
        // was taken. A single 0 ends the loop before this line.
        imported = imported || result == 1;
    }
    if (failed || !imported)
    {
        m_strErrorMsg = NoValidDatabase();
        return false;
    }
    return true;
}

bool CDBImportImpl::ReadListing(const QString& archive, const QString& folder, QStringList& names, qint64& declared)
{
    QByteArray nameList;
    QByteArray listing;
    // -Z1 prints the bare entry names, one to a line, and -Z the long listing with modes and the
    // total line. Both read the link inside folder; archive serves the log texts.
    if (DBArchiveTool::Run("unzip", {"-Z1", kArchiveLink}, folder, &nameList) != 0 ||
        DBArchiveTool::Run("unzip", {"-Z", kArchiveLink}, folder, &listing) != 0 || !DeclaredTotal(listing, declared))
    {
        m_strErrorMsg = QCoreApplication::translate("QObject", "The file cannot be read as a zip archive.");
        return false;
    }
    // Every name is judged before anything is unpacked. The empty piece after the last line break
    // passes LeavesFolder and is dropped by the isEmpty test.
    for (const QByteArray& line : nameList.split('\n'))
    {
        const QString name = QString::fromUtf8(line);
        if (LeavesFolder(name))
        {
            TLOG_WARN(kLogCategory, "Refused archive %s, its entry %s leaves the extraction folder.",
                      archive.toUtf8().constData(), line.constData());
            m_strErrorMsg =
                QCoreApplication::translate(
                    "QObject", "The archive was refused: its entry \"%1\" would be unpacked outside its folder.")
                    .arg(name);
            return false;
        }
        if (!name.isEmpty())
        {
            names << name;
        }
    }
    // zipinfo lists a link with its Unix mode, "l" first, and its name last.
    for (const QByteArray& line : listing.split('\n'))
    {
        if (!line.startsWith('l'))
        {
            continue;
        }
        TLOG_WARN(kLogCategory, "Refused archive %s, it holds a link: %s", archive.toUtf8().constData(),
                  line.constData());
        const QString text = QString::fromUtf8(line);
        // The listing line ends in a space and the entry name, which lets the message show the
        // name alone. When no name fits, the whole line is shown.
        const auto named = std::find_if(names.begin(), names.end(),
                                        [&text](const QString& name) { return text.endsWith(' ' + name); });
        m_strErrorMsg = QCoreApplication::translate("QObject", "The archive was refused: its entry \"%1\" is a link.")
                            .arg(named != names.end() ? *named : text);
        return false;
    }
    return true;
}

bool CDBImportImpl::CheckRoom(const QString& folder, qint64 declared)
{
    // A total equal to the limit passes. This test comes first, so an oversized archive is refused
    // however much disk space is free.
    if (declared > m_iExtractionLimit)
    {
        TLOG_WARN(kLogCategory, "Refused archive %s, it declares %lld bytes.", m_strImportedFile.toUtf8().constData(),
                  declared);
        m_strErrorMsg =
            QCoreApplication::translate(
                "QObject", "The archive was refused: it would unpack to %1, more than the %2 a client configuration "
                           "file may hold.")
                .arg(Size(declared), Size(m_iExtractionLimit));
        return false;
    }
    const QStorageInfo storage(folder);
    // -1 stands for an unknown amount and skips the comparison; a disk that is too small is then
    // noticed during the extraction.
    const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
    if (available >= 0 && declared > available)
    {
        m_strErrorMsg =
            QCoreApplication::translate(
                "QObject",
                "There is not enough free disk space in the client's folder to unpack it: it needs %1, %2 are free.")
                .arg(Size(declared), Size(available));
        return false;
    }
    return true;
}

// Unpacks one entry per unzip call, so that each call can be given what is left of the declared
// total as its file size limit. With 1000 bytes declared and a first file of 600, the second may
// grow to 400. An empty entry still passes when nothing is left, as it needs no bytes.
bool CDBImportImpl::ExtractEntries(const QString& archive, const QString& folder, const QStringList& names,
                                   qint64 declared)
{
    const QString extracted = folder + "/" + kExtracted;
    QSet<QString> done;
    QSet<QString> counted;
    qint64 written = 0;
    for (const QString& name : names)
    {
        // unzip makes the folders of the files itself.
        if (name.endsWith('/') || done.contains(name))
        {
            continue;
        }
        // A name listed twice is asked for once, because the pattern already covers each entry of
        // that name.
        done.insert(name);
        // A lying entry is stopped by the kernel where the declared total runs out.
        const qint64 allowed = declared - written;
        // -n keeps files that exist, so unzip has no reason to ask about overwriting. The archive
        // and the target are relative to folder, which Run makes the working directory.
        const int status = DBArchiveTool::Run("unzip", {"-n", kArchiveLink, "-d", kExtracted, Literal(name)}, folder,
                                              nullptr, allowed);
        QFileInfo file(extracted + "/" + name);
        if (!file.exists())
        {
            // unzip turns the separators of archives made on DOS and Windows.
            file.setFile(extracted + "/" + QString(name).replace('\\', '/'));
        }
        // A link or a missing file counts as 0 bytes here and is refused by the last status check.
        const qint64 size = file.isFile() && !file.isSymLink() ? file.size() : 0;
        if (status == kZipPathTooLong)
        {
            Tamber::Error::SetLastError(0, 52);
            TLOG_INFO(kLogCategory, kZipTooLong, archive.toUtf8().constData());
            m_strErrorMsg = QCoreApplication::translate("QObject", "The archive holds a path too long to be unpacked.");
            return false;
        }
        // Stopped at the limit: unzip could not write on, or the kernel ended it.
        if ((status == kZipDiskFull || status == -1) && size >= allowed)
        {
            TLOG_WARN(kLogCategory, "Refused archive %s, its entry %s unpacks to more than the %lld bytes declared.",
                      archive.toUtf8().constData(), name.toUtf8().constData(), declared);
            m_strErrorMsg = QCoreApplication::translate(
                "QObject", "The archive was refused: it unpacks to more data than it declares.");
            return false;
        }
        // Reached when the file stayed below its allowance. With 400 bytes allowed, a stop at 400
        // was taken above as a false declaration, while a stop at 250 means that the disk ran out.
        if (status == kZipDiskFull)
        {
            TLOG_ERROR(kLogCategory, "The disk became full while %s was unpacked.", archive.toUtf8().constData());
            m_strErrorMsg = QCoreApplication::translate(
                "QObject", "The disk became full while the archive was unpacked, so nothing was imported.");
            return false;
        }
        // Status 0 alone is not enough: the entry must also stand there as a regular file. Any
        // other status ends the import, unzip's warnings included, and so does a crash below the
        // allowance.
        if (status != 0 || !file.isFile() || file.isSymLink())
        {
            TLOG_ERROR(kLogCategory, "Failed to unpack %s from %s, unzip status %d.", name.toUtf8().constData(),
                       archive.toUtf8().constData(), status);
            m_strErrorMsg =
                QCoreApplication::translate("QObject", "The archive could not be unpacked; it may be damaged.");
            return false;
        }
        const QString path = file.absoluteFilePath();
        // Two names can lead to one file, such as "a\b" and "a/b" once the separators are turned.
        // Counting its bytes twice would cut the allowance of the entries that follow.
        if (!counted.contains(path))
        {
            counted.insert(path);
            written += size;
        }
    }
    return true;
}

// Swaps each sealed key in files for a clear copy and records the outcome in m_eKeyFile. A plain
// DESetup.xml gives Clear, and a sealed one that opens overrides this with Sealed. Without a
// password the import stops at PasswordNeeded, and with one that does not open the key at
// PasswordRefused.
bool CDBImportImpl::OpenSealedKeys(QStringList& files, const QString& folder)
{
    m_eKeyFile = KeyFile::None;
    int opened = 0;
    for (QString& file : files)
    {
        // The test for None keeps a plain key file that comes later in the walk from replacing
        // Sealed with Clear.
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
        // At most 65537 bytes are read, one more than 64 KiB, so a huge entry under this name is
        // not loaded into memory whole.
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
        // The constructor touches no file, so the folder may still be missing here. The chain
        // below makes the folder, narrows its permissions and then opens the file, and the &&
        // keeps that order. Numbered folders let two sealed keys lie side by side as key1 and
        // key2.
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
        // file refers to the list's own element, so Dispatch later gets the clear copy. It lies
        // inside the temporary folder and is removed with it.
        file = out.fileName();
        m_eKeyFile = KeyFile::Sealed;
    }
    return true;
}

bool CDBImportImpl::MakeTempFolder(const QString& archive, QString& folder)
{
    // Unpacked in the client's own folder: the archive may lie where others read, and its copies are plain.
    const QString staging = DBArchiveTool::StagingFolder();
    if (staging.isEmpty())
    {
        m_strErrorMsg = NotWritable();
        return false;
    }
    const QString base = staging + QFileInfo(archive).fileName() + ".";
    long long number = DBArchiveTool::ClockNumber();
    folder = base + QString::number(number);
    for (int attempt = 0;; ++attempt)
    {
        // Tested again for each name, as a larger number can have more digits and lengthen the
        // path. This refusal is reported through the last error.
        if (!DBArchiveTool::CheckPathLength(folder, folder.toUtf8(), kTooLong))
        {
            return false;
        }
        const QFileInfo info(folder);
        // exists() follows links and is false for one whose target is missing, so the link itself
        // is tested as well.
        if (!info.exists() && !info.isSymLink())
        {
            break;
        }
        if (attempt == kMaxFolderAttempts)
        {
            m_strErrorMsg = NoValidDatabase();
            return false;
        }
        // The processor clock may not have moved since the last try. From 5000 the next name uses
        // 5001 if the clock still shows 5000, and 7000 if it shows 7000, so the number grows each
        // time.
        number = std::max(DBArchiveTool::ClockNumber(), number + 1);
        folder = base + QString::number(number);
    }
    // Only a folder made here is extracted into and removed afterwards.
    if (!QDir().mkdir(folder))
    {
        m_strErrorMsg = NotWritable();
        return false;
    }
    return true;
}

// Walks the tree depth first in name order, which is also the order in which the files are
// dispatched. Entries that are neither link, folder nor regular file are passed over without an
// error.
bool CDBImportImpl::CollectFiles(const QString& folder, QStringList& files) const
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        // Tested before isDir() and isFile(), which follow links and would report the target's
        // kind. QDir::System in the filter also brings up links whose target is missing.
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

// The first matching ending decides, so the order of the tests is part of the rule. Databases of
// an earlier version go to the conversions, profiles, layouts and pictures to the 2x file imports,
// and everything else to ImportDB2x, the one branch that can answer -1.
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
    // The leading slash matters: "DESetup.xml" also ends in "Setup.xml" and would be stored as the
    // wrong profile without it.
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

// Looks for a taker by file name: the client's own databases first, then the plugins' operations.
// A name that neither knows gives -1, which lets an archive carry extra files without failing.
int CDBImportImpl::ImportDB2x(const QString& path)
{
    CPluginManager::DBOperationMap operations;
    CPluginManager::Instance()->GetAllDBOperations(operations);
    // The target is named by the file's own name only: a path could carry separators into a slice of it.
    const QString name = QFileInfo(path).fileName();
    QString target;
    // The lengths are those the export selects by: "FaceTable" and 14 more characters make 23,
    // "EventDB" and 18 more make 25. Changing them on one side would leave exported files
    // unimported.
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
        // A plugin that is listed without an operation is skipped, so its database ends as -1 and
        // not as a failure.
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
    // mkpath also succeeds when the folder is already there, so a second import replaces the
    // earlier copy.
    if (!QDir().mkpath(maintain) || !Replace(path, maintain + Q(kStorageSvr)))
    {
        m_strErrorMsg = QCoreApplication::translate("QObject", "Failed to replace database, unable to copy database.");
        return false;
    }
    return true;
}
} // namespace tessel
