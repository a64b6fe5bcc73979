#pragma once
// Full disks for the tests of the writers, made with the system-call fault injection
// (SystemCallFaults.h): the files of one folder lie on a disk that has only so many bytes
// free (every write and reservation into them takes from that room; the write that meets the
// end takes what is left, as a disk that fills up does, and the next ones fail with ENOSPC),
// or on a disk that is full already (a temporary folder that has filled up). Which file a
// write goes to is asked of the system (/proc/<child>/fd), so the folder must be given by its
// real path. Besides: a child run under a file-size limit with the signal the limit raises
// left as the child's own start-up set it, and any child run with a time limit, so that a
// writer that hangs (a FIFO opened for writing) fails the test instead of stopping it.
#include "tests/support/SystemCallFaults.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kova::test {

#if defined(__x86_64__) && defined(__linux__)
namespace detail {

// The file an open descriptor of the child names ("" when none can be read).
inline std::string FileOfDescriptor(pid_t child, unsigned long long fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// The bytes of a vector of buffers in the child's memory.
inline long long BytesOfBuffers(pid_t child, unsigned long long address, unsigned long long count) {
  long long bytes = 0;
  for (unsigned long long i = 0; i < count && i < 1024; ++i) {
    iovec entry{};
    iovec local{&entry, sizeof entry};
    iovec remote{reinterpret_cast<void *>(address + i * sizeof entry), sizeof entry};
    if (::process_vm_readv(child, &local, 1, &remote, 1, 0) != static_cast<ssize_t>(sizeof entry))
      return LLONG_MAX;
    bytes += static_cast<long long>(entry.iov_len);
  }
  return bytes;
}

// A call that puts bytes into a file: its descriptor, how many bytes it asks room for, and
// whether it can be cut short (a plain write) or takes all or nothing.
struct FileGrowth {
  unsigned long long fd = 0;
  long long bytes = 0;
  bool cuttable = false;
};

inline bool GrowsAFile(pid_t child, const __ptrace_syscall_info &call, FileGrowth &growth) {
  const auto &a = call.entry.args;
  switch (call.entry.nr) {
  case SYS_write:
  case SYS_pwrite64:
    growth = {a[0], static_cast<long long>(a[2]), true};
    return true;
  case SYS_writev:
  case SYS_pwritev:
  case SYS_pwritev2:
    growth = {a[0], BytesOfBuffers(child, a[1], a[2]), false};
    return true;
  case SYS_fallocate:
    growth = {a[0], static_cast<long long>(a[3]), false};
    return true;
  case SYS_copy_file_range:
    growth = {a[2], static_cast<long long>(a[4]), true};
    return true;
  case SYS_sendfile:
    growth = {a[0], static_cast<long long>(a[3]), true};
    return true;
  default:
    return false;
  }
}

inline bool IsUnder(const std::string &file, const std::string &folder) {
  return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
         file[folder.size()] == '/';
}

} // namespace detail
#endif

// Runs `work` with the files of `folder` on a disk that has `freeBytes` free; gives the run,
// and in `used` the bytes the work asked room for there (with LLONG_MAX free: all it needed).
inline FaultedRun RunWithDiskFillingUp(const std::string &folder, long long freeBytes,
                                       const std::function<int()> &work, long long *used = nullptr) {
#if defined(__x86_64__) && defined(__linux__)
  long long taken = 0;
  const FaultedRun run = TraceSystemCalls(
      [&](pid_t child, const __ptrace_syscall_info &call) {
        SystemCallVerdict verdict;
        detail::FileGrowth growth;
        if (!detail::GrowsAFile(child, call, growth) || growth.bytes <= 0 ||
            !detail::IsUnder(detail::FileOfDescriptor(child, growth.fd), folder))
          return verdict;
        const long long room = freeBytes - taken;
        if (growth.bytes <= room) {
          taken += growth.bytes;
        } else if (growth.cuttable && room > 0) {
          verdict.shortenTo = room;
          taken = freeBytes;
        } else {
          verdict.refuse = ENOSPC;
        }
        return verdict;
      },
      work);
  if (used)
    *used = taken;
  return run;
#else
  (void)folder;
  (void)freeBytes;
  (void)work;
  (void)used;
  return {};
#endif
}

// Runs `work` with the files of `folder` on a disk that is full: every write into them fails.
inline FaultedRun RunWithFullFolder(const std::string &folder, const std::function<int()> &work) {
  return RunWithDiskFillingUp(folder, 0, work);
}

// Runs `work` in a child whose files cannot grow past `limit` bytes. The signal that a write
// past the limit raises is left as the child's start-up set it: a program that does not
// ignore it is killed by it (the run's signal SIGXFSZ).
inline FaultedRun RunUnderFileSizeLimit(unsigned long long limit, const std::function<int()> &work) {
  FaultedRun run;
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit rl{static_cast<rlim_t>(limit), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &rl);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exited = WIFEXITED(status);
  run.code = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

// Runs a deliverable's start in its host (`start`) and then `write` in a child whose files
// cannot grow past `limit`, with SIGXFSZ at its default when the start runs, as in a host
// that does nothing about it; the run's signal is SIGXFSZ when that ended the child.
inline FaultedRun RunStartedUnderFileSizeLimit(unsigned long long limit, const std::function<void()> &start,
                                               const std::function<int()> &write) {
  return RunUnderFileSizeLimit(limit, [&] {
    std::signal(SIGXFSZ, SIG_DFL);
    if (start)
      start();
    return write();
  });
}

// Runs `work` in a child of its own process group, killed with all it started when it has not
// ended within `seconds`; gives its exit code, or -1 when it was killed or did not end.
inline int RunWithTimeLimit(double seconds, const std::function<int()> &work, bool *hung = nullptr) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    ::_exit(work());
  }
  ::setpgid(child, child);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      if (hung)
        *hung = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (hung)
    *hung = false;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace kova::test
