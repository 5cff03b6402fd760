#pragma once

#include <functional>
#include <optional>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace brimwold::testing {

// Runs `body` in a child process that has dropped to an unprivileged user
// (nobody) when the tests run as root, so file permissions stop it as they
// stop a user; returns what `body` returned. Nothing where there are no
// such processes or the child could not run.
inline std::optional<std::string> run_unprivileged(const std::function<std::string()>& body)
{
#ifdef _WIN32
    (void)body;
    return std::nullopt;
#else
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipe_ends[0]);
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        const std::string answer = body();
        const bool written = write(pipe_ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 3);
    }
    close(pipe_ends[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
#endif
}

} // namespace brimwold::testing
