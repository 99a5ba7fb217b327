#pragma once
// The cloud channel interface belongs to the plug-in interfaces.
#include <PluginAPI/Device/AbstractQueltChannel.h>
