#pragma once
// Writes a device log table as a device log XML file on its own thread. The caller sets the path and the model,
// then starts it; SignalSendWriteOver tells 1 (written), 0 (the file cannot be opened) or 2 (a write failed:
// nothing of it is left, and an earlier file of the name stays as it was).

#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

class QAbstractItemModel;

class CRemoteLogWriteThread : public QThread
{
    Q_OBJECT

public:
    CRemoteLogWriteThread();
    // Waits for the write to end.
    ~CRemoteLogWriteThread() override;

    // A started write still runs to its end.
    void Stop();

    QWaitCondition m_waitCondition;
    QMutex m_mutex;
    bool m_bStop = false;
    QString m_strFilePath;
    // Not owned; read on the thread, so nothing else may touch it until the result arrives.
    QAbstractItemModel* m_pModel = nullptr;

signals:
    void SignalSendWriteOver(int result);

protected:
    void run() override;
};
