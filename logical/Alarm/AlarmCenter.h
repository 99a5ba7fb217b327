#pragma once
// The alarm centre. Its factories, loops, uploaders, callbacks and thread come with the alarm-centre work;
// until then starting and stopping it does nothing.

namespace tessel
{
class CAlarmCenter
{
public:
    void InitCenter();
    void UninitCenter();
};
} // namespace tessel
