#include <Vistrel/DBImportImplHelper.h>
#include <Vistrel/ImportStaging.h>

#include <Journal/Journal.h>

#include <QCoreApplication>
#include <QFile>

namespace Vistrel
{
namespace
{
// An SQLite database file begins with this header, terminating zero included.
const char kSQLiteHeader[] = "SQLite format 3";

bool HoldsDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.read(sizeof kSQLiteHeader) == QByteArray(kSQLiteHeader, sizeof kSQLiteHeader);
}
} // namespace

bool CDBImportImplHelper::ImportSingleDB2x(QString& error, const QString& source, const QString& name) const
{
    Journal::Record("CDBImportImplHelper::ImportSingleDB2x", name.toStdString(), source.toStdString());
    if (!Internal::IsPlainName(name) || !Internal::IsRegularFile(source) || !HoldsDatabase(source))
    {
        error = QCoreApplication::translate("Vistrel::CDBImportImplHelper", "The file %1 holds no database %2.")
                    .arg(source, name);
        return false;
    }
    const QString failure =
        QCoreApplication::translate("QObject", "Failed to replace database, unable to copy database.");
    if (!Internal::StageCopy(error, source, Internal::AppPath("maintain/" + name), failure))
    {
        return false;
    }
    // The check helper takes the client's own three over; the others wait for the check operation.
    if (name != "Entity" && name != "System" && name != "Local" && !Internal::NoteStagedDatabase(name))
    {
        QFile::remove(Internal::AppPath("maintain/" + name));
        error = failure;
        return false;
    }
    return true;
}
} // namespace Vistrel
