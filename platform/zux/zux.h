#pragma once
// Portable runtime: C-style calls prefixed ZUX_. Results: 0 on success, -1 on failure.

#include <cstdarg>

// A handle to a re-entrant mutex: the thread that holds it may lock it again (and unlocks as often).
typedef struct ZUX_MutexObject* ZUX_Mutex;

// flag is reserved; -1 (the default) asks for the usual re-entrant mutex. Sets *mutex to null on failure.
int ZUX_MutexCreate(ZUX_Mutex* mutex, int flag = -1);
// Sets *mutex to null; a null handle is ignored. The mutex must not be held.
int ZUX_MutexDestroy(ZUX_Mutex* mutex);
int ZUX_MutexLock(ZUX_Mutex* mutex);
int ZUX_MutexUnlock(ZUX_Mutex* mutex);

// Writes the printf-style text, ending it with a line end when it has none, to the debug output (stderr).
void ZUX_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
