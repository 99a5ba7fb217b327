#pragma once
// The access-control gateway's event. The UI data controller carries the record in its alarm events, so it is
// defined with it; the logic layer keeps its own names for it.

#include <Vistrel/ACSAlarmStruct.h>

namespace tessel
{
using ACSIdentityCardInfo = Vistrel::ACSIdentityCardInfo;
using ACSCustomerNumInfo = Vistrel::ACSCustomerNumInfo;
using ACSAlarmStruct = Vistrel::ACSAlarmStruct;
} // namespace tessel
