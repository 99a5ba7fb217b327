#pragma once
// Files of the application folder that start-up cannot use: a damaged one is set aside under maintain/
// (never deleted), an unreadable one is left exactly as it is; either is logged once and kept as a notice
// that the client shows after login.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tessel
{
class CDamagedFiles
{
public:
    enum class State
    {
        Missing,
        Unreadable,
        Damaged,
        Usable
    };

    // An XML file is usable when it can be read, is nested no deeper than the readers' bound and parses
    // to a document with a root element. reason, when given, receives why it is not.
    static State CheckXml(const QString& path, QString* reason = nullptr);
    // Whether the file can be opened for reading; reason receives the system's text when not.
    static bool IsReadable(const QString& path, QString* reason = nullptr);

    // Moves the file into the maintain folder under a name of its own (the file name, ".damaged-" and
    // the time); with keepOriginal it is copied instead. Returns the new path, empty when that failed
    // (the file then stays where it was).
    static QString SetAside(const QString& path, const QString& reason, bool keepOriginal = false);
    static void ReportUnreadable(const QString& path, const QString& reason);

    // Notices for the operator, shown once after login.
    static void AddNotice(const QString& text);
    static QStringList TakeNotices();
    // How many notices wait to be shown.
    static int NoticeCount();

    // The maintain folder of the application target folder, ending in '/'.
    static QString MaintainFolder();
};
} // namespace tessel
