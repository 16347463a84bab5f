/*
 * Starts external programs for tests. SpawnProgram launches one with chosen output descriptors,
 * and RunProgram uses it with two pipes to collect standard output and standard error, bounded by
 * a deadline.
 */
#include "support/process_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvik::test {

// posix_spawn does no path search, so `program` must be a path. Stdin is /dev/null, and a negative
// descriptor sends that stream to /dev/null. Returns -1 when the spawn fails.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args, int out,
                   int err) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (const auto& [fd, target] :
         {std::pair{out, STDOUT_FILENO}, std::pair{err, STDERR_FILENO}}) {
        if (fd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        else
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (::posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         int guardSeconds) {
    ProcessResult result;
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        return result;
    // The parent's write ends are closed so that the reads see end of file once the child closes
    // its copies.
    const pid_t pid = SpawnProgram(program, args, outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    // Reads whichever pipe is ready, polling in 200 ms slices, until both report end of file or
    // the deadline passes.
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        if (::poll(fds, 2, 200) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is taken too, so a closed pipe yields a zero-byte read and is retired.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buf[4096];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // A pipe still open here means the deadline passed or polling failed, so the child is killed
    // before waitpid.
    for (auto& f : fds)
        if (f.fd >= 0) {
            ::close(f.fd);
            ::kill(pid, SIGKILL);
        }
    int status = 0;
    // The exit status is kept only for a normal exit after both streams ended; otherwise it stays
    // at its initial value.
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && open == 0)
        result.status = WEXITSTATUS(status);
    return result;
}

} // namespace orvik::test
