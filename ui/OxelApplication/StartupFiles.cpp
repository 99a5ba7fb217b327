/*
 * Checks the XML files that start-up depends on and keeps a private second copy of the key file.
 * CheckKeyFile turns the state found by CDamagedFiles into one of three outcomes: go on, repair
 * and go on, or refuse with a text for the operator. KeepKeyFileCopy supplies the copy that a
 * later CheckKeyFile restores from, and both write through WritePrivate. CheckXmlFile is the
 * simpler check for other files, with no copy to restore from.
 */
#include "ui/OxelApplication/StartupFiles.h"

#include "logical/Common/DamagedFiles.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "StartupFiles";

QString Text(const char* text)
{
    return QCoreApplication::translate("Tessel::CStartupFiles", text);
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers that must
// tell the two apart have to check the state first.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written beside the target and renamed over it, created 0600 so the key is never readable by others.
bool WritePrivate(const QString& path, const QByteArray& content)
{
    const QByteArray target = QFile::encodeName(path);
    // The temporary file has to be in the target's folder: rename replaces a file in one step only
    // within one file system.
    const QByteArray temporary = target + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return false;
    }
    (void)::fchmod(fd, 0600);
    // A short write counts as failure: if 100 of 300 bytes are written, the target keeps its old
    // content.
    const bool written = ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
    // The data is flushed to disk before the rename, so the new name does not come to stand for
    // content that was not yet stored.
    const bool closed = ::fsync(fd) == 0 && ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), target.constData()) != 0)
    {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// Databases beside the executable hold data encrypted under the key file.
bool HoldsDatabases()
{
    // The names are appended without a separator, so the folder text has to end with one.
    const QString folder = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
    for (const char* name : {"Entity", "System", "Local"})
    {
        if (QFileInfo::exists(folder + QLatin1String(name)))
        {
            return true;
        }
    }
    return false;
}
} // namespace

QString CStartupFiles::KeyFilePath()
{
    return OxelGUIToolkit::GetTargetPathFile(QStringLiteral("DESetup.xml"));
}

QString CStartupFiles::LastGoodKeyFilePath()
{
    return tessel::CDamagedFiles::MaintainFolder() + QStringLiteral("DESetup.xml.lastgood");
}

bool CStartupFiles::CheckKeyFile(QString& refusal)
{
    refusal.clear();
    const QString path = KeyFilePath();
    QString reason;
    // A missing key file is no error here and passes like a usable one; only unreadable and
    // damaged files need a decision.
    switch (tessel::CDamagedFiles::CheckXml(path, &reason))
    {
    case tessel::CDamagedFiles::State::Missing:
    case tessel::CDamagedFiles::State::Usable:
        return true;
    case tessel::CDamagedFiles::State::Unreadable:
        refusal = Text("The key file DESetup.xml cannot be read (%1), so the encrypted data cannot be read.\n"
                       "The file %2 was left as it is.")
                      .arg(reason, path);
        TLOG_ERROR(kLogCategory, "Key file %s cannot be read: %s", path.toUtf8().constData(),
                   reason.toUtf8().constData());
        return false;
    case tessel::CDamagedFiles::State::Damaged:
        break;
    }
    const QString lastGood = LastGoodKeyFilePath();
    // The last good copy is tried first. When it is usable but the restore fails, control goes to
    // the refusal below and not to the new-key branch, since a key that may still be needed
    // exists.
    if (tessel::CDamagedFiles::CheckXml(lastGood) == tessel::CDamagedFiles::State::Usable)
    {
        const QString aside = tessel::CDamagedFiles::SetAside(path, reason);
        // The damaged file must be set aside before the copy is written over its path, otherwise
        // its content would be lost.
        if (!aside.isEmpty() && WritePrivate(path, ReadAll(lastGood)))
        {
            TLOG_WARN(kLogCategory, "Key file %s restored from %s", path.toUtf8().constData(),
                      lastGood.toUtf8().constData());
            tessel::CDamagedFiles::AddNotice(
                Text("The key file DESetup.xml was damaged and has been restored from its last good copy %1.")
                    .arg(lastGood));
            return true;
        }
    }
    else if (!HoldsDatabases())
    {
        // Nothing was written under this key yet: a new one is made as on a first start.
        if (!tessel::CDamagedFiles::SetAside(path, reason).isEmpty())
        {
            return true;
        }
    }
    // The damaged file stays in place, so no later start makes a new key over data it cannot read.
    const QString aside = tessel::CDamagedFiles::SetAside(path, reason, true);
    refusal = Text("The key file DESetup.xml is damaged (%1), so the encrypted data cannot be read.\n"
                   "Damaged file: %2\nSet aside as: %3")
                  .arg(reason, path, aside.isEmpty() ? Text("(could not be copied)") : aside);
    return false;
}

void CStartupFiles::KeepKeyFileCopy()
{
    const QString path = KeyFilePath();
    // Only a usable key file is copied, so a damaged one cannot replace the last good copy.
    if (tessel::CDamagedFiles::CheckXml(path) != tessel::CDamagedFiles::State::Usable)
    {
        return;
    }
    const QByteArray content = ReadAll(path);
    const QString lastGood = LastGoodKeyFilePath();
    // A missing copy reads as empty and so differs from the content, which makes the first copy.
    // Equal content is not written again.
    if (!content.isEmpty() && ReadAll(lastGood) != content)
    {
        QDir().mkpath(tessel::CDamagedFiles::MaintainFolder());
        if (!WritePrivate(lastGood, content))
        {
            TLOG_ERROR(kLogCategory, "Failed to keep a copy of the key file as %s", lastGood.toUtf8().constData());
        }
    }
}

// Unlike CheckKeyFile, this returns false for a damaged file even after setting it aside, so the
// caller learns that the content it expected is gone.
bool CStartupFiles::CheckXmlFile(const QString& name)
{
    const QString path = OxelGUIToolkit::GetTargetPathFile(name);
    QString reason;
    switch (tessel::CDamagedFiles::CheckXml(path, &reason))
    {
    case tessel::CDamagedFiles::State::Missing:
    case tessel::CDamagedFiles::State::Usable:
        return true;
    case tessel::CDamagedFiles::State::Unreadable:
        tessel::CDamagedFiles::ReportUnreadable(path, reason);
        return false;
    case tessel::CDamagedFiles::State::Damaged:
        tessel::CDamagedFiles::SetAside(path, reason);
        return false;
    }
    // Each state listed above returns by itself; this covers a value outside them.
    return false;
}
} // namespace Tessel
