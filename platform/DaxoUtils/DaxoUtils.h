#pragma once
// Network utilities of the device libraries.

bool NET_UTILS_Init();
// Folder from which the utilities load their companion library of the given kind.
bool NET_UTILS_SetDllLoadPath(int kind, const char* path);
bool NET_UTILS_SetLogToFile(int level, const char* folder, bool autoDelete);
bool NET_UTILS_Fini();
