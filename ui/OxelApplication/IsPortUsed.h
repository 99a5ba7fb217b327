#pragma once
// Whether another process holds a local TCP port, and which.

class QString;

// True when the port cannot be bound because it is in use; owner then names the holder as the look-up
// script "checkport.bat" of the target folder reports it, or "unknown". A free port starts no script and
// leaves owner as it was; a port refused for another reason (a privileged port) is not another process's.
bool IsPortUsed(unsigned int port, QString& owner);
