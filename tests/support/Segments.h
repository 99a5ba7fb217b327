// The System V segments and semaphores a client's Qt made, given back after the client is gone.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <signal.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace tessel::test
{
// The system key Qt gives the segment or semaphore of one of its key files; -1 when the file is gone.
inline key_t QtKeyOf(const std::filesystem::path& keyFile)
{
    return ftok(keyFile.c_str(), 'Q');
}

// Removes what Qt keyed by the key files in `folder` (a client's temporary folder) and nobody uses any more: a
// killed client leaves its segments behind, and a later key file that gets the same inode number gets the same
// key, so that another run's segment of that name could not be made.
inline void RemoveLeftoverSegments(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        const bool segment = name.rfind("qipc_sharedmemory_", 0) == 0;
        const bool semaphore = name.rfind("qipc_systemsem_", 0) == 0;
        if (!segment && !semaphore)
        {
            continue;
        }
        const key_t key = QtKeyOf(entry->path());
        if (key == -1)
        {
            continue;
        }
        if (segment)
        {
            const int id = shmget(key, 0, 0);
            shmid_ds state{};
            if (id != -1 && shmctl(id, IPC_STAT, &state) == 0 && state.shm_nattch == 0)
            {
                shmctl(id, IPC_RMID, nullptr);
            }
            continue;
        }
        const int id = semget(key, 0, 0);
        if (id == -1)
        {
            continue;
        }
        // Left alone while the last process that used it runs.
        const int last = semctl(id, 0, GETPID);
        if (last == 0 || (last > 0 && kill(last, 0) == -1 && errno == ESRCH))
        {
            semctl(id, 0, IPC_RMID);
        }
    }
}
} // namespace tessel::test
