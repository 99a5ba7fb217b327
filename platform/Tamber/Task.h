#pragma once
// Work items for the message loops. A loop owns every task posted to it and destroys it on its own
// thread once it is done with it.

namespace Tamber
{
class CTask
{
public:
    CTask() = default;
    virtual ~CTask() = default;
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    virtual void Exec() = 0;
};

// A task whose work can be called off before it runs; a cancelled task's Exec does nothing.
class CCancelableTask : public CTask
{
public:
    virtual void Cancel() = 0;
};

// A task posted with PostDelayTask: the loop runs it after its delay and, while the delay flag is set
// after a run, again after a further delay; once a run leaves the flag clear the loop destroys it.
// The flag starts set.
class CDelayTask : public CTask
{
public:
    virtual bool IsDelay() const { return m_delay; }
    // The loop's run-again query.
    bool NeedRepeat() const { return IsDelay(); }

protected:
    void SetDelay(bool delay) { m_delay = delay; }

private:
    bool m_delay = true; // written and read on the loop's thread
};
} // namespace Tamber
