#pragma once
// The device work of the alarm output control: CAlarmOutControllor lists a device's alarm outputs (its own, then
// those of the IP devices on its IP channels), CAlarmOutControlState reads the on/off states of the current
// device's outputs and switches one, then brings the device layer's alarm output in line. GUI thread only; every
// device call blocks.

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QObject>

#include <array>
#include <vector>

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
struct AlarmOutConfigParam
{
    // The number the device library addresses the output by: analogue outputs from 0, IP-channel outputs 32 + k.
    int iAlarmOutNo = -1;
    // 0 analogue, 1 an IP channel's output.
    int iType = 0;
    // For an IP-channel output the output on the IP device, and the IP device's index (its ID - 1); for an
    // analogue output both are the output number.
    int iIPAlarmOutNo = -1;
    int iIPDeviceIndex = -1;
    // The device's alarm-output configuration (read 1026), kept whole.
    std::array<unsigned char, 280> byConfig{};
};

class CAlarmOutControllor : public QObject, public OxelGUIToolkit::CUiSingleton<CAlarmOutControllor>
{
    Q_OBJECT

public:
    ~CAlarmOutControllor() override;

    // Empties the list, then fills it with the device's outputs, analogue first; false for a null device, no
    // login or a failed read (the outputs read before a failure stay).
    bool GetDeviceAlarmOut(tessel::IAbstractDevice* device, std::vector<AlarmOutConfigParam>& outputs);

private:
    friend class OxelGUIToolkit::CUiSingleton<CAlarmOutControllor>;
    CAlarmOutControllor() = default;

    int m_iLoginID = -1;
};

class CAlarmOutControlState : public QObject, public OxelGUIToolkit::CUiSingleton<CAlarmOutControlState>
{
    Q_OBJECT

public:
    static constexpr int kStates = 96;

    ~CAlarmOutControlState() override;

    // Makes the device current and reads its output states; false for a null device (nothing changes), no login
    // or a failed read.
    bool SetDevice(tessel::IAbstractDevice* device);
    // Reads the current device's states again.
    bool Init();
    // 0 off, non-zero on; 0 for a number outside 0 to 95.
    int GetStateByChannel(int output) const;
    // Switch one output of the current device; false at once for a number outside 0 to 95, and with the device
    // library's error shown when the device refuses.
    bool SetAlarmOn(int output);
    bool SetAlarmOff(int output);

private:
    friend class OxelGUIToolkit::CUiSingleton<CAlarmOutControlState>;
    CAlarmOutControlState() = default;

    bool ReadStates();
    bool Switch(int output, bool on);
    // Gives the device layer's alarm output of the switched number the new open state.
    void FollowNode(int output, bool on) const;

    std::array<unsigned char, kStates> m_states{};
    int m_iLoginID = -1;
    tessel::IAbstractDevice* m_pDevice = nullptr;
};
} // namespace Tessel
