#pragma once
// The files start-up reads before anything else: damaged ones are set aside, the key file is kept with a
// last good copy, and what cannot be mended ends start-up with a reason the operator is shown.

#include <QtCore/QString>

namespace Tessel
{
class CStartupFiles
{
public:
    // Checks "DESetup.xml" before the configuration upgrade uses it. A damaged file is restored from its
    // last good copy, or, when the folder holds databases that were written under it, a copy is set aside
    // and refusal receives what the operator must be told (the client then ends before any login window).
    // Returns false when start-up must end.
    static bool CheckKeyFile(QString& refusal);
    // Keeps "maintain/DESetup.xml.lastgood" (mode 0600) equal to a usable "DESetup.xml".
    static void KeepKeyFileCopy();
    // Sets a damaged XML file of the target folder aside and reports an unreadable one (left as it is).
    // True when the file is usable or missing.
    static bool CheckXmlFile(const QString& name);

    static QString KeyFilePath();
    static QString LastGoodKeyFilePath();
};
} // namespace Tessel
