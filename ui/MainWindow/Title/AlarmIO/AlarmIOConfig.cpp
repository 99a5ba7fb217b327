#include "ui/MainWindow/Title/AlarmIO/AlarmIOConfig.h"

#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr const char* kLogCategory = "AlarmIO";
constexpr unsigned int kDeviceConfigRead = 1100;
constexpr unsigned int kDeviceConfigSize = 180;
constexpr std::size_t kAlarmOutCountAt = 117;
constexpr std::size_t kIPChannelCountAt = 131;
constexpr unsigned int kAlarmOutConfigRead = 1026;
constexpr unsigned int kIPAlarmOutConfigRead = 1052;
constexpr unsigned int kIPAlarmOutConfigSize = 1284;
constexpr std::size_t kIPEntriesAt = 4;
constexpr std::size_t kIPEntrySize = 20;
constexpr std::size_t kIPEntries = 64;
constexpr int kFirstIPOutput = 32;
constexpr int kDeviceModule = 1;

int LoginOf(const tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    return device != nullptr && device->ToStruct(record) ? record.iUserID : -1;
}

bool ReadOutputConfig(int loginID, int output, AlarmOutConfigParam& param)
{
    unsigned int returned = 0;
    return DAXO_GetDVRConfig(loginID, kAlarmOutConfigRead, output, param.byConfig.data(),
                             static_cast<unsigned int>(param.byConfig.size()), &returned);
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CAlarmOutControllor::~CAlarmOutControllor() = default;

bool CAlarmOutControllor::GetDeviceAlarmOut(tessel::IAbstractDevice* device, std::vector<AlarmOutConfigParam>& outputs)
{
    outputs.clear();
    if (device == nullptr)
    {
        return false;
    }
    m_iLoginID = LoginOf(device);
    if (m_iLoginID < 0)
    {
        return false;
    }
    std::vector<unsigned char> config(kDeviceConfigSize, 0);
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(m_iLoginID, kDeviceConfigRead, -1, config.data(), kDeviceConfigSize, &returned))
    {
        TLOG_ERROR(kLogCategory, "DaxoSDK: Get Device Configuration Failed.");
        return false;
    }
    const int analogue = config[kAlarmOutCountAt];
    for (int output = 0; output < analogue; ++output)
    {
        AlarmOutConfigParam param;
        if (!ReadOutputConfig(m_iLoginID, output, param))
        {
            TLOG_ERROR(kLogCategory, "DaxoSDK: Get Device Alarmout Configuration Failed.");
            return false;
        }
        param.iAlarmOutNo = output;
        param.iType = 0;
        param.iIPAlarmOutNo = output;
        param.iIPDeviceIndex = output;
        outputs.push_back(param);
    }
    std::vector<unsigned char> ipBlock(kIPAlarmOutConfigSize, 0);
    if (config[kIPChannelCountAt] != 0 &&
        !DAXO_GetDVRConfig(m_iLoginID, kIPAlarmOutConfigRead, 0, ipBlock.data(), kIPAlarmOutConfigSize, &returned))
    {
        return false;
    }
    std::size_t entries = 0;
    while (entries < kIPEntries && ipBlock[kIPEntriesAt + entries * kIPEntrySize] != 0)
    {
        ++entries;
    }
    for (std::size_t k = 0; k < entries; ++k)
    {
        const unsigned char* entry = ipBlock.data() + kIPEntriesAt + k * kIPEntrySize;
        AlarmOutConfigParam param;
        const int number = kFirstIPOutput + static_cast<int>(k);
        if (!ReadOutputConfig(m_iLoginID, number, param))
        {
            TLOG_ERROR(kLogCategory, "DaxoSDK: Get Device Alarmout Configuration Failed.");
            return false;
        }
        param.iAlarmOutNo = number;
        param.iType = 1;
        param.iIPAlarmOutNo = entry[1];
        param.iIPDeviceIndex = entry[0] - 1;
        outputs.push_back(param);
    }
    return true;
}

CAlarmOutControlState::~CAlarmOutControlState() = default;

bool CAlarmOutControlState::SetDevice(tessel::IAbstractDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    m_pDevice = device;
    return ReadStates();
}

bool CAlarmOutControlState::Init()
{
    return m_pDevice != nullptr && ReadStates();
}

bool CAlarmOutControlState::ReadStates()
{
    m_iLoginID = LoginOf(m_pDevice);
    if (m_iLoginID < 0)
    {
        return false;
    }
    m_states.fill(0);
    return DAXO_GetAlarmOut_V30(m_iLoginID, m_states.data());
}

int CAlarmOutControlState::GetStateByChannel(int output) const
{
    return static_cast<unsigned int>(output) < static_cast<unsigned int>(kStates) ? m_states[output] : 0;
}

bool CAlarmOutControlState::SetAlarmOn(int output)
{
    return Switch(output, true);
}

bool CAlarmOutControlState::SetAlarmOff(int output)
{
    return Switch(output, false);
}

bool CAlarmOutControlState::Switch(int output, bool on)
{
    if (static_cast<unsigned int>(output) >= static_cast<unsigned int>(kStates))
    {
        return false;
    }
    if (!DAXO_SetAlarmOut(m_iLoginID, output, on ? 1 : 0))
    {
        const int code = static_cast<int>(DAXO_GetLastError());
        CPublicClientController* facade = Facade();
        const QString text = facade != nullptr ? facade->GetErrorInfoByCode(kDeviceModule, code) : QString();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            text, OxelGUIToolkit::GetParentWindow(this));
        return false;
    }
    FollowNode(output, on);
    return true;
}

void CAlarmOutControlState::FollowNode(int output, bool on) const
{
    CPublicClientController* facade = Facade();
    tessel::IAbstractNorvDeviceManager* manager = facade != nullptr ? facade->GetNorvDeviceManager() : nullptr;
    if (manager == nullptr)
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct record;
    manager->GetDeviceStructForLoginID(record, m_iLoginID);
    std::vector<tessel::IAbstractAlarmOutput*> copies;
    if (!manager->CreateAlarmOutputCopys(copies, record.strDeviceGUID, 0))
    {
        return;
    }
    const auto match = std::find_if(copies.begin(), copies.end(),
                                    [output](const tessel::IAbstractAlarmOutput* copy)
                                    { return copy != nullptr && copy->GetAlarmOutputNo() == output; });
    if (match != copies.end())
    {
        (*match)->SetOpened(on);
    }
    for (tessel::IAbstractAlarmOutput* copy : copies)
    {
        if (copy != nullptr)
        {
            manager->DestroyAlarmOutputCopy(copy);
        }
    }
}
} // namespace Tessel
