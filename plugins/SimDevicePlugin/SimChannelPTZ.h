#pragma once
// The PTZ state of one channel: the flags and preset names every user of the camera shares. No device traffic;
// the preview library's PTZ streams talk to the device.

#include "logical/AbstractPTZ.h"

#include <map>
#include <mutex>
#include <string>

namespace SimDevice
{
class CSimChannelPTZ final : public tessel::IAbstractPTZ
{
public:
    // The panels name at most this many presets.
    static constexpr unsigned int kMaxPresetNames = 300;

    void SetLight(bool bOn) override { Set(m_bLight, bOn); }
    bool IsLight() const override { return Get(m_bLight); }
    void SetWiper(bool bOn) override { Set(m_bWiper, bOn); }
    bool IsWiper() const override { return Get(m_bWiper); }
    void SetAutoTurn(bool bOn) override { Set(m_bAutoTurn, bOn); }
    bool IsAutoTurn() const override { return Get(m_bAutoTurn); }
    void SetRecordPattern(bool bOn) override { Set(m_bRecordPattern, bOn); }
    bool IsRecordPattern() const override { return Get(m_bRecordPattern); }
    void SetRunPattern(bool bOn) override { Set(m_bRunPattern, bOn); }
    bool IsRunPattern() const override { return Get(m_bRunPattern); }
    std::string GetPresetName(unsigned int uiIndex) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapPresetNames.find(uiIndex);
        return found != m_mapPresetNames.end() ? found->second : std::string();
    }
    bool SetPresetName(const std::string& strName, unsigned int uiIndex) override
    {
        if (uiIndex >= kMaxPresetNames)
        {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapPresetNames[uiIndex] = strName;
        return true;
    }
    void SetRunPatrol(bool bOn) override { Set(m_bRunPatrol, bOn); }
    bool IsRunPatrol() const override { return Get(m_bRunPatrol); }

private:
    // Panels run on the GUI thread, but a channel copy may be read from any thread.
    void Set(bool& bFlag, bool bOn)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bFlag = bOn;
    }
    bool Get(const bool& bFlag) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return bFlag;
    }

    mutable std::mutex m_mutex;
    bool m_bLight = false;
    bool m_bWiper = false;
    bool m_bAutoTurn = false;
    bool m_bRecordPattern = false;
    bool m_bRunPattern = false;
    bool m_bRunPatrol = false;
    std::map<unsigned int, std::string> m_mapPresetNames;
};
} // namespace SimDevice
