#pragma once
// Settings of the installation that must not be compiled in (key bytes, cloud application values). They
// lie in "Provisioning.ini" in the application's target folder, a file only its owner may read or write;
// a file that others can read is not used. Values are Base64 text.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace tessel
{
class CProvisioning
{
public:
    static QString FilePath();
    // The Base64 text stored under group/name; false when the file is missing, not private to its owner,
    // or lacks the value. Callers log what is missing by name, never the value.
    static bool GetText(const QString& group, const QString& name, QByteArray& text);
};
} // namespace tessel
