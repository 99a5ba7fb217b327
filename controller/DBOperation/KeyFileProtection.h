#pragma once
// The key file (DESetup.xml) as an exported archive carries it: sealed with a password the operator gives, so
// whoever gets the archive does not get the key, IV and database secret next to the data they protect.
// PBKDF2-HMAC-SHA256 makes the AES-256-GCM key from the password and a random salt; the tag tells a wrong
// password or a changed file apart from a good one. Neither the password nor the key file is ever logged.

#include <QByteArray>
#include <QString>

namespace tessel::KeyFileProtection
{
// The archive entry of the sealed key file. No earlier importer takes it for a profile.
extern const char kEntryName[];
// The fewest characters a password may have.
constexpr int kMinPasswordLength = 8;
// PBKDF2 rounds written by Seal; Open accepts the count a file names within its bounds.
constexpr int kIterations = 600000;

// The sealed form of clear (an XML text); empty when it cannot be made (empty password, no random bytes).
QByteArray Seal(const QByteArray& clear, const QString& password, int iterations = kIterations);
// The clear key file; false when text is no sealed key file or the password does not open it.
bool Open(const QByteArray& text, const QString& password, QByteArray& clear);
} // namespace tessel::KeyFileProtection
