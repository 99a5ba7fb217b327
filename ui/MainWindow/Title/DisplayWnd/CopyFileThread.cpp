#include "ui/MainWindow/Title/DisplayWnd/CopyFileThread.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <zux/zux.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPair>

#include <string>

namespace
{
// The runtime's buffers take 260 bytes with the ending zero.
constexpr std::size_t kMaxPathBytes = 259;

// The first pair after `index` that reads the file `target` names; -1 when none does.
int LaterReader(const QStringList& sources, const QString& target, int index)
{
    const QString written = QDir::cleanPath(target);
    for (int later = index + 1; later < sources.size(); ++later)
    {
        if (QDir::cleanPath(sources.at(later)) == written)
        {
            return later;
        }
    }
    return -1;
}
} // namespace

CCopyFileThread::CCopyFileThread() = default;

CCopyFileThread::~CCopyFileThread()
{
    wait();
}

void CCopyFileThread::SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite)
{
    m_lstSources.clear();
    m_lstTargets.clear();
    m_bOverwrite = overwrite;
    if (sources.size() != targets.size())
    {
        return;
    }
    for (int i = 0; i < sources.size(); ++i)
    {
        m_lstSources.append(sources.at(i));
        m_lstTargets.append(targets.at(i));
    }
}

void CCopyFileThread::run()
{
    const QStringList sources = m_lstSources;
    const QStringList targets = m_lstTargets;
    QStringList failed;
    const bool result = CopyAllFiles(sources, targets, failed, m_bOverwrite);
    emit SendSaveFinish(result, failed);
}

bool CCopyFileThread::CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed, bool overwrite)
{
    if (sources.size() != targets.size())
    {
        return false;
    }
    bool result = true;
    // Pairs left to a later one that reads their target, with that later pair's index.
    QList<QPair<int, int>> deferred;
    for (int i = 0; i < sources.size(); ++i)
    {
        if (m_bStop.load())
        {
            for (const QPair<int, int>& pair : deferred)
            {
                if (pair.second >= i)
                {
                    failed.append(sources.at(pair.first)); // its winner was never copied either
                }
            }
            for (int rest = i; rest < sources.size(); ++rest)
            {
                failed.append(sources.at(rest));
            }
            return false;
        }
        if (!QFileInfo::exists(sources.at(i)))
        {
            failed.append(sources.at(i));
            result = false;
            continue;
        }
        // A later pair still reads the file this one would write: it wins, as the later of two files saved under
        // one name does, and its source is not overwritten before it is read.
        const int reader = LaterReader(sources, targets.at(i), i);
        if (reader >= 0)
        {
            deferred.append({i, reader});
            continue;
        }
        const std::string source = OxelGUIToolkit::ConvertFromUnicode(sources.at(i));
        const std::string target = OxelGUIToolkit::ConvertFromUnicode(targets.at(i));
        // A path the runtime's buffers cannot hold is a failure, never a cut path.
        if (source.size() > kMaxPathBytes || target.size() > kMaxPathBytes)
        {
            failed.append(sources.at(i));
            result = false;
            continue;
        }
        const int done = source == target ? ZUX_RenameFile(source.c_str(), target.c_str())
                                          : ZUX_CopyFile(source.c_str(), target.c_str(), overwrite ? 0 : 1);
        if (done < 0)
        {
            failed.append(sources.at(i));
            result = false;
        }
    }
    return result;
}

void CCopyFileThread::OnStopCopyFileThread()
{
    m_bStop.store(true);
}
