/*
 * Stages archive work in one private folder and runs the zip utilities as child processes whose
 * file size can be capped. The export and the import ask StagingFolder for the place, build a
 * temporary name from the processor clock, test its length in bytes and let CFolderRemover delete
 * the result on scope exit. A refused folder or path goes to the last error as code 52, while Run
 * reports through its return value. ClearStaging deletes the same "Temp" path, so it must not run
 * while a staged folder is in use.
 */
#include "controller/DBOperation/DBArchiveTool.h"

#include <Tamber/Error.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <ctime>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel::DBArchiveTool
{
namespace
{
const char kLogCategory[] = "DBOperation";
// zip and unzip read default options from these, for instance one that lets entries leave the extraction
// folder.
const char* const kOptionVariables[] = {"ZIPOPT", "ZIP", "UNZIP", "UNZIPOPT", "ZIPINFO", "ZIPINFOOPT"};
const char kStagingName[] = "Temp";

std::string StagingPath()
{
    return Tamber::FileUtil::GetCurExeDirUtf8() + kStagingName;
}

// A process whose files cannot grow beyond a limit: the kernel stops the write, whatever the program believes.
class CLimitedProcess final : public QProcess
{
public:
    explicit CLimitedProcess(qint64 fileSizeLimit) : m_fileSizeLimit(fileSizeLimit) {}

protected:
    // Runs in the child between fork and exec: system calls only.
    void setupChildProcess() override
    {
        rlimit limit{};
        if (m_fileSizeLimit < 0 || getrlimit(RLIMIT_FSIZE, &limit) != 0)
        {
            return;
        }
        const auto wanted = static_cast<rlim_t>(m_fileSizeLimit);
        // The soft limit is lowered, not raised: with 1000 wanted, an unlimited child gets 1000,
        // while one already at 500 stays at 500.
        if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted)
        {
            limit.rlim_cur = wanted;
            (void)setrlimit(RLIMIT_FSIZE, &limit);
        }
    }

private:
    qint64 m_fileSizeLimit;
};
} // namespace

CFolderRemover::~CFolderRemover()
{
    Tamber::FileUtil::DeleteDir(QFile::encodeName(m_folder).toStdString());
}

QString StagingFolder()
{
    const std::string path = StagingPath();
    struct stat status
    {
    };
    // EEXIST is no failure here, because the checks below decide whether what already stands there
    // can be used.
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
    {
        Tamber::Error::SetLastError(0, 52);
        TLOG_ERROR(kLogCategory, "The temporary folder %s cannot be made: errno %d", path.c_str(), errno);
        return QString();
    }
    // A link or another user's folder would put the copies where this user does not decide who reads them.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        ::chmod(path.c_str(), S_IRWXU) != 0)
    {
        Tamber::Error::SetLastError(0, 52);
        TLOG_ERROR(kLogCategory, "The temporary folder %s is not a folder of this user's only", path.c_str());
        return QString();
    }
    return QString::fromStdString(path) + "/";
}

void ClearStaging()
{
    const std::string path = StagingPath();
    struct stat status
    {
    };
    // lstat looks at the name itself, so a link whose target is gone still counts as something to
    // remove.
    if (::lstat(path.c_str(), &status) != 0)
    {
        return;
    }
    if (Tamber::FileUtil::DeleteDir(path))
    {
        TLOG_INFO(kLogCategory, "Removed what an interrupted export or import left in %s", path.c_str());
    }
    else
    {
        TLOG_WARN(kLogCategory, "Failed to remove what an interrupted export or import left in %s", path.c_str());
    }
}

long long ClockNumber()
{
    return static_cast<long long>(clock());
}

// With base "a.zip" and a clock of 5000 this gives "a.zip.5000", or "a.zip5000" without the dot,
// which the export tries when the first folder cannot be made.
QString TempName(const QString& base, bool withDot)
{
    return base + (withDot ? "." : "") + QString::number(ClockNumber());
}

// The limit is inclusive: 260 bytes pass and 261 are refused. message is used as a format and
// needs exactly one %s.
bool CheckPathLength(const QString& path, const QByteArray& bytes, const char* message)
{
    if (bytes.size() <= kMaxPathBytes)
    {
        return true;
    }
    Tamber::Error::SetLastError(0, 52);
    TLOG_INFO(kLogCategory, message, path.toUtf8().constData());
    return false;
}

int Run(const QString& program, const QStringList& arguments, const QString& folder, QByteArray* output,
        qint64 fileSizeLimit)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : kOptionVariables)
    {
        environment.remove(QString::fromLatin1(name));
    }
    CLimitedProcess process(fileSizeLimit);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // A utility that asks a question meets end of file here instead of blocking the wait below,
    // which has no time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (output == nullptr)
    {
        process.setStandardOutputFile(QProcess::nullDevice());
    }
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    // A child ended by a signal, such as the one for exceeding the file size limit, has no normal
    // exit and gives -1.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
    {
        TLOG_ERROR(kLogCategory, "Failed to run %s: %s", program.toUtf8().constData(),
                   process.errorString().toUtf8().constData());
        return -1;
    }
    if (output != nullptr)
    {
        *output = process.readAllStandardOutput();
    }
    return process.exitCode();
}
} // namespace tessel::DBArchiveTool
