#pragma once
// Takes an imported database over for the next start: it is staged as "maintain/<name>" of the application
// folder, which the next start takes over before anything opens the database: "Entity", "System" and "Local"
// through the check helper, other names (noted in "maintain/ImportedDatabases") through the check operation.
// Journal: "CDBImportImplHelper::ImportSingleDB2x" (name, source).

#include <QString>

namespace Vistrel
{
class CDBImportImplHelper
{
public:
    CDBImportImplHelper() = default;
    virtual ~CDBImportImplHelper() = default;

    // False, with the reason in error, when name is no plain file name, the source is no regular file holding an
    // SQLite database, or the copy fails. Writes nothing but "maintain/<name>" and the note.
    bool ImportSingleDB2x(QString& error, const QString& source, const QString& name) const;
};
} // namespace Vistrel
