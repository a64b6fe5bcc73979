#pragma once
// Faults of the file layer, made for real in a child process so that nothing else of the test
// is touched: a disk that is full from a given size on (the file size limit: every write past
// it fails, also for the superuser), and a program killed at a given step (at the entry of its
// n-th system call, before that call runs). The child runs `body` and ends with its result.
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>

namespace kova::test {

// Runs `body` in a child whose files cannot grow past `limit` bytes; gives the child's exit
// code (the body's result), or -1 when it did not end normally.
inline int RunWithFileSizeLimit(std::uintmax_t limit, const std::function<int()> &body) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit rl{static_cast<rlim_t>(limit), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &rl);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `body` in a child that is killed at the entry of its n-th system call (n from 1);
// true when it was killed, false when it ended before (its exit code in `exitCode`).
inline bool RunKilledAtSystemCall(long n, const std::function<int()> &body, int &exitCode) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD);
  long stops = 0;
  int signal = 0;
  while (true) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void *>(static_cast<long>(signal)));
    ::waitpid(child, &status, 0);
    signal = 0;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return false;
    }
    if (!WIFSTOPPED(status))
      continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status); // an ordinary signal goes on to the child
      continue;
    }
    // Entry and exit stops alternate; the odd ones are entries.
    if (++stops == 2 * n - 1) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return true;
    }
  }
}

// Kills `body` at every system call in turn, each run after `prepare`, and calls
// check(true) after each kill, until it runs to its end, then check(false) with its exit code
// in `exitCode`; gives the number of kills.
inline long KillAtEverySystemCall(const std::function<void()> &prepare, const std::function<int()> &body,
                                  const std::function<void(bool)> &check, int &exitCode) {
  for (long n = 1;; ++n) {
    prepare();
    const bool killed = RunKilledAtSystemCall(n, body, exitCode);
    check(killed);
    if (!killed)
      return n - 1;
  }
}

} // namespace kova::test
