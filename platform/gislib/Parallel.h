#pragma once
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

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

// Items handed out to the threads of one ParallelFor, in chunks that the calling thread
// opens (asking the interrupt check before each) a few rounds of items ahead of the threads,
// so that every thread takes its next item as soon as it is done with one; a thread that
// reaches an item of a chunk not yet open waits for it.
class ChunkGate {
public:
  ChunkGate(std::size_t items, std::size_t perChunk, std::size_t ahead, bool gated);
  // The next item for a thread, or Items() when there is none (all taken, or stopped). The
  // calling thread passes the check and first opens the chunks up to `ahead` items beyond its
  // own (all of them once every item is taken); a check that says stop stops the gate and
  // sets `stoppedByCheck`. Without a gate (no check installed) every chunk is open.
  std::size_t Take(const InterruptCheck *check, bool &stoppedByCheck);
  // Hands out nothing more; threads waiting for a chunk go on.
  void Stop();
  std::size_t Items() const { return items_; }

private:
  const std::size_t items_, perChunk_, ahead_;
  std::atomic<std::size_t> next_{0}, open_;
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable opened_;
};

// Runs fn(state, i) for items 0..items-1 on the threads, each thread keeping one state for
// the whole call. With an interrupt check installed, the items go in chunks of at most
// kBlocksPerInterruptCheck blocks (each item counting `blocksPerItem`, at least one item per
// chunk) and the calling thread asks the check before each chunk is handed out; Interrupted
// is thrown when it says stop, once the items begun are done.
template <class State, class Fn> void ParallelFor(std::size_t items, Fn fn, std::size_t blocksPerItem = 1) {
  const InterruptCheck &check = CurrentInterruptCheck();
  const std::size_t perChunk =
      std::max<std::size_t>(1, kBlocksPerInterruptCheck / std::max<std::size_t>(1, blocksPerItem));
  const unsigned threads = WorkerCount(items);
  ChunkGate gate(items, perChunk, 4 * std::size_t{threads}, static_cast<bool>(check));
  std::exception_ptr failure;
  std::mutex failureMutex;
  std::atomic<bool> interrupted{false};
  const std::thread::id caller = std::this_thread::get_id();
  RunOnThreads(threads, [&] {
    const InterruptCheck *own = check && std::this_thread::get_id() == caller ? &check : nullptr;
    try {
      State state{};
      bool stopped = false;
      for (std::size_t i = gate.Take(own, stopped); i < items; i = gate.Take(own, stopped))
        fn(state, i);
      if (stopped)
        interrupted = true;
    } catch (...) {
      std::lock_guard lock(failureMutex);
      if (!failure)
        failure = std::current_exception();
      gate.Stop();
    }
  });
  if (failure)
    std::rethrow_exception(failure);
  if (interrupted)
    throw Interrupted();
}

} // namespace gislib
