/*
 * Stages imported database files below the application folder and moves them into place at a later
 * start. StageCopy puts a file there whole, NoteStagedDatabase adds its name to a list file with
 * one name per line, and TakeOverNotedDatabases works through that list and keeps the names it
 * could not move.
 */
#include <Vistrel/ImportStaging.h>

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace Vistrel::Internal
{
namespace
{
const char kNotes[] = "maintain/ImportedDatabases";

QStringList ReadNotes()
{
    QFile file(AppPath(kNotes));
    if (!file.open(QIODevice::ReadOnly))
    {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool WriteNotes(const QStringList& names)
{
    // An empty list is stored as no file at all, and a file already absent counts as success.
    if (names.isEmpty())
    {
        return !QFile::exists(AppPath(kNotes)) || QFile::remove(AppPath(kNotes));
    }
    // QSaveFile replaces the old list only at commit, so a failed write leaves the old one in
    // place.
    QSaveFile file(AppPath(kNotes));
    return file.open(QIODevice::WriteOnly) && file.write((names.join('\n') + '\n').toUtf8()) >= 0 && file.commit();
}

// std::rename replaces an existing target, which QFile::rename refuses to do.
bool Rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
} // namespace

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar(0));
}

bool IsRegularFile(const QString& path)
{
    struct stat info = {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString AppPath(const QString& relative)
{
    return OxelGUIToolkit::GetTargetPath() + relative;
}

bool StageCopy(QString& error, const QString& source, const QString& target, const QString& failureText)
{
    const QString part = target + ".part";
    // QFile::copy does not overwrite, so a part left by an interrupted copy would block the next
    // one.
    QFile::remove(part);
    const bool copied =
        QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(source, part) && Rename(part, target);
    if (!copied)
    {
        QFile::remove(part);
        error = failureText;
    }
    return copied;
}

bool NoteStagedDatabase(const QString& name)
{
    QStringList names = ReadNotes();
    if (!names.contains(name))
    {
        names << name;
    }
    return WriteNotes(names);
}

void TakeOverNotedDatabases()
{
    QStringList kept;
    for (const QString& name : ReadNotes())
    {
        const QString staged = AppPath("maintain/" + name);
        // The name is tested first, so a line such as "../x" is dropped before its path is looked
        // up. Names skipped here leave the list.
        if (!IsPlainName(name) || !IsRegularFile(staged))
        {
            continue;
        }
        if (!Rename(staged, AppPath(name)))
        {
            TLOG_ERROR("Vistrel", "Failed to take over the imported database %s.", name.toUtf8().constData());
            kept << name;
            continue;
        }
        Journal::Record("Vistrel::TakeOverNotedDatabases", name.toStdString());
    }
    // Should this fail, moved names stay listed; at the next start their staged file is gone and
    // they are skipped.
    if (!WriteNotes(kept))
    {
        TLOG_ERROR("Vistrel", "Failed to write %s.", kNotes);
    }
}
} // namespace Vistrel::Internal
