#pragma once
// Writes the channels chosen in the add-channel dialog into the recorder: each into a free slot of a copy of
// the recorder's IP-parameter record, then the whole copy back in one write. Made for one list.

#include "ui/Kelva/KelvaChannelInfo.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>

class CAddChannelThread : public QThread
{
    Q_OBJECT

public:
    CAddChannelThread(const QList<ADD_DEV_CHANNEL_INFO>& channels, const tagDAXO_IPPARACFG_V40& record, int loginID);
    ~CAddChannelThread() override;

    void stop();

    QList<ADD_DEV_CHANNEL_INFO> m_listChannelInfo;
    QList<ADDED_CHANN_INFO> m_listAddedChannInfo;
    // The working copy; after SignalAddEnd the thread no longer changes it.
    tagDAXO_IPPARACFG_V40 m_IPParaCfg;
    int m_iLoginID;
    QString m_strFailedChannels;

signals:
    void SignalAddEnd(const QList<ADDED_CHANN_INFO>& list);
    void SignalOver(const QString& text);
    void SignalFailed(const QString& text);

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    QMutex m_mutex;
    bool m_bStop = false;
};
