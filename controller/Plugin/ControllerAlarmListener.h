#pragma once
// The UI data controller's listener at the alarm centre: it copies each start, pulse and end into a
// Vistrel::CClientAlarmEventPool on the alarm centre's thread, and hands it and each picture URL to the
// controller, which delivers them on the GUI thread. It wants every alarm. Whoever makes the controller attaches
// one before the controller starts listening.

#include "logical/Alarm/AlarmListener.h"

class CPublicClientController;

namespace tessel
{
class CControllerAlarmListener : public IAlarmListener
{
public:
    explicit CControllerAlarmListener(CPublicClientController& controller) : m_controller(controller) {}

    // Gives the controller its listener; the controller keeps it and registers it when it starts listening.
    static void Attach(CPublicClientController& controller);

    bool FilterAlarmType(Alarm::AlarmType /*type*/) const override { return false; }
    bool FilterDevice(unsigned int /*deviceID*/, const std::string& /*pluginID*/) const override { return false; }
    bool FilterChannel(unsigned int /*objectID*/) const override { return false; }
    bool FilterAlarmInput(unsigned int /*objectID*/) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm* alarm) override;
    void AlarmPulseCallBack(const IAlarm* alarm) override;
    void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& objectGUID,
                     const std::string& url, unsigned int urlType) override;

private:
    void Publish(const IAlarm* alarm, int kind);

    CPublicClientController& m_controller;
};
} // namespace tessel
