#pragma once
// The pooled task of an alarm factory and the reception steps the factories share.
//
// A factory names its raw record and task after its alarm:
//
//     struct RawLampAlarm : CRawAlarmRecord<DAXO_LAMP_ALARM> { unsigned int uiPicID = ALARM_NO_ID; };
//     using CLampAlarmTask = CRawAlarmTask<RawLampAlarm>;
//
// and receives with TakeRecordTask (checks, pool, copies), adds its own fields, then PostAlarmTask.

#include "logical/Alarm/AlarmPool.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <Tamber/Task.h>

#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <utility>

namespace tessel
{
// Command, alarmer copy and the fixed part of the device record, as reception copied them.
template <typename Record> struct CRawAlarmRecord
{
    int iCommand = 0;
    DAXO_ALARMER struAlarmer{};
    Record struRecord{};

    int GetLoginID() const { return struAlarmer.lUserID; }
};

namespace details
{
void LogRefusedAlarmRecord(const char* factory, int command, unsigned int length, std::size_t expected);
void LogAlarmTaskNoMemory(const char* factory, int command);
void LogAlarmProductionNoMemory();
// what is null for an exception that is not a standard one.
void LogAlarmProductionFailed(const char* factory, const char* what);
} // namespace details

// Runs the factory's production once on the alarm work thread; its chunk comes from the pool of its class.
template <typename Raw> class CRawAlarmTask final : public Tamber::CTask
{
public:
    using Produce = std::function<void(const Raw&)>;

    // The raw record is built from the arguments after the production (value-initialised without any).
    template <typename... Args>
    explicit CRawAlarmTask(Produce produce, Args&&... args)
        : m_raw(std::forward<Args>(args)...), m_produce(std::move(produce))
    {
    }

    Raw& GetRaw() { return m_raw; }
    const Raw& GetRaw() const { return m_raw; }

    // Nothing a production throws reaches the alarm work thread: this alarm is lost, later alarms go on.
    void Exec() override
    {
        try
        {
            m_produce(m_raw);
        }
        catch (const std::bad_alloc&)
        {
            // A record pool could not grow: what this alarm made is discarded.
            details::LogAlarmProductionNoMemory();
        }
        catch (const std::exception& e)
        {
            details::LogAlarmProductionFailed(m_pFactory, e.what());
        }
        catch (...)
        {
            details::LogAlarmProductionFailed(m_pFactory, nullptr);
        }
    }

    static void* operator new(std::size_t size) { return memory_pool_.Allocate(size); }
    static void operator delete(void* chunk) noexcept { memory_pool_.Free(chunk); }

    // A task from the pool, its raw record built from the arguments; null (logged) when the pool cannot grow.
    template <typename... Args>
    static CRawAlarmTask* Take(const char* factory, int command, Produce produce, Args&&... args) noexcept
    {
        try
        {
            auto* task = new CRawAlarmTask(std::move(produce), std::forward<Args>(args)...);
            task->m_pFactory = factory;
            return task;
        }
        catch (const std::bad_alloc&)
        {
            details::LogAlarmTaskNoMemory(factory, command);
            return nullptr;
        }
    }

    // Chunks the next growth of this task class's pool will add.
    static std::size_t NextPoolBlockSize() { return memory_pool_.GetNextBlockSize(); }

private:
    Raw m_raw;
    Produce m_produce;
    const char* m_pFactory = "An alarm factory"; // a literal: outlives the task
    static CAlarmPool memory_pool_;
};

template <typename Raw> CAlarmPool CRawAlarmTask<Raw>::memory_pool_(sizeof(CRawAlarmTask<Raw>));

enum class RecordLength
{
    AtLeast, // the copy is taken from the head of a longer record
    Exactly
};

// The first reception steps of a factory whose raw record is a CRawAlarmRecord: refuses a null alarmer or
// record and a record shorter than the copy (logged), or, Exactly, a record of another length (silently, as
// a length check of the factory), takes a task and copies the command, the alarmer and the fixed part of
// the record into it. Null when refused.
template <typename Raw>
CRawAlarmTask<Raw>* TakeRecordTask(const char* factory, typename CRawAlarmTask<Raw>::Produce produce, int command,
                                   const DAXO_ALARMER* alarmer, const char* info, unsigned int length,
                                   RecordLength rule = RecordLength::AtLeast) noexcept
{
    constexpr std::size_t size = sizeof(Raw::struRecord);
    if (rule == RecordLength::Exactly && length != size)
    {
        return nullptr;
    }
    if (alarmer == nullptr || info == nullptr || length < size)
    {
        details::LogRefusedAlarmRecord(factory, command, length, size);
        return nullptr;
    }
    CRawAlarmTask<Raw>* task = CRawAlarmTask<Raw>::Take(factory, command, std::move(produce));
    if (task != nullptr)
    {
        Raw& raw = task->GetRaw();
        raw.iCommand = command;
        raw.struAlarmer = *alarmer;
        std::memcpy(&raw.struRecord, info, size);
    }
    return task;
}

// Hands a task to the alarm work thread. False once the thread no longer takes tasks: the task is gone
// then, and the caller frees the pictures it had kept for it.
bool PostAlarmTask(Tamber::CTask* task);
} // namespace tessel
