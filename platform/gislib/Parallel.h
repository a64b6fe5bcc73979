#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Runs the rows of one estimation call on several threads. Each thread keeps its own
// working state; every item writes only its own results, so the output does not depend
// on how the items were shared out.
namespace gislib {

inline unsigned WorkerCount(std::size_t items) {
  unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>({items, hardware, 16}));
}

template <class State, class Fn> void ParallelFor(std::size_t items, Fn fn) {
  const unsigned workers = WorkerCount(items);
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto work = [&] {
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
  };
  if (workers <= 1) {
    work();
  } else {
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (unsigned t = 1; t < workers; ++t)
      threads.emplace_back(work);
    work();
    for (auto &t : threads)
      t.join();
  }
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace gislib
