#pragma once
// Display texts of the codes stored in the local logs: operation and system log types, device categories
// and element kinds.

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Local/LocalLogDefine.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

class QString;

namespace com
{
// Each gives the text in the language installed at the moment of the call, or an empty text for a code
// without a row.
QString OperationTypeToString(tessel::OperationLogStruct::LogType type);
QString SystemTypeToString(tessel::SystemLogStruct::LogType type);
// A cloud device's text carries the cloud service's name, which the UI data controller's facade gives.
QString ServerTypeToString(tessel::Device::DeviceCategory category);
QString ObjectTypeToString(tessel::LocalLog::ElementType type);
} // namespace com
