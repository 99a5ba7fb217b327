#pragma once
// What the database export and import share: their temporary folder names, the path length rule and the
// archive utilities, which are started with an argument list and never through a command interpreter.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessel::DBArchiveTool
{
// The longest temporary path, in bytes, that the export and the import accept.
constexpr int kMaxPathBytes = 260;

// The client's own folder for the export's and the import's temporary folders ("Temp" in the application folder,
// ending in '/'): made when missing, kept for the owner only (mode 0700). Empty when it is not a folder of this
// user's that can be made so; the last error is then module 0, code 52. The copies of the databases staged there
// never lie where the operator points an export or keeps an archive.
QString StagingFolder();
// Removes whatever an export or import that was ended before it could clean up left in the staging folder. Run at
// start-up, before anything stages again.
void ClearStaging();

// The processor time the process has used so far, as clock() counts it.
long long ClockNumber();
// base + "." + the processor time used so far (without the dot when withDot is false).
QString TempName(const QString& base, bool withDot = true);

// False when bytes (the path's 8-bit form) is longer than kMaxPathBytes: the last error becomes module 0,
// code 52, and message is logged at information level with the path.
bool CheckPathLength(const QString& path, const QByteArray& bytes, const char* message);

// Removes a folder with all it holds, or a file, when it goes out of scope.
class CFolderRemover
{
public:
    explicit CFolderRemover(const QString& folder) : m_folder(folder) {}
    ~CFolderRemover();
    CFolderRemover(const CFolderRemover&) = delete;
    CFolderRemover& operator=(const CFolderRemover&) = delete;

private:
    QString m_folder;
};

// Runs program with arguments in folder and waits for it: its exit status, or -1 when it did not start or
// crashed. Standard output goes to output when given. The utilities' option variables of the environment
// are not passed on, so nothing outside the arguments changes what they do. With a fileSizeLimit of 0 or more,
// no file the program writes can grow beyond that many bytes (a lower limit of this process stays).
int Run(const QString& program, const QStringList& arguments, const QString& folder, QByteArray* output = nullptr,
        qint64 fileSizeLimit = -1);
} // namespace tessel::DBArchiveTool
