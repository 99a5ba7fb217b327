#pragma once

#include <PluginAPI/Entity/BaseObserver.h>

namespace tessel
{
class CUserConfigObserver : public IBaseObserver
{
public:
    enum State : int
    {
        USER_CREATED = 0,
        USER_DELETED = 1,
        LOGIN_USER_CHANGED = 2, // the login user switched
    };

    struct Param
    {
        State eState = USER_CREATED;
        unsigned int uiUserID = 0;
    };

    // Runs on the notification thread.
    virtual void UpdateUserConfigState(const Param& param) = 0;
    virtual ~CUserConfigObserver() = default;
};
} // namespace tessel
