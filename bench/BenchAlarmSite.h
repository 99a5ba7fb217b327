#pragma once
// The demo plug-in's site for the alarm benchmarks: four recorders of 64 channels and 64 alarm inputs imported
// into the tree, the alarm centre on the benchmark's clock, and the UI data controller listening to the centre,
// as start-up leaves the client for alarms. A round raises motion and video loss on every channel and an alarm
// on every input through the device library's callback (768 alarms), each also entering the event list as the
// information manager's event entries do, and then lets all of them end: every alarm is a start row and a stop
// row of the alarm list.

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "logical/Alarm/AlarmListener.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <string>

class CPublicClientController;

namespace tessel::bench
{
class CBenchAlarmSite
{
public:
    static constexpr int kRecorders = 4;
    static constexpr int kChannels = 64;
    static constexpr int kInputs = 64;
    static constexpr int kAlarmsPerRound = kRecorders * (2 * kChannels + kInputs);

    CBenchAlarmSite();
    ~CBenchAlarmSite();
    CBenchAlarmSite(const CBenchAlarmSite&) = delete;
    CBenchAlarmSite& operator=(const CBenchAlarmSite&) = delete;

    bool IsReady() const { return m_bReady; }
    const std::string& Folder() const { return m_strFolder; }
    CPublicClientController* Facade() const { return m_pFacade; }
    // The controller hands alarms on from now; the lists listen by then.
    void StartListening();

    // One round; `rows` counts the alarm list's rows so far, and the round ends once it has grown by a start and
    // a stop row for every alarm begun. Returns how many began; false in ok when the road stalled.
    long Round(bool& ok, const std::function<long()>& rows);

    // Runs the GUI thread's events until the condition holds; false when the time ran out first.
    static bool Settle(const std::function<bool()>& condition, int milliseconds);

private:
    // Counts what the centre tells: every alarm's start and end.
    class CCounter final : public IAlarmListener
    {
    public:
        bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
        bool FilterDevice(unsigned int, const std::string&) const override { return false; }
        bool FilterChannel(unsigned int) const override { return false; }
        bool FilterAlarmInput(unsigned int) const override { return false; }
        void BeginAlarm(const IAlarm*) override { ++begins; }
        void EndAlarm(const IAlarm*) override { ++ends; }
        void AlarmPulseCallBack(const IAlarm*) override {}
        void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&,
                         unsigned int) override
        {
        }

        std::atomic<long> begins{0};
        std::atomic<long> ends{0};
    };

    std::string m_strFolder;
    bool m_bReady = false;
    std::atomic<std::time_t> m_now{2000000000};
    CCounter m_counter;
    CAlarmCenterDelegate m_delegate;
    CPublicClientController* m_pFacade = nullptr;
};
} // namespace tessel::bench
