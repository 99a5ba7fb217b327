#include "ui/MainWindow/Title/BroadcastMgr.h"

#include "logical/NetworkComm/BroadcastCtrl.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <algorithm>

namespace
{
bool ReadRecord(const tessel::IAbstractDevice* pDevice, tessel::AbstractNorvDeviceStruct& record)
{
    return pDevice != nullptr && pDevice->ToStruct(record);
}

tessel::CBroadcastCtrl* BroadcastCtrl()
{
    return Tamber::CSingleton<tessel::CBroadcastCtrl>::Instance();
}
} // namespace

CBroadcastMgr::CBroadcastMgr() = default;

CBroadcastMgr::~CBroadcastMgr() = default;

bool CBroadcastMgr::IsSameDevice(const tessel::IAbstractDevice* pLeft, const tessel::IAbstractDevice* pRight)
{
    tessel::AbstractNorvDeviceStruct left;
    tessel::AbstractNorvDeviceStruct right;
    if (!ReadRecord(pLeft, left) || !ReadRecord(pRight, right))
    {
        return false;
    }
    return left.stDetail.stLoginParam.strAddress == right.stDetail.stLoginParam.strAddress &&
           left.eDeviceCategory == right.eDeviceCategory;
}

void CBroadcastMgr::AddtoBroadcastQueue(tessel::IAbstractDevice* pDevice, int iVoiceChannel, bool bBroadcasting,
                                        int iBroadcastHandle)
{
    m_vecDevices.erase(std::remove_if(m_vecDevices.begin(), m_vecDevices.end(),
                                      [&](const CBroadcastDevice& entry) {
                                          return entry.m_iVoiceChannel == iVoiceChannel &&
                                                 IsSameDevice(entry.m_pDevice, pDevice);
                                      }),
                       m_vecDevices.end());
    m_vecDevices.append(CBroadcastDevice(pDevice, iVoiceChannel, bBroadcasting, iBroadcastHandle));
}

void CBroadcastMgr::RemoveFromBroadcastQueue(const tessel::IAbstractDevice* pDevice, int iVoiceChannel)
{
    QVector<CBroadcastDevice> kept;
    for (const CBroadcastDevice& entry : m_vecDevices)
    {
        if (entry.m_iVoiceChannel != iVoiceChannel || !IsSameDevice(entry.m_pDevice, pDevice))
        {
            kept.append(entry);
            continue;
        }
        if (entry.m_iBroadcastHandle != -1)
        {
            AskToRemove(entry);
        }
    }
    m_vecDevices = kept;
}

bool CBroadcastMgr::QueryIsExist(tessel::IAbstractDevice* pDevice, int iVoiceChannel) const
{
    return std::any_of(m_vecDevices.begin(), m_vecDevices.end(),
                       [&](const CBroadcastDevice& entry)
                       { return entry.m_iVoiceChannel == iVoiceChannel && IsSameDevice(entry.m_pDevice, pDevice); });
}

void CBroadcastMgr::GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const
{
    devices = m_vecDevices;
}

bool CBroadcastMgr::NoDeviceIsBrocatcasting() const
{
    return m_vecDevices.isEmpty();
}

void CBroadcastMgr::ReSetQueue()
{
    for (const CBroadcastDevice& entry : m_vecDevices)
    {
        tessel::AbstractNorvDeviceStruct record;
        if (entry.m_iBroadcastHandle != -1 && ReadRecord(entry.m_pDevice, record) && record.iUserID != -1)
        {
            AskToRemove(entry);
        }
    }
    m_vecDevices.clear();
}

void CBroadcastMgr::AskToRemove(const CBroadcastDevice& entry)
{
    tessel::AbstractNorvDeviceStruct record;
    if (ReadRecord(entry.m_pDevice, record))
    {
        m_removedNames.insert(entry.m_iBroadcastHandle, OxelGUIToolkit::ConvertToUnicode(record.strDeviceName.c_str()));
    }
    BroadcastCtrl()->BroadcastDelDevice(entry.m_iBroadcastHandle);
}

QString CBroadcastMgr::TakeRemovedDeviceName(int iBroadcastHandle)
{
    return m_removedNames.take(iBroadcastHandle);
}
