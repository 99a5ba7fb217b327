#pragma once
// A queue of device and channel pairs worked on one after the other: a device that is not logged in is logged
// in. Idle until a pair arrives, it ends after a one-second pause with an empty queue or after stop().

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QThread>

#include <atomic>

namespace tessel
{
class IAbstractChannel;
class IAbstractDevice;
} // namespace tessel

class CLoadPicThread : public QThread
{
    Q_OBJECT

public:
    explicit CLoadPicThread(QObject* parent = nullptr);
    ~CLoadPicThread() override;

    bool ApplyPicture(tessel::IAbstractDevice* device, tessel::IAbstractChannel* channel);
    void stop();

protected:
    void run() override;

private:
    QMutex m_queueMutex;
    QMutex m_startMutex;
    QList<QPair<tessel::IAbstractDevice*, tessel::IAbstractChannel*>> m_queue;
    std::atomic<bool> m_bRunning{false};
    std::atomic<int> m_iQueued{0}; // the queue's length, read without its lock
};
