#pragma once
// The worker of an import from the older client's database: each device becomes a direct channel of a copy of the
// recorder's IP-parameter record, which it then writes to the recorder whole. Made for one run.

#include "ui/Kelva/KelvaChannelInfo.h"

#include <DaxoSDK/DaxoSDK.h>

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <string>

struct ImportDeviceInfo
{
    int iDeviceID = 0;
    int iChannelNo = 0;
    std::string strAddress;
    std::string strUserName;
    std::string strPassword;
    int iPort = 0;
};

class ImportCameraThread : public QThread
{
    Q_OBJECT

public:
    ImportCameraThread(const QList<ImportDeviceInfo>& list, const tagDAXO_IPPARACFG_V40& record, int loginID);
    ~ImportCameraThread() override;

    // The first entry whose IPv4 text is the address, -1 when none.
    int FindIPDevice(const std::string& address) const;

    QList<ImportDeviceInfo> m_listImportDeviceInfo;
    QList<tagAddedChannInfo> m_listAddedChannInfo;
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    tagDAXO_IPPARACFG_V40 m_IPParaCfg;
    int m_iLoginID;

signals:
    void importComplete(const QList<ADDED_CHANN_INFO>& list);
    void SignalOver();
    // The recorder refused the record; the library's error text.
    void SignalImportFailed(const QString& error);

public slots:
    void stopThread();

protected:
    void run() override;
};
