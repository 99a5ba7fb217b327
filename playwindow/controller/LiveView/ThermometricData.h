#pragma once
// Real-time thermometry blocks of a live view, taken on the preview library's thread and handed to the GUI
// thread as copies. Turning a block into region results is still to be built; the blocks are passed on as
// they came.

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <atomic>

class CThermometricData : public QObject
{
    Q_OBJECT

public:
    explicit CThermometricData(QObject* parent = nullptr);
    ~CThermometricData() override;

    // Any thread; a null block or an empty one is dropped.
    void GetDataCallBack(void* pData, unsigned long ulLength);
    unsigned long GetBlockCount() const;

Q_SIGNALS:
    // Emitted on the calling thread: receivers in the GUI thread get it queued.
    void SignalThermometricData(const QByteArray& block);

private:
    std::atomic<unsigned long> m_ulBlocks{0};
};
