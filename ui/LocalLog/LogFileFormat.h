#pragma once
// The names the exported log files use, shared by their writers and readers: the kind elements, the element
// names of each layout by column, and the CSV titles.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class QAbstractItemModel;
class QFile;
class QXmlStreamWriter;

namespace OxelGUIToolkit
{
class CTreeViewModel;
}

namespace Tessel
{
namespace LogFileNames
{
inline const char kRoot[] = "LogTypes";
inline const char kLogs[] = "Logs";
inline const char kLog[] = "Log";
inline const char kRemoteLog[] = "RemoteLog";
inline const char kOperation[] = "Operation";
inline const char kClipFileID[] = "ClipFileID";
inline const char kCaptureID[] = "CaptureID";
inline const char kPixmap[] = "Pixmap";
inline const char kClientTitle[] = "Client Log";
inline const char kDeviceTitle[] = "Device Log";

// "AlarmLog", "OperationLog", "SystemLog", in file order.
QStringList ClientKinds();
// The twelve element names of a client log entry, by column.
QStringList ClientElements();
// The eight element names of a device log entry, by column.
QStringList DeviceElements();
// The seven element names of an alarm log entry with pictures, by column of the face-comparison table.
QStringList AlarmPictureElements();
} // namespace LogFileNames

namespace LogFile
{
// Opens a log file for writing as text, truncated; says "Error: cannot write file" in the debug output when not.
bool OpenForWriting(QFile& file);
// Ends an XML file the writers made: 1 when the stream, its flush and the close all went well, 2 otherwise (a
// full disk must not read as a backup that worked).
int FinishXmlFile(QXmlStreamWriter& writer, QFile& file);

// A value as XML 1.0 can hold it: the characters it does not allow (control characters other than tab, line feed
// and carriage return, U+FFFE, U+FFFF, unpaired surrogates) are left out. The stream writer drops them too, but then
// reports the whole file as failed.
QString XmlText(const QString& text);

// A log file is written under a part name beside it and takes its own name only once it is whole, so that a write
// that fails leaves neither a part file nor a damaged earlier file of the name. A path that names something other
// than a regular file, or a file that may not be replaced, is written in place; a link keeps linking to the file.
class CPartFile
{
public:
    explicit CPartFile(const QString& path);
    // Removes a part file that was not committed.
    ~CPartFile();
    CPartFile(const CPartFile&) = delete;
    CPartFile& operator=(const CPartFile&) = delete;

    // The path to open for writing.
    const QString& WritePath() const { return m_strWritePath; }
    // After a whole write gives the file its name, replacing an earlier one, and tells whether it has it; after a
    // failed one removes the part file and returns false.
    bool Commit(bool written);

private:
    QString m_strFilePath;
    QString m_strWritePath;
};

// What a writer thread reads of a table, copied on the GUI thread so that the thread never touches a model the
// views still use: the top-level rows in model order, every column's display text, the horizontal header texts,
// and the given roles of every cell that holds them. No parent; the caller owns it.
OxelGUIToolkit::CTreeViewModel* CopyTable(const QAbstractItemModel& source, const QVector<int>& roles);
} // namespace LogFile
} // namespace Tessel
