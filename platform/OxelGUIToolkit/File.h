#pragma once
// Whole-file text reading, from disk or from Qt resources (":/..."), as UTF-8.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace OxelGUIToolkit
{
class CFile
{
public:
    // The file's text; empty when it cannot be read.
    static QString ReadAll(const QString& path);
    // The texts of the named files of a folder, joined by a line break in the order given. A name that
    // is absolute or climbs out of the folder is not read, nor is a missing file; the others still are.
    static QString ReadAll(const QStringList& names, const QString& folder);
};
} // namespace OxelGUIToolkit
