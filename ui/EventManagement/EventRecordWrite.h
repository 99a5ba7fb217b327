#pragma once
// The write of a page's own record on the worker, as the alarm-input and zone pages make it.

#include "ui/EventManagement/BaseEventConfig.h"

#include <Vistrel/DeviceLoginWaitManager.h>

namespace EventPage
{
// The login the load started is waited for, once; then the record is written with write(parameter) unless there
// is no login or the record could not be read (it is never written back over the device's). False when not
// written or the write failed.
template <class Write>
bool WriteOwnRecord(Vistrel::CDeviceLoginWaitManager* waiter, bool& waitLogin, int& loginID, bool recordRead,
                    ParameterStruct& parameter, Write write)
{
    if (waitLogin)
    {
        loginID = waiter->EmptyWaiteFunction();
        waitLogin = false;
    }
    if (loginID == -1 || !recordRead)
    {
        return false;
    }
    parameter.nLoginID = loginID;
    return write(parameter);
}
} // namespace EventPage
