#pragma once
// Writes the client log table (alarm, operation and system logs) as a client log XML file on its own thread.
// The caller sets the path and the model, then starts it; SignalSendWriteOver tells 1 (written), 0 (the file
// cannot be opened) or 2 (a write failed:
// nothing of it is left, and an earlier file of the name stays as it was).

#include <QtCore/QString>
#include <QtCore/QThread>

class QAbstractItemModel;

class CLogWriteThread : public QThread
{
    Q_OBJECT

public:
    CLogWriteThread();
    // Waits for the write to end.
    ~CLogWriteThread() override;

    QString m_strFilePath;
    // Not owned; read on the thread, so nothing else may touch it until the result arrives.
    QAbstractItemModel* m_pModel = nullptr;

signals:
    void SignalSendWriteOver(int result);

protected:
    void run() override;
};
