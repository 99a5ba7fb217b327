#include "ui/Kelva/ImportCameraThread.h"

#include "ui/Kelva/IPChannelRules.h"

#include <DaxoSDK/DaxoDiskFormat.h>
#include <Tamber/Log.h>

#include <QtCore/QMutexLocker>
#include <QtCore/QString>

#include <cstring>

namespace
{
const char kLogCategory[] = "Kelva";
constexpr unsigned int kSetIPParaConfig = 1063;
} // namespace

ImportCameraThread::ImportCameraThread(const QList<ImportDeviceInfo>& list, const tagDAXO_IPPARACFG_V40& record,
                                       int loginID)
    : m_listImportDeviceInfo(list), m_iLoginID(loginID)
{
    std::memcpy(&m_IPParaCfg, &record, sizeof(m_IPParaCfg));
}

ImportCameraThread::~ImportCameraThread()
{
    stopThread();
    wait();
}

int ImportCameraThread::FindIPDevice(const std::string& address) const
{
    for (int e = 0; e < Tessel::IPChannel::kEntries; ++e)
    {
        if (Tessel::IPChannel::FieldText(m_IPParaCfg.struIPDevInfo[e].sIpV4, sizeof(m_IPParaCfg.struIPDevInfo[e].sIpV4)) ==
            address)
        {
            return e;
        }
    }
    return -1;
}

void ImportCameraThread::stopThread()
{
    QMutexLocker lock(&m_mutex);
    m_waitCondition.wakeOne();
}

void ImportCameraThread::run()
{
    using namespace Tessel::IPChannel;
    if (m_iLoginID < 0)
    {
        return;
    }
    for (const ImportDeviceInfo& device : m_listImportDeviceInfo)
    {
        const int slot = device.iDeviceID;
        // A slot outside the record, or one in use (of any kind), is never overwritten; a device without an address
        // is not imported.
        if (slot < 0 || slot >= kSlots || !IsFreeSlot(m_IPParaCfg.struStreamMode[slot]) || device.strAddress.empty())
        {
            continue;
        }
        int entry = FindIPDevice(device.strAddress);
        if (entry < 0)
        {
            for (int e = 0; e < kEntries && entry < 0; ++e)
            {
                if (m_IPParaCfg.struIPDevInfo[e].byEnable == 0)
                {
                    entry = e;
                }
            }
            if (entry < 0)
            {
                continue;
            }
            tagDAXO_IPDEVINFO_V31& filled = m_IPParaCfg.struIPDevInfo[entry];
            filled.byEnable = 1;
            filled.byProType = 0;
            SetField(filled.sUserName, sizeof(filled.sUserName), device.strUserName);
            SetField(filled.sPassword, sizeof(filled.sPassword), device.strPassword);
            SetField(filled.sIpV4, sizeof(filled.sIpV4), device.strAddress);
            std::memset(filled.sIpV6, 0, sizeof(filled.sIpV6));
            filled.wDVRPort = static_cast<unsigned short>(device.iPort);
        }
        tagDAXO_STREAM_MODE& mode = m_IPParaCfg.struStreamMode[slot];
        mode.byGetStreamType = kDirect;
        mode.uGetStream.struChanInfo.byEnable = 1;
        mode.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(entry + 1);
        mode.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(device.iChannelNo & 0xFF);
        tagAddedChannInfo added;
        SetField(added.Address, sizeof(added.Address) - 1, device.strAddress);
        added.Port = static_cast<unsigned short>(device.iPort);
        added.DeviceChannelNo = device.iChannelNo;
        added.RecorderChannelNo = slot + 1;
        m_listAddedChannInfo.append(added);
    }
    emit importComplete(m_listAddedChannInfo);
    if (!DAXO_SetDVRConfig(m_iLoginID, kSetIPParaConfig, 0, &m_IPParaCfg, sizeof(m_IPParaCfg)))
    {
        const unsigned int error = DAXO_GetLastError();
        TLOG_DEBUG(kLogCategory, "Import: the recorder refused the channel record, error %u", error);
        emit SignalImportFailed(QString::fromLocal8Bit(DAXO_GetErrorMsg()));
    }
    emit SignalOver();
}
