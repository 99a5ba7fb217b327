#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

#include <string>

namespace Tessel
{
// Told of every change of the multiple-authentication requests, on the notify message loop's thread. An observer
// that hands the record to the GUI thread through a queued signal registers it as the meta type
// "CMultiAuthEventMgrObserver::Param".
class CMultiAuthEventMgrObserver : public tessel::IBaseObserver
{
public:
    // Kinds: 1 added or opened again, 2 timed out, 3 ignored, 4 removed, 5 processed, 6 exception.
    struct Param
    {
        std::string eventGuid;
        int state = 0;
    };

    virtual void UpdateEventState(const Param& param) = 0;

protected:
    ~CMultiAuthEventMgrObserver() = default;
};
} // namespace Tessel
