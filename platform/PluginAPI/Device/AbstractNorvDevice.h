#pragma once

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <string>
#include <vector>

namespace tessel
{
class IAbstractNorvDeviceObserver;

// A device of the maker, handed out as a copy (CreateDeviceCopy of its manager) and given back to the same
// manager (DestroyDeviceCopy). The places of the operations are shared with the plug-ins; the Reserved ones
// stand for operations that the system never calls. Places 3 to 5 are those of IAbstractDevice.
class IAbstractNorvDevice : public IAbstractDevice
{
public:
    ~IAbstractNorvDevice() override = default;

    // 1 when the device is reached by logging in to it, so that a whole-device import logs it in first; other
    // values for devices reached otherwise. The place follows the category, which the device's record gives.
    virtual int GetLoginAccess() const { return 1; }
    // Arming (the device on guard, sending its alarms). Places 7 to 11 were reserved before; a plug-in that does
    // not arm answers "not armed, no error" and refuses.
    // The device is set to be on guard.
    virtual bool IsArmRequested() const { return false; }
    // The device is on guard now.
    virtual bool IsArmed() const { return false; }
    // The last arming attempt left an error, which GetArmError gives as a module and a code.
    virtual bool HasArmError() const { return false; }
    virtual void GetArmError(int& module, int& code) const
    {
        module = 0;
        code = 0;
    }
    // True arms, false disarms; the request is kept either way. True on success.
    virtual bool SetArmed(bool /*armed*/) { return false; }
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    // Logs the device in and waits for the answer: the login ID, or -1 with the reason in the calling thread's last
    // error. Slow: never called on the GUI thread.
    virtual int Login() = 0;
    virtual bool Logout() = 0;
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    // The device checks its online state and reports it to its observers.
    virtual void RefreshOnlineState() = 0;
    // The device reads its information and its element lists again and reports what changed to its observers;
    // it logs in first when it is not logged in. Slow on a real device: the plug-in does it on its own thread.
    virtual void RefreshDevice() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    virtual void Reserved38() {}
    virtual void Reserved39() {}
    // The linkage the device keeps for an event of its own; false, record unchanged, when it keeps none.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    // Keeps the linkage of one of the device's own events; false when the device keeps none.
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }
    // Marks the event codes linked (true) or not linked (false) to the client actions; false when the element
    // keeps no such codes.
    virtual bool SetLinkedEventTypes(const std::vector<int>& /*codes*/, bool /*linked*/) { return false; }
    virtual bool IsEventTypeLinked(int /*code*/) const { return false; }
    virtual void Reserved44() {}
    virtual void Reserved45() {}
    virtual void Reserved46() {}
    virtual void Reserved47() {}
    virtual void Reserved48() {}
    virtual void Reserved49() {}
    virtual void Reserved50() {}
    virtual void Reserved51() {}
    virtual void Reserved52() {}
    virtual void Reserved53() {}
    virtual void Reserved54() {}
    virtual void Reserved55() {}
    virtual bool GetAlarmInputStructByNo(AbstractAlarmInputStruct& record, unsigned int inputNo) const = 0;
    // The access-control device's zones and alarm inputs: (number, name in the device's encoding) pairs; false,
    // list empty, when it has none.
    virtual bool GetZoneList(NumberedNames& zones) const
    {
        zones.clear();
        return false;
    }
    virtual bool GetAlarmInputList(NumberedNames& inputs) const
    {
        inputs.clear();
        return false;
    }
    // Observers of this device's own reports (information updated, renamed), told on the device layer's threads.
    virtual void RegisterDeviceObserver(IAbstractNorvDeviceObserver* /*observer*/) {}
    virtual void UnregisterDeviceObserver(IAbstractNorvDeviceObserver* /*observer*/) {}
    virtual void Reserved61() {}
    virtual void Reserved62() {}
    virtual void Reserved63() {}
    virtual void Reserved64() {}
    virtual void Reserved65() {}
    virtual bool GetDoorStructByNo(AbstractACSDoorStruct& record, unsigned int doorNo) const = 0;
    virtual void Reserved67() {}
    virtual bool GetCardReaderStructByNo(AbstractACSCardReaderStruct& record, unsigned int readerNo) const = 0;
    virtual void Reserved69() {}
    virtual void Reserved70() {}
    virtual void Reserved71() {}
    virtual void Reserved72() {}
    virtual void Reserved73() {}
    virtual void Reserved74() {}
    virtual bool GetRegionStructByNo(AbstractRegionStruct& record, unsigned int regionNo) const = 0;

    // Appended after the fixed places; each answers "no ability" unless the plug-in knows better.
    // The intercom ability record as the device library fills it (byte 418: the device has an electric lock,
    // byte 419: a siren); false, record unchanged, when the device gives none.
    virtual bool GetIntercomDeviceAbility(std::vector<unsigned char>& /*ability*/) const { return false; }
    // Non-zero: the door station's work status tells the lock state (its second unlock entry applies).
    virtual bool GetIntercomDeviceWorkStatusAbility(int& ability) const
    {
        ability = 0;
        return false;
    }
    // The voice-talk ability text of the device; empty when it cannot talk.
    virtual std::string GetVoiceTalkAbility() const { return std::string(); }
    virtual bool IsSupportProxyWebConfig() const { return false; }
    // The voice-talk channels the device offers; 0 for a device without. Declared here rather than on
    // IAbstractDevice, whose fixed places every device's places follow.
    virtual unsigned int GetVoiceTalkChannelNum() const { return 0; }
    // A help-call terminal's seven abilities, in this order: call wait, refuse, electric lock, siren, input
    // volume, output volume, alarm lamp. False, flags unchanged, for a device that is no help-call terminal.
    virtual bool GetAlarmForHelpAbility(std::vector<bool>& /*abilities*/) const { return false; }
};
} // namespace tessel
