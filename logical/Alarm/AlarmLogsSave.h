#pragma once
// The alarm listener that writes the local alarm log: one row for every alarm that begins without a pulse
// and one for every pulse, each remembered in the log-ID cache under (alarm ID, pulse number) so that
// the picture URL finds its row later. The application's start-up registers it with the alarm centre.

#include "logical/Alarm/AlarmListener.h"

namespace tessel
{
class ILogcalLog;

class CAlarmLogsSave : public IAlarmListener
{
public:
    // Writes to the local records' log store, or to `log` when one is given.
    explicit CAlarmLogsSave(ILogcalLog* log = nullptr);

    bool FilterAlarmType(Alarm::AlarmType type) const override;
    bool FilterDevice(unsigned int deviceID, const std::string& pluginID) const override;
    bool FilterChannel(unsigned int objectID) const override;
    bool FilterAlarmInput(unsigned int objectID) const override;
    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm* alarm) override;
    void AlarmPulseCallBack(const IAlarm* alarm) override;
    void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& objectGUID,
                     const std::string& url, unsigned int urlType) override;
    ~CAlarmLogsSave() override;

private:
    ILogcalLog* Log() const;

    ILogcalLog* m_pLog;
};
} // namespace tessel
