#pragma once
// A second program on the same files: a child process, started before this one opens them so
// that it shares no SQLite connection with it, that does its work when told to. The work may
// say once that it is ready (it holds its lock, say) and hands back the text it gives. A child
// that has not ended when the program is destroyed is killed.
#include "tests/support/ChildWithTimeLimit.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>

namespace kova::test {

class SecondProgram {
public:
  using Work = std::function<std::string(const std::function<void()> &ready)>;

  explicit SecondProgram(const Work &work) {
    if (::pipe(mGo) != 0 || ::pipe(mReady) != 0 || ::pipe(mText) != 0)
      return;
    mChild = ::fork();
    if (mChild != 0) {
      for (int *end : {&mGo[0], &mReady[1], &mText[1]}) {
        ::close(*end);
        *end = -1;
      }
      return;
    }
    ::close(mGo[1]);
    ::close(mReady[0]);
    ::close(mText[0]);
    char go = 0;
    if (::read(mGo[0], &go, 1) != 1)
      ::_exit(1);
    const std::string text = work([this] {
      const char ready = 'r';
      (void)!::write(mReady[1], &ready, 1);
    });
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n = ::write(mText[1], text.data() + at, text.size() - at);
      if (n <= 0)
        ::_exit(2);
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ~SecondProgram() {
    if (mChild > 0 && !mEnded) {
      ::kill(mChild, SIGKILL);
      ::waitpid(mChild, nullptr, 0);
    }
    for (int *pipe : {mGo, mReady, mText})
      for (int i = 0; i < 2; ++i)
        if (pipe[i] >= 0)
          ::close(pipe[i]);
  }
  SecondProgram(const SecondProgram &) = delete;
  SecondProgram &operator=(const SecondProgram &) = delete;

  bool Started() const { return mChild > 0; }

  // Lets the child begin its work.
  void Start() {
    const char go = 'g';
    (void)!::write(mGo[1], &go, 1);
  }

  // Waits until the work said it is ready; false when it did not within `limit` (it ended, or
  // it is still at work).
  bool WaitUntilReady(std::chrono::milliseconds limit) {
    pollfd wait{mReady[0], POLLIN, 0};
    char ready = 0;
    return ::poll(&wait, 1, static_cast<int>(limit.count())) == 1 && ::read(mReady[0], &ready, 1) == 1;
  }

  // Waits for the child to end and gives what its work gave; `ended` is false when it did not
  // end within `limit` (it is then killed).
  TimedChildRun Finish(std::chrono::milliseconds limit) {
    TimedChildRun run;
    const bool open = !ReadUntilClosed(mText[0], std::chrono::steady_clock::now() + limit, run.text);
    if (open)
      ::kill(mChild, SIGKILL);
    int status = 0;
    ::waitpid(mChild, &status, 0);
    mEnded = true;
    run.ended = !open && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
  }

private:
  int mGo[2] = {-1, -1};
  int mReady[2] = {-1, -1};
  int mText[2] = {-1, -1};
  pid_t mChild = -1;
  bool mEnded = false;
};

} // namespace kova::test
