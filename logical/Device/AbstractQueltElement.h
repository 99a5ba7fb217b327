#pragma once
// The cloud part of a cloud channel belongs to the plug-in interfaces.
#include <PluginAPI/Device/AbstractQueltElement.h>
