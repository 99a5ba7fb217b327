// Runs a helper program (xdotool and the like) from a test and reads what it says.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tessel::test
{
struct SpawnResult
{
    bool started = false;
    // Ended by itself within the limit, with exitCode.
    bool ended = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` (looked up on the path) with `arguments`, in `folder` when one is given, with nothing on its
// input, and waits up to `limit` for it to end; one that runs longer is killed. Spawned without copying this
// process: a fork of a test process under the sanitizers copies the page tables of a gigabyte or more, for every
// pointer move of a walk.
inline SpawnResult RunAndWait(const QString& program, const QStringList& arguments,
                              std::chrono::milliseconds limit = std::chrono::seconds(10),
                              const std::string& folder = std::string())
{
    SpawnResult result;
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (pipe2(outPipe, O_CLOEXEC) != 0)
    {
        return result;
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0)
    {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    std::vector<std::string> words = {program.toStdString()};
    for (const QString& argument : arguments)
    {
        words.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
    {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    pid_t child = -1;
    result.started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd reads[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    QByteArray* into[2] = {&result.out, &result.err};
    int open = result.started ? 2 : 0;
    while (open > 0)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(reads, 2, static_cast<int>(left.count())) <= 0)
        {
            break;
        }
        for (int i = 0; i < 2; ++i)
        {
            if (reads[i].fd < 0 || reads[i].revents == 0)
            {
                continue;
            }
            char chunk[4096];
            const ssize_t n = read(reads[i].fd, chunk, sizeof(chunk));
            if (n > 0)
            {
                into[i]->append(chunk, static_cast<int>(n));
            }
            else
            {
                // poll leaves a negative descriptor alone.
                close(reads[i].fd);
                reads[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& still : reads)
    {
        if (still.fd >= 0)
        {
            close(still.fd);
        }
    }
    if (!result.started)
    {
        return result;
    }
    int status = 0;
    if (open > 0)
    {
        // Still writing at the limit: it is not waited for any longer.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return result;
    }
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return result;
        }
        usleep(1000);
    }
    result.ended = WIFEXITED(status);
    result.exitCode = result.ended ? WEXITSTATUS(status) : -1;
    return result;
}
} // namespace tessel::test
