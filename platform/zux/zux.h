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

// Files. Flags of ZUX_OpenFile, combined with |.
constexpr int ZUX_FILE_READ = 0x01;
constexpr int ZUX_FILE_WRITE = 0x02;
constexpr int ZUX_FILE_CREATE = 0x04; // create when missing
constexpr int ZUX_FILE_APPEND = 0x08;
constexpr int ZUX_FILE_TRUNCATE = 0x10; // an existing file is emptied
constexpr int ZUX_FILE_BINARY = 0x20;   // no line-end translation (there is none here)
// Attributes of a file that ZUX_OpenFile creates.
constexpr int ZUX_FILE_ATTR_NORMAL = 0x2000;

typedef struct ZUX_FileObject* ZUX_File;

// The calling thread's error code of its last failed ZUX_ file or address call (errno values, or the
// negative codes of the name resolver); 0 before any failure.
int ZUX_GetLastError();

// The executable's full path as zero-ended text; -1 when it does not fit the buffer.
int ZUX_GetCurExePath(char* buffer, unsigned int size);
// Points the executable's path elsewhere (tests); null or empty goes back to the real one. Thread-safe.
void ZUX_SetCurExePath(const char* path);

// Creates one folder level; -1 when it cannot be made or exists already.
int ZUX_MakeDir(const char* path);
// Null on failure.
ZUX_File ZUX_OpenFile(const char* path, int flags, int attributes);
// Writes all `size` bytes, or fails (-1) with whatever part was written left in the file.
int ZUX_WriteFile(ZUX_File file, const void* data, unsigned int size, unsigned int* written);
// A null handle is ignored.
int ZUX_CloseFile(ZUX_File file);
int ZUX_DeleteFile(const char* path);
// Copies the file's bytes and permission bits to target. failIfExists 0 replaces an existing target; any
// other value fails when the target exists. A failed copy leaves no partial target behind.
int ZUX_CopyFile(const char* source, const char* target, int failIfExists);
// Gives the file its new name (an existing file of that name is replaced); -1 on failure.
int ZUX_RenameFile(const char* source, const char* target);

// Addresses: the runtime's own family values, whatever the operating system uses.
constexpr int ZUX_AF_INET = 2;
constexpr int ZUX_AF_INET6 = 30;

struct ZUX_ADDRESS
{
    int family;                // ZUX_AF_INET or ZUX_AF_INET6
    unsigned char address[16]; // in network order; 4 bytes used for ZUX_AF_INET
};

struct ZUX_ADDRINFO
{
    ZUX_ADDRESS address;
    ZUX_ADDRINFO* next;
};

// The addresses of a host name or numeric address, in the resolver's order, one entry per address;
// freed with ZUX_FreeAddressInfo. -1 (and *list null) when the name does not resolve.
int ZUX_GetAddressInfo(const char* host, ZUX_ADDRINFO** list);
void ZUX_FreeAddressInfo(ZUX_ADDRINFO* list);
// 0 when the text is a numeric IPv4 or IPv6 address (then stored in *address, when not null), -1 otherwise.
int ZUX_InetPton(const char* text, ZUX_ADDRESS* address);

// Writes the printf-style text, ending it with a line end when it has none, to the debug output (stderr).
void ZUX_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 0 when the path exists and allows what mode asks: ZUX_ACCESS_EXIST alone, or any of READ, WRITE and
// EXECUTE combined with |.
constexpr int ZUX_ACCESS_EXIST = 0;
constexpr int ZUX_ACCESS_EXECUTE = 1;
constexpr int ZUX_ACCESS_WRITE = 2;
constexpr int ZUX_ACCESS_READ = 4;
int ZUX_AccessFile(const char* path, int mode);

// Events. An event is set by ZUX_SetEvent from any thread. A manual-reset event stays set; an automatic
// one is reset by the one wait that it ends.
typedef struct ZUX_EventObject* ZUX_Event;

// Null on failure; the event starts reset.
ZUX_Event ZUX_CreateEvent(int manualReset);
// A null handle is ignored. No thread may still wait on the event.
int ZUX_CloseEvent(ZUX_Event event);
int ZUX_SetEvent(ZUX_Event event);

// Results of ZUX_WaitForSingleObject besides -1 (a null handle).
constexpr int ZUX_WAIT_OBJECT_0 = 0; // the event was set
constexpr int ZUX_WAIT_TIMEOUT = 1;  // the time-out passed first
constexpr unsigned int ZUX_INFINITE = 0xFFFFFFFFu;
int ZUX_WaitForSingleObject(ZUX_Event event, unsigned int timeoutMs);

// Blocks the calling thread for the given milliseconds.
void ZUX_Sleep(unsigned int milliseconds);

// Threads. The attributes may be null for the defaults.
typedef struct ZUX_ThreadObject* ZUX_Thread;
typedef int (*ZUX_ThreadProc)(void* argument);

struct ZUX_THREAD_ATTR
{
    unsigned int reserved; // 0; threads get the system's default stack
};

// Starts proc(argument) on a new thread; null when no thread could be started.
ZUX_Thread ZUX_Thread_Create(ZUX_ThreadProc proc, void* argument, const ZUX_THREAD_ATTR* attributes);
// Waits for the thread to end and releases the handle; the thread's result goes to *result when that is not
// null. -1 for a null handle or a thread that waits for itself.
int ZUX_Thread_Wait(ZUX_Thread thread, int* result = nullptr);
