#pragma once
// Inter-process communication library of the recorder service: the records of the changes it reports. The system
// knows them by name only and reads nothing of them.

namespace InterProcessComm
{
class CUserChangeInfo;
class CChanRecTypeChangeInfo;
class CChanChangeInfo;
class CAlarmInChangeInfo;
class CAlarmOutChangeInfo;
class CLinkPortInfo;
class CSetIPCParaSuccInfo;
class CChannelStatusInfo;
class CSetEmailInfo;
class CAuxAlarmInputChangeInfo;
} // namespace InterProcessComm
