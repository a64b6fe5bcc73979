#pragma once
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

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

template <class State, class Fn> void ParallelFor(std::size_t items, Fn fn) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  RunOnThreads(WorkerCount(items), [&] {
    try {
      State state{};
      for (std::size_t i = next++; i < items; i = next++)
        fn(state, i);
    } catch (...) {
      std::lock_guard lock(failureMutex);
      if (!failure)
        failure = std::current_exception();
      next = items;
    }
  });
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace gislib
