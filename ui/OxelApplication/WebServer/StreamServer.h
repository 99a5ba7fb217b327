#pragma once
// The stream server program below the target folder. It tells through the shared-memory segment
// "Tessel-shared" that it is ready and which port it serves, and ends, removing the segment, when asked to
// there. The client only attaches to the segment. GUI thread only; the waits process events.

#include <QtCore/QObject>
#include <QtCore/QSharedMemory>

class StreamServer : public QObject
{
    Q_OBJECT

public:
    explicit StreamServer(QObject* parent = nullptr);
    ~StreamServer() override;

    // Starts the program detached and waits up to about 15 s for its ready text. False when started
    // already, for a null path, when the program cannot start, or when the ready text never came (the
    // controller then counts as started all the same, so Quit still asks the program to end).
    bool Start(const QString& path);
    // Asks the program to end and waits up to about 15 s for the segment to go. True at once when not
    // started; false when the segment is gone already (still started) or outlives the wait (stopped).
    bool Quit();
    bool IsExist();
    // The port the program published, 0 when none came within five tries or it is below 20000.
    unsigned int GetPort();

    bool IsStarted() const { return m_bStarted; }

private:
    bool m_bStarted = false;
    QSharedMemory m_sharedMemory;
};
