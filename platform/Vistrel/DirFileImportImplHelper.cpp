#include <Vistrel/DirFileImportImplHelper.h>
#include <Vistrel/ImportStaging.h>

#include <Journal/Journal.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace Vistrel
{
bool CDirFileImportImplHelper::ImportDirFile2x(QString& error, const QString& source, const QString& folder) const
{
    Journal::Record("CDirFileImportImplHelper::ImportDirFile2x", folder.toStdString(), source.toStdString());
    const QString name = QFileInfo(source).fileName();
    QString target;
    if (folder == "WidgetLayout")
    {
        target = Internal::AppPath("maintain/WidgetLayout/" + name);
    }
    else if (folder == "map")
    {
        target = Internal::AppPath("map/" + name);
    }
    if (target.isEmpty() || !Internal::IsPlainName(name) || !Internal::IsRegularFile(source))
    {
        error = QCoreApplication::translate("Vistrel::CDirFileImportImplHelper", "The file %1 cannot go into %2.")
                    .arg(source, folder);
        return false;
    }
    return Internal::StageCopy(
        error, source, target,
        QCoreApplication::translate("Vistrel::CDirFileImportImplHelper", "Failed to copy the file into %1.")
            .arg(folder));
}
} // namespace Vistrel
