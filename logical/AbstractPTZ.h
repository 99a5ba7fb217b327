#pragma once
// The PTZ state of one device channel: flags and preset names only, no device traffic. The device plug-ins
// give one object per channel, shared by every user of the camera.

#include <string>

namespace tessel
{
class IAbstractPTZ
{
public:
    virtual ~IAbstractPTZ() = default;

    virtual void SetLight(bool bOn) = 0;
    virtual bool IsLight() const = 0;
    virtual void SetWiper(bool bOn) = 0;
    virtual bool IsWiper() const = 0;
    virtual void SetAutoTurn(bool bOn) = 0;
    virtual bool IsAutoTurn() const = 0;
    virtual void SetRecordPattern(bool bOn) = 0;
    virtual bool IsRecordPattern() const = 0;
    virtual void SetRunPattern(bool bOn) = 0;
    virtual bool IsRunPattern() const = 0;
    virtual std::string GetPresetName(unsigned int uiIndex) const = 0;
    virtual bool SetPresetName(const std::string& strName, unsigned int uiIndex) = 0;
    virtual void SetRunPatrol(bool bOn) = 0;
    virtual bool IsRunPatrol() const = 0;
};
} // namespace tessel
