#pragma once
// Record builders of the matrix factory. Each appends at most one record to the list and answers whether
// it did; none of them logs.

#include <PluginAPI/Alarm/AlarmDefine.h>

#include <vector>

namespace tessel
{
class IAlarm;

namespace MatrixAlarmFactoryHelper
{
bool CreateSubBoardAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int boardNo);
// The temperature is in hundredths of a degree.
bool CreateTempratureAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, bool mainBoard,
                           unsigned int boardNo, int temperature);
bool CreateFanAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int fanNo);
// Attributed to the sub-system's own device when the matrix has it as a slave, else to the matrix.
bool CreateSubSystemAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type, unsigned int subSystemNo,
                          unsigned int boardNo);
bool CreateOtherAlarm(std::vector<IAlarm*>& alarms, int loginID, Alarm::AlarmType type);
// What an optical exception would carry is not settled: adds nothing.
bool CreateOpticalAlarm(std::vector<IAlarm*>& alarms, int login, Alarm::AlarmType type, unsigned int boardNo,
                        unsigned int opticalNo);
} // namespace MatrixAlarmFactoryHelper
} // namespace tessel
