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
    return Internal::StageCopy(
        error, source, Internal::AppPath("maintain/" + name),
        QCoreApplication::translate("QObject", "Failed to replace database, unable to copy database."));
}
} // namespace Vistrel
