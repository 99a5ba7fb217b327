#pragma once
// Whether another process holds a local TCP port, and which.

#include <functional>

class QString;

// True when the port cannot be bound because it is in use; owner then names the holder as the look-up
// script "checkport.bat" of the target folder reports it, or "unknown" (translated). A free port starts no
// script and leaves owner as it was; a port refused for another reason (a privileged port) is not another
// process's.
// A port found taken is tried again a few times, 20 ms apart: another client starting beside this one binds
// the same port for an instant to check it, and only a holder that stays counts.
bool IsPortUsed(unsigned int port, QString& owner);

// The same with the number of tries and what is done between two of them.
bool IsPortUsed(unsigned int port, QString& owner, int tries, const std::function<void()>& betweenTries);
