#pragma once
// The upgrade server's "ServerConfg.xml" in the target folder: its WebSocket port and the cloud address.
// GUI thread only; the values kept here have no lock.

#include <string>

namespace Tessel
{
class CUpgradeServerConfigHelper
{
public:
    // Writes the port into the first "WebSocketPort" child of the root and saves the file. GetPort() takes
    // the port only when such a child was set and the file saved.
    static void ChangePort(unsigned short port);
    // The port last written during this run; 0 before.
    static unsigned short GetPort();
    // The "QueltAddr" child of the root (the last one when there are several), read once and kept; empty
    // when the file cannot be read or has none (then it is read again on the next call).
    static std::string GetQueltAddr();

    CUpgradeServerConfigHelper() = delete;

    static unsigned short uWebSocketPort;
    // UTF-8.
    static std::string m_strQueltAddr;
};
} // namespace Tessel
