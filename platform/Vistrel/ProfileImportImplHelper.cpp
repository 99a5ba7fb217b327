/*
 * Checks an imported profile's name, file kind and XML in that order, then has it copied under
 * "maintain/", so that a failed check stages nothing.
 */
#include <Vistrel/ImportStaging.h>
#include <Vistrel/ProfileImportImplHelper.h>

#include <Journal/Journal.h>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace Vistrel
{
namespace
{
bool IsXmlDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QXmlStreamReader reader(&file);
    bool hasRoot = false;
    // Reads to the end, as the reader reports an unclosed tag only when it gets there; stopping at
    // the root would pass a truncated file.
    while (!reader.atEnd())
    {
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            hasRoot = true;
        }
    }
    return hasRoot && !reader.hasError();
}
} // namespace

bool CProfileImportImplHelper::ImportSingleProfile2x(QString& error, const QString& source, const QString& name) const
{
    Journal::Record("CProfileImportImplHelper::ImportSingleProfile2x", name.toStdString(), source.toStdString());
    if ((name != "Setup.xml" && name != "DESetup.xml") || !Internal::IsRegularFile(source) || !IsXmlDocument(source))
    {
        error = QCoreApplication::translate("Vistrel::CProfileImportImplHelper",
                                            "The file %1 is no configuration profile %2.")
                    .arg(source, name);
        return false;
    }
    // The name is one of the two literals by now, so the target lies directly under "maintain/".
    // The comparison is case-sensitive: "setup.xml" was refused above.
    return Internal::StageCopy(
        error, source, Internal::AppPath("maintain/" + name),
        QCoreApplication::translate("Vistrel::CProfileImportImplHelper", "Failed to copy the configuration profile."));
}
} // namespace Vistrel
