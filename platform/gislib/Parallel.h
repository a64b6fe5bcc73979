#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>

// Runs the rows of one estimation call on several threads. The threads are started
// once and kept for the life of the process (a run makes hundreds of calls). Each thread
// keeps its own working state; every item writes only its own results, so the output
// does not depend on how the items were shared out.
namespace gislib {

// Runs `task` on `threads` threads at once (the caller is one of them) and waits for all.
// Calls from several threads at a time are served one after the other.
void RunOnThreads(unsigned threads, const std::function<void()> &task);

// Threads worth using for `items` items.
unsigned WorkerCount(std::size_t items);

// A question the estimation functions ask on the thread that called them, before their
// first block and then at least once every kBlocksPerInterruptCheck blocks: true stops the
// call, which then writes no output. The caller installs it for its own calls (a progress
// window with Cancel); other threads' calls do not see it.
using InterruptCheck = std::function<bool()>;
inline constexpr std::size_t kBlocksPerInterruptCheck = 1000;

class ScopedInterruptCheck {
public:
  explicit ScopedInterruptCheck(InterruptCheck check);
  ~ScopedInterruptCheck();
  ScopedInterruptCheck(const ScopedInterruptCheck &) = delete;
  ScopedInterruptCheck &operator=(const ScopedInterruptCheck &) = delete;

private:
  InterruptCheck previous_;
};

// The check installed on this thread; empty when none.
const InterruptCheck &CurrentInterruptCheck();

// Thrown by ParallelFor when the check asked to stop.
class Interrupted : public std::runtime_error {
public:
  Interrupted() : std::runtime_error("stopped by the caller") {}
};

// Runs fn(state, i) for items begin..end-1 on the threads.
template <class State, class Fn> void RunItems(std::size_t begin, std::size_t end, Fn &fn) {
  std::atomic<std::size_t> next{begin};
  std::exception_ptr failure;
  std::mutex failureMutex;
  RunOnThreads(WorkerCount(end - begin), [&] {
    try {
      State state{};
      for (std::size_t i = next++; i < end; i = next++)
        fn(state, i);
    } catch (...) {
      std::lock_guard lock(failureMutex);
      if (!failure)
        failure = std::current_exception();
      next = end;
    }
  });
  if (failure)
    std::rethrow_exception(failure);
}

// Runs fn(state, i) for items 0..items-1 on the threads. With an interrupt check
// installed, the items go in chunks of at most kBlocksPerInterruptCheck blocks (each item
// counting `blocksPerItem`, at least one item per chunk) and the calling thread asks the
// check before each chunk; Interrupted is thrown when it says stop.
template <class State, class Fn> void ParallelFor(std::size_t items, Fn fn, std::size_t blocksPerItem = 1) {
  const InterruptCheck &check = CurrentInterruptCheck();
  if (!check) {
    RunItems<State>(0, items, fn);
    return;
  }
  const std::size_t perChunk = std::max<std::size_t>(1, kBlocksPerInterruptCheck / std::max<std::size_t>(1, blocksPerItem));
  for (std::size_t begin = 0; begin < items; begin += perChunk) {
    if (check())
      throw Interrupted();
    RunItems<State>(begin, std::min(items, begin + perChunk), fn);
  }
}

} // namespace gislib
