#pragma once
// Copies the files of one save-as run on a worker thread; a stop from the GUI thread leaves the files not yet
// begun uncopied and reports them as failed.

#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <atomic>

class CCopyFileThread : public QThread
{
    Q_OBJECT

public:
    CCopyFileThread();
    ~CCopyFileThread() override; // waits for the worker

    // Lists of different lengths leave nothing to copy.
    void SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite);
    // False when any file failed; the failed sources are appended in order.
    bool CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed, bool overwrite);

public slots:
    void OnStopCopyFileThread();

signals:
    void SendSaveFinish(bool result, const QStringList& failed);

protected:
    void run() override;

private:
    QStringList m_lstSources;
    QStringList m_lstTargets;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bStop{false};
};
