#pragma once
// The worker of the add-channel dialog's IPv4 range: logs in to each address in turn and lists its channels
// that the recorder does not have yet (an address that cannot be logged in to as one offline channel 1).

#include "ui/Kelva/KelvaChannelInfo.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <memory>

class QStandardItemModel;
struct tagDAXO_IPPARACFG_V40;

class CLoginDevThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kOnlineRole = Qt::UserRole + 1;

    // Reads the recorder's record on the calling thread; without it the walk filters nothing.
    CLoginDevThread(QStandardItemModel* model, const QList<QString>& addresses, const QString& userName,
                    const QString& password, unsigned short port);
    ~CLoginDevThread() override;

    void stop();
    bool HasAddedInKelva(const std::string& address, unsigned short port, int channelNo) const;

signals:
    void SignalLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& list);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    bool Stopped();
    void InsertChannelItem(const QString& address, int channelNo, bool online);

    QMutex m_mutex;
    bool m_bStop = false;
    std::unique_ptr<tagDAXO_IPPARACFG_V40> m_pIPParaCfg;
    QStandardItemModel* m_pModel;
    QList<QString> m_listAddresses;
    QString m_strUserName;
    QString m_strPassword;
    unsigned short m_usPort;
};
