#pragma once
// A picture that an alarm record holds by pointer. The UI data controller hands the entries out with its alarm
// events, so they are defined with it; the logic layer keeps its own names for them.

#include <Vistrel/AlarmPictureBufferInfo.h>

namespace tessel
{
using AlarmPictureRect = Vistrel::AlarmPictureRect;
using AlarmPictureBufferInfo = Vistrel::AlarmPictureBufferInfo;
} // namespace tessel
