#pragma once
// Vistrel's own: the file work of the import helpers.

#include <QString>

namespace Vistrel::Internal
{
// A name that stays in the folder it is joined to: not empty, no separator, not "." or "..".
bool IsPlainName(const QString& name);
// A regular file itself, not a link to one.
bool IsRegularFile(const QString& path);
// The application folder + relative, the folder ending in '/'.
QString AppPath(const QString& relative);
// Copies source beside target and renames it over target, so a failed copy leaves the earlier target whole.
// False, with error set to failureText, when that fails.
bool StageCopy(QString& error, const QString& source, const QString& target, const QString& failureText);

// Notes a database staged as "maintain/<name>" that no check of its own takes over (the check helper takes
// "Entity", "System" and "Local"). False when the note cannot be written.
bool NoteStagedDatabase(const QString& name);
// Moves the noted databases into the application folder before anything opens them: the check operation runs
// it at start-up. A database that cannot be moved stays noted for the next start.
void TakeOverNotedDatabases();
} // namespace Vistrel::Internal
