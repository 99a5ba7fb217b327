#pragma once
// The UI queue of the devices waiting for or taking part in the voice broadcast. Reached through
// OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance(); GUI thread only.
//
// Two device pointers are the same device when the address of their login parameters is equal byte for byte
// and so are their device categories; pointers are never compared.

#include "ui/MainWindow/Title/BroadcastDevice.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

class CBroadcastMgr
{
public:
    virtual ~CBroadcastMgr();
    CBroadcastMgr(const CBroadcastMgr&) = delete;
    CBroadcastMgr& operator=(const CBroadcastMgr&) = delete;

    // Replaces every entry of the same device and channel (the running broadcast is not touched).
    void AddtoBroadcastQueue(tessel::IAbstractDevice* pDevice, int iVoiceChannel, bool bBroadcasting,
                             int iBroadcastHandle);
    // Every entry of the same device and channel leaves the queue, and the running broadcast when it is in it.
    void RemoveFromBroadcastQueue(const tessel::IAbstractDevice* pDevice, int iVoiceChannel);
    bool QueryIsExist(tessel::IAbstractDevice* pDevice, int iVoiceChannel) const;
    // A copy of the queue, in insertion order.
    void GetBroadcastedDevices(QVector<CBroadcastDevice>& devices) const;
    bool NoDeviceIsBrocatcasting() const;
    // Takes every device with a login out of the running broadcast and empties the queue.
    void ReSetQueue();

    // The name of the device whose broadcast handle was last asked to leave the broadcast, taken once: a failed
    // removal is reported with the handle only. Empty for a handle not asked for.
    QString TakeRemovedDeviceName(int iBroadcastHandle);

    // The identity test of the queue; false when either device is null or gives no record.
    static bool IsSameDevice(const tessel::IAbstractDevice* pLeft, const tessel::IAbstractDevice* pRight);

private:
    friend class OxelGUIToolkit::CUiSingleton<CBroadcastMgr>;
    CBroadcastMgr();

    void AskToRemove(const CBroadcastDevice& entry);

    QVector<CBroadcastDevice> m_vecDevices;
    QMap<int, QString> m_removedNames;
};
