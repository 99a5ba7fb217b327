#include "ui/Kelva/AddChannelThread.h"

#include "ui/Kelva/IPChannelRules.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QMutexLocker>

#include <cstring>

CAddChannelThread::CAddChannelThread(const QList<ADD_DEV_CHANNEL_INFO>& channels, const tagDAXO_IPPARACFG_V40& record,
                                     int loginID)
    : m_listChannelInfo(channels), m_iLoginID(loginID)
{
    std::memcpy(&m_IPParaCfg, &record, sizeof(m_IPParaCfg));
}

CAddChannelThread::~CAddChannelThread()
{
    stop();
    wait();
}

void CAddChannelThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CAddChannelThread::OnStopThread()
{
    stop();
}

void CAddChannelThread::run()
{
    if (m_iLoginID < 0)
    {
        return;
    }
    // Once started the record is always written: a stop between placing and writing would leave the panel's
    // record ahead of the recorder's.
    m_strFailedChannels.clear();
    QString lines;
    for (int i = 0; i < m_listChannelInfo.size(); ++i)
    {
        const tagAddDevChannelInfo& channel = m_listChannelInfo.at(i);
        int slot = -1;
        const Tessel::IPChannel::Placed placed = Tessel::IPChannel::PlaceChannel(m_IPParaCfg, channel, slot);
        if (placed == Tessel::IPChannel::Placed::Full)
        {
            for (int j = i; j < m_listChannelInfo.size(); ++j)
            {
                const tagAddDevChannelInfo& left = m_listChannelInfo.at(j);
                lines += QLatin1Char('\n') +
                         OxelGUIToolkit::ConvertToUnicode(
                             Tessel::IPChannel::FieldText(left.Address, 128).c_str()) +
                         QLatin1Char('_') + QString::number(left.ChannelNo);
            }
            break;
        }
        if (placed != Tessel::IPChannel::Placed::Written)
        {
            continue;
        }
        tagAddedChannInfo added;
        Tessel::IPChannel::SetField(added.Address, 128, Tessel::IPChannel::FieldText(channel.Address, 128));
        added.Port = channel.Port;
        added.DeviceChannelNo = channel.ChannelNo;
        added.RecorderChannelNo = slot + 1;
        m_listAddedChannInfo.append(added);
    }
    if (!lines.isEmpty())
    {
        m_strFailedChannels = tr("Channels number already achieved maximum.") + QLatin1Char(' ') +
                              tr("The failed channel(s) are:") + lines;
    }
    emit SignalAddEnd(m_listAddedChannInfo);
    if (!DAXO_SetDVRConfig(m_iLoginID, 1063, 0, &m_IPParaCfg, sizeof(m_IPParaCfg)))
    {
        emit SignalFailed(tr("Import failed!"));
        return;
    }
    if (!m_strFailedChannels.isEmpty())
    {
        emit SignalOver(m_strFailedChannels);
    }
}
