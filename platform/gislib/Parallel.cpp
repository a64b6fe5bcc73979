/*
 * Keeps one set of helper threads for the process and runs a task on the calling thread and some
 * of the helpers at once. Tasks share no work list here: a task draws item numbers from a
 * ChunkGate, whose chunks the calling thread opens after asking its interrupt check. The check is
 * held per thread, so helpers never see the caller's and must be handed their items through the
 * gate.
 */
#include "platform/gislib/Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <sched.h>
#include <thread>
#include <vector>

namespace gislib {

namespace {

class ThreadPool {
public:
  explicit ThreadPool(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i)
      threads_.emplace_back([this, i] { Loop(i); });
  }
  ~ThreadPool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto &t : threads_)
      t.join();
  }
  unsigned Helpers() const { return static_cast<unsigned>(threads_.size()); }

  // runMutex_ is held for the whole job, so task_, active_ and pending_ belong to one job at a
  // time. A task must therefore not start another Run, and it must not throw; ParallelFor catches
  // inside its task.
  void Run(unsigned helpers, const std::function<void()> &task) {
    std::lock_guard serial(runMutex_);
    {
      std::lock_guard lock(mutex_);
      task_ = &task;
      active_ = std::min(helpers, Helpers());
      pending_ = active_;
      ++generation_;
    }
    wake_.notify_all();
    task();
    std::unique_lock lock(mutex_);
    // The helpers call through a pointer to the caller's function object, so Run may not return
    // before the last one is done.
    done_.wait(lock, [&] { return pending_ == 0; });
    task_ = nullptr;
  }

private:
  void Loop(unsigned index) {
    unsigned long seen = 0;
    for (;;) {
      const std::function<void()> *task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_)
          return;
        seen = generation_;
        // With 7 helpers and Run(3), indices 0 to 2 work and 3 to 6 only note the generation;
        // pending_ starts at 3 and does not count them.
        if (index >= active_)
          continue;
        task = task_;
      }
      (*task)();
      std::lock_guard lock(mutex_);
      if (--pending_ == 0)
        done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex runMutex_, mutex_;
  std::condition_variable wake_, done_;
  const std::function<void()> *task_ = nullptr;
  unsigned active_ = 0, pending_ = 0;
  unsigned long generation_ = 0;
  bool stop_ = false;
};

// The processors this process may run on (a process started on fewer, as by taskset, uses
// no more threads than it has processors), at most 16.
unsigned HardwareThreads() {
  unsigned count = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
    count = std::min(count == 0 ? 16u : count, static_cast<unsigned>(CPU_COUNT(&allowed)));
  return std::clamp(count, 1u, 16u);
}

ThreadPool &Pool() {
  static ThreadPool pool(HardwareThreads() - 1);
  return pool;
}

} // namespace

namespace {
InterruptCheck &InstalledCheck() {
  thread_local InterruptCheck check;
  return check;
}
} // namespace

ScopedInterruptCheck::ScopedInterruptCheck(InterruptCheck check) : previous_(std::move(InstalledCheck())) {
  InstalledCheck() = std::move(check);
}

ScopedInterruptCheck::~ScopedInterruptCheck() {
  InstalledCheck() = std::move(previous_);
}

const InterruptCheck &CurrentInterruptCheck() {
  return InstalledCheck();
}

unsigned WorkerCount(std::size_t items) {
  return static_cast<unsigned>(std::min<std::size_t>(items, HardwareThreads()));
}

ChunkGate::ChunkGate(std::size_t items, std::size_t perChunk, std::size_t ahead, bool gated)
    : items_(items), perChunk_(std::max<std::size_t>(1, perChunk)), ahead_(ahead), open_(gated ? 0 : items) {}

std::size_t ChunkGate::Take(const InterruptCheck *check, bool &stoppedByCheck) {
  const std::size_t i = next_++;
  if (stopped_)
    return items_;
  if (check) {
    // With 5000 items, chunks of 1000 and 32 ahead, item 0 opens 1000 and item 968 wants 1001,
    // which opens 2000. Once the items run out the rest is opened at once, since no later call
    // would release the waiting threads.
    const std::size_t wanted = i >= items_ ? items_ : std::min(items_, i + 1 + ahead_);
    while (open_ < wanted && !stopped_) {
      if ((*check)()) {
        stoppedByCheck = true;
        Stop();
        return items_;
      }
      {
        // open_ is atomic, yet it changes under the mutex so that a thread between testing it and
        // falling asleep cannot miss the notification.
        std::lock_guard lock(mutex_);
        open_ = std::min(items_, open_ + perChunk_);
      }
      opened_.notify_all();
    }
  }
  if (i >= items_)
    return items_;
  if (i >= open_) {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [&] { return open_ > i || stopped_; });
  }
  return stopped_ ? items_ : i;
}

void ChunkGate::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  opened_.notify_all();
}

void RunOnThreads(unsigned threads, const std::function<void()> &task) {
  if (threads <= 1) {
    task();
    return;
  }
  Pool().Run(threads - 1, task);
}

} // namespace gislib
