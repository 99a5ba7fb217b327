#pragma once
// One quick configuration of a recorder through the device network library's remote configuration: the states
// the device reports become progress texts and, at the end, a result text. The owner sets the login and the
// command, starts the thread and listens to its signals (queued to its own thread).

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

class CQuickConfigThread : public QThread
{
    Q_OBJECT

public:
    static constexpr unsigned int kSuccess = 1000;
    static constexpr unsigned int kFailure = 1002;
    // Pause between two reads of the state, so that a configuration of minutes neither spins a core nor floods
    // the log.
    static constexpr int kPollIntervalMs = 100;

    explicit CQuickConfigThread(QObject* parent = nullptr);
    ~CQuickConfigThread() override;

    // Before start().
    void SetParams(int loginID, int command);

    static QString ErrInfo(unsigned int code);
    static QString ProcessInfo(unsigned int code);
    static bool IsFailure(unsigned int code);

public slots:
    void OnStopConfig();

signals:
    void SignalResult(QString result);
    void SignalStop();
    void SignalProcess(QString process);

protected:
    void run() override;

private:
    int m_lLoginID = -1;
    std::atomic<bool> m_bStop{false};
    int m_dwCommand = -1;
};
