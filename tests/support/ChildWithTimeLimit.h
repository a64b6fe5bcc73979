#pragma once
// Work that might never end (a reader given a hostile file), run in a child process that is
// killed when it has not ended within a time limit: a hang fails the one case instead of
// stopping the whole suite. The child hands back the text its work gives.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>

namespace kova::test {

struct TimedChildRun {
  bool ended = false; // the work ended by itself within the limit
  std::string text;   // what the work gave
};

// Reads what a child writes into `channel` until it closes its end or `deadline` comes; true
// when it closed it (the child ended or is ending).
inline bool ReadUntilClosed(int channel, std::chrono::steady_clock::time_point deadline, std::string &text) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    pollfd wait{channel, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      return false;
    char block[4096];
    const ssize_t n = ::read(channel, block, sizeof block);
    if (n <= 0)
      return true;
    text.append(block, static_cast<std::size_t>(n));
  }
}

inline TimedChildRun RunInChildWithTimeLimit(std::chrono::milliseconds limit,
                                             const std::function<std::string()> &work) {
  int channel[2];
  if (::pipe(channel) != 0)
    return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string text = work();
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(channel[1], text.data() + at, text.size() - at);
      if (n <= 0)
        ::_exit(2);
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  TimedChildRun run;
  const bool open = !ReadUntilClosed(channel[0], std::chrono::steady_clock::now() + limit, run.text);
  ::close(channel[0]);
  int status = 0;
  if (open) // the time is up before the work ended
    ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  run.ended = !open && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

} // namespace kova::test
