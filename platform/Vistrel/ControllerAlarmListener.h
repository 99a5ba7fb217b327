#pragma once
// The UI data controller's listener at the alarm centre: it copies each start, pulse and end into a
// Vistrel::CClientAlarmEventPool on the alarm centre's thread, and hands it and each picture URL to the
// controller, which delivers them on the GUI thread. It wants every alarm.

#include "logical/Alarm/AlarmListener.h"

#include <Vistrel/ClientAlarmEventPool.h>

#include <QtCore/QString>

#include <memory>

class CPublicClientController;

namespace Vistrel
{
// Copies an alarm centre's record into an event on the caller's thread: the event then outlives the record. The
// linked camera's name is looked up by the controller.
struct ClientAlarmEventReader
{
    static std::unique_ptr<CClientAlarmEventPool> Read(const tessel::IAlarm& alarm, CClientAlarmEventPool::Kind kind,
                                                       const QString& linkCameraName);
};

class CControllerAlarmListener : public tessel::IAlarmListener
{
public:
    explicit CControllerAlarmListener(CPublicClientController& controller) : m_controller(controller) {}

    bool FilterAlarmType(tessel::Alarm::AlarmType /*type*/) const override { return false; }
    bool FilterDevice(unsigned int /*deviceID*/, const std::string& /*pluginID*/) const override { return false; }
    bool FilterChannel(unsigned int /*objectID*/) const override { return false; }
    bool FilterAlarmInput(unsigned int /*objectID*/) const override { return false; }
    void BeginAlarm(const tessel::IAlarm* alarm) override;
    void EndAlarm(const tessel::IAlarm* alarm) override;
    void AlarmPulseCallBack(const tessel::IAlarm* alarm) override;
    void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& objectGUID,
                     const std::string& url, unsigned int urlType) override;

private:
    void Publish(const tessel::IAlarm* alarm, int kind);

    CPublicClientController& m_controller;
};
} // namespace Vistrel
