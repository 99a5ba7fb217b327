#pragma once
// The waitable, counted part shared by every request record of the network data hub: the caller waits on
// the record, the hub stores the result or the error pair in it and wakes it once.

#include <Tamber/Interrupted.h>
#include <Tamber/RefCounted.h>

namespace tessel
{
template <class T, int kInitialModule = 0, int kInitialCode = 0>
class CRequestInterrupted : public Tamber::CRefCountedThreadSafe<T>, public Tamber::CInterrupted
{
public:
    // Written by the hub before Wakeup, read by the caller after it.
    void SetErrorCode(int module, int code)
    {
        m_iErrorModule = module;
        m_iErrorCode = code;
    }
    void GetErrorCode(int& module, int& code) const
    {
        module = m_iErrorModule;
        code = m_iErrorCode;
    }

protected:
    CRequestInterrupted() = default;
    ~CRequestInterrupted() override = default;

private:
    int m_iErrorModule = kInitialModule;
    int m_iErrorCode = kInitialCode;
};
} // namespace tessel
