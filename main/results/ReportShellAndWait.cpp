/*
 * Splits a command line into arguments, spawns the program and waits on a process descriptor,
 * which lets one poll call cover both the program's end and the time-out. A child is reaped on
 * each path: at once when it has ended, otherwise by a detached thread.
 */
#include "main/results/ReportShellAndWait.h"

#include <cerrno>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/vbrt/RtError.h"

extern char **environ;

namespace modShellandWait {

namespace {

int OpenProcessHandle(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// A program left running after a time-out is reaped when it ends, so it leaves no zombie.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

long WaitFor(pid_t pid, long timeoutMilliseconds) {
  const int handle = OpenProcessHandle(pid);
  if (handle < 0) {
    ReapLater(pid);
    return kWaitFailed;
  }
  // The descriptor becomes readable when the process ends; a negative timeout makes poll wait
  // without limit.
  pollfd watch{handle, POLLIN, 0};
  const int timeout = timeoutMilliseconds < 0 ? -1 : static_cast<int>(timeoutMilliseconds);
  int ready = 0;
  while ((ready = poll(&watch, 1, timeout)) < 0 && errno == EINTR) {
  }
  close(handle);
  if (ready == 0) {
    ReapLater(pid);
    return kWaitTimedOut;
  }
  if (ready < 0) {
    ReapLater(pid);
    return kWaitFailed;
  }
  int status = 0;
  // The process has ended, so this only collects it; its exit status is not passed on.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return kWaitEnded;
}

} // namespace

// A quote switches grouping on or off and may stand inside a part: "a b"c d gives the two parts a
// bc and d, and a bare pair of quotes gives an empty part.
std::vector<std::string> SplitCommandLine(const std::string &commandLine) {
  std::vector<std::string> parts;
  std::string current;
  bool quoted = false;
  bool inPart = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inPart = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inPart)
        parts.push_back(current);
      current.clear();
      inPart = false;
    } else {
      current += c;
      inPart = true;
    }
  }
  if (inPart)
    parts.push_back(current);
  return parts;
}

long ShellAndWait(const std::string &commandLine, long, long timeoutMilliseconds) {
  const std::vector<std::string> parts = SplitCommandLine(commandLine);
  if (parts.empty())
    vbrt::Raise(5, "No program was given to run.");
  std::vector<char *> argv;
  for (const auto &part : parts)
    argv.push_back(const_cast<char *>(part.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself and does not search PATH, so the first part must
  // be a path to the program.
  const int started = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (started != 0)
    vbrt::RaiseFileError(started, parts.front());
  return WaitFor(pid, timeoutMilliseconds);
}

} // namespace modShellandWait
