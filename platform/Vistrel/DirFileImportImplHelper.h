#pragma once
// Takes an imported file of a folder over, by its base name: a widget layout is staged as
// "maintain/WidgetLayout/<name>" for the configuration upgrade of the next start; a map picture goes straight
// into "map/". Journal: "CDirFileImportImplHelper::ImportDirFile2x" (folder, source).

#include <QString>

namespace Vistrel
{
class CDirFileImportImplHelper
{
public:
    CDirFileImportImplHelper() = default;
    virtual ~CDirFileImportImplHelper() = default;

    // folder is "WidgetLayout" or "map"; false, with the reason in error, for another folder, a source that is
    // no regular file, or a failed copy.
    bool ImportDirFile2x(QString& error, const QString& source, const QString& folder) const;
};
} // namespace Vistrel
