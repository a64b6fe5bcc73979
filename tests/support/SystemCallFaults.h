#pragma once
// The file layer's fault injection for the tests of the writers: the work runs in a child
// process that this process traces system call by system call, and one step of it is made
// to fail. `Kill` kills the child before its n-th system call is made (a crash or a kill at
// that step); `DiskFull` makes the n-th system call that changes a file (a write, flush,
// truncation, reservation, creation, rename or close) and every one after it fail with
// ENOSPC, as a disk that has become full does; `OneCallFails` makes the n-th such call alone
// fail with EIO (a write-back the device lost, which a later fsync or close reports) and lets
// every other call run, so that a writer that loses the result of one call is seen to go on.
// The standard streams are left alone.
// A test then sees what the program left behind and, from the child's exit code, what it
// said. A run can also play a file system without user extended attributes (UserAttributes).
// Only on x86-64 Linux; elsewhere Supported() is false.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kova::test {

enum class SystemCallFault { Kill, DiskFull, OneCallFails };

struct FaultedRun {
  // With OneCallFails: the number of the system call made to fail, and whether it went to a
  // descriptor open for writing.
  long failedCall = -1;
  bool failedOnWritable = false;
  bool faulted = false; // the n-th step came and was made to fail
  bool exited = false;  // the child ended by itself (not killed)
  int code = -1;        // its exit code then
  int signal = 0;       // the signal that ended it otherwise
};

inline bool SystemCallFaultsSupported() {
#if defined(__x86_64__) && defined(__linux__)
  return true;
#else
  return false;
#endif
}

#if defined(__x86_64__) && defined(__linux__)
namespace detail {

inline bool ChangesAFile(const __ptrace_syscall_info &call) {
  const auto &a = call.entry.args;
  switch (call.entry.nr) {
  case SYS_write:
  case SYS_pwrite64:
  case SYS_writev:
  case SYS_pwritev:
  case SYS_pwritev2:
    return a[0] > 2; // not the standard streams
  case SYS_close:
    return a[0] > 2;
  case SYS_fsync:
  case SYS_fdatasync:
  case SYS_ftruncate:
  case SYS_fallocate:
  case SYS_sync_file_range:
  case SYS_msync:
  case SYS_rename:
  case SYS_renameat:
  case SYS_renameat2:
  case SYS_creat:
  case SYS_mkdir:
  case SYS_mkdirat:
  case SYS_link:
  case SYS_linkat:
  case SYS_copy_file_range:
  case SYS_sendfile:
    return true;
  case SYS_open:
    return (a[1] & O_CREAT) != 0;
  case SYS_openat:
    return (a[2] & O_CREAT) != 0;
  default:
    return false;
  }
}

// The descriptor a call that changes a file goes through, -1 for a call that names its file.
inline long DescriptorOf(const __ptrace_syscall_info &call) {
  switch (call.entry.nr) {
  case SYS_creat:
  case SYS_open:
  case SYS_openat:
  case SYS_rename:
  case SYS_renameat:
  case SYS_renameat2:
  case SYS_mkdir:
  case SYS_mkdirat:
  case SYS_link:
  case SYS_linkat:
  case SYS_msync:
    return -1;
  case SYS_copy_file_range:
    return static_cast<long>(call.entry.args[2]);
  default:
    return static_cast<long>(call.entry.args[0]);
  }
}

// Whether the child's descriptor is open for writing (its flags in /proc/<child>/fdinfo).
inline bool OpenForWriting(pid_t child, long fd) {
  if (fd < 0)
    return false;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/fdinfo/%ld", static_cast<int>(child), fd);
  std::FILE *info = std::fopen(path, "r");
  if (!info)
    return false;
  char line[128];
  unsigned long flags = 0;
  bool found = false;
  while (!found && std::fgets(line, sizeof line, info))
    found = std::sscanf(line, "flags: %lo", &flags) == 1;
  std::fclose(info);
  return found && (flags & O_ACCMODE) != O_RDONLY;
}

// Makes the system call stopped at its entry not happen, and its result -error.
inline void Refuse(pid_t child, int error) {
  user_regs_struct regs{};
  ::ptrace(PTRACE_GETREGS, child, nullptr, &regs);
  regs.orig_rax = static_cast<unsigned long long>(-1);
  ::ptrace(PTRACE_SETREGS, child, nullptr, &regs);
  int status = 0;
  ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_GETREGS, child, nullptr, &regs);
  regs.rax = static_cast<unsigned long long>(-error);
  ::ptrace(PTRACE_SETREGS, child, nullptr, &regs);
}

} // namespace detail
#endif

// What the tracer does with one system call at its entry: lets it run, kills the child
// before it, refuses it with an error, or lets a write take only its first bytes.
struct SystemCallVerdict {
  bool kill = false;
  int refuse = 0;           // the errno the call fails with, 0 to let it run
  long long shortenTo = -1; // a write's byte count, cut to this many
  // A refusal that only plays the part of the system the work runs on (one that has no user
  // extended attributes), not the fault the run is about.
  bool asTheSystem = false;
};

#if defined(__x86_64__) && defined(__linux__)
using SystemCallDecision = std::function<SystemCallVerdict(pid_t child, const __ptrace_syscall_info &call)>;

namespace detail {

// Lets the write stopped at its entry take only `count` bytes.
inline void Shorten(pid_t child, long long count) {
  user_regs_struct regs{};
  ::ptrace(PTRACE_GETREGS, child, nullptr, &regs);
  regs.rdx = static_cast<unsigned long long>(count);
  ::ptrace(PTRACE_SETREGS, child, nullptr, &regs);
}

} // namespace detail

// Runs `work` (its result is the child's exit code) in a child whose system calls `decide`
// sees at their entry, one by one; `setUp` runs in the child first (a limit to set).
inline FaultedRun TraceSystemCalls(const SystemCallDecision &decide, const std::function<int()> &work,
                                   const std::function<void()> &setUp = nullptr) {
  FaultedRun run;
  const pid_t child = ::fork();
  if (child == 0) {
    // A sequence of its own, so that names the work draws at random (temporary files) are not
    // the ones this process draws next.
    std::srand(static_cast<unsigned>(::getpid()));
    if (setUp)
      setUp();
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int signal = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void *>(static_cast<long>(signal)));
    signal = 0;
    if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status))
      break;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info call{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void *>(sizeof call), &call);
    if (call.op != PTRACE_SYSCALL_INFO_ENTRY)
      continue;
    const SystemCallVerdict verdict = decide(child, call);
    if (verdict.kill) {
      run.faulted = true;
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    if (verdict.refuse != 0) {
      run.faulted = run.faulted || !verdict.asTheSystem;
      detail::Refuse(child, verdict.refuse);
    } else if (verdict.shortenTo >= 0) {
      run.faulted = true;
      detail::Shorten(child, verdict.shortenTo);
    }
  }
  run.exited = WIFEXITED(status);
  run.code = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}
#endif

#if defined(__x86_64__) && defined(__linux__)
// The verdict of a file system without user extended attributes on a call that sets one: it
// fails with ENOTSUP, as such a system says.
inline bool RefusedWithoutUserAttributes(const __ptrace_syscall_info &call, SystemCallVerdict &verdict) {
  const auto nr = call.entry.nr;
  if (nr != SYS_setxattr && nr != SYS_lsetxattr && nr != SYS_fsetxattr)
    return false;
  verdict.refuse = ENOTSUP;
  verdict.asTheSystem = true;
  return true;
}
#endif

// Whether the file system the work writes to keeps user extended attributes (a fault run can
// play one that does not).
enum class UserAttributes { Kept, Refused };

// Runs `work` (its result is the child's exit code) with the n-th step made to fail.
inline FaultedRun RunWithSystemCallFault(SystemCallFault fault, long n, const std::function<int()> &work,
                                         UserAttributes attributes = UserAttributes::Kept) {
#if defined(__x86_64__) && defined(__linux__)
  long seen = 0;
  long failedCall = -1;
  bool failedOnWritable = false;
  FaultedRun run = TraceSystemCalls(
      [&](pid_t child, const __ptrace_syscall_info &call) {
        SystemCallVerdict verdict;
        if (attributes == UserAttributes::Refused && RefusedWithoutUserAttributes(call, verdict))
          return verdict;
        if (fault == SystemCallFault::Kill) {
          verdict.kill = ++seen == n;
        } else if (detail::ChangesAFile(call) &&
                   (fault == SystemCallFault::OneCallFails ? ++seen == n : ++seen >= n)) {
          if (fault == SystemCallFault::OneCallFails) {
            failedCall = static_cast<long>(call.entry.nr);
            failedOnWritable = detail::OpenForWriting(child, detail::DescriptorOf(call));
          }
          verdict.refuse = fault == SystemCallFault::OneCallFails ? EIO : ENOSPC;
        }
        return verdict;
      },
      work);
  run.failedCall = failedCall;
  run.failedOnWritable = failedOnWritable;
  return run;
#else
  (void)fault;
  (void)n;
  (void)work;
  (void)attributes;
  return {};
#endif
}

// Runs the work with n = 1, 2, ... until its n-th step no longer comes (the work then ran to
// its end untouched), calling `check` after each run; gives the number of faulted runs, or
// stops after `limit` of them.
inline long ForEverySystemCallFault(SystemCallFault fault, long limit, const std::function<void()> &prepare,
                                    const std::function<int()> &work,
                                    const std::function<void(long n, const FaultedRun &)> &check,
                                    UserAttributes attributes = UserAttributes::Kept) {
  long n = 1;
  for (; n <= limit; ++n) {
    prepare();
    const FaultedRun run = RunWithSystemCallFault(fault, n, work, attributes);
    check(n, run);
    if (!run.faulted)
      break;
  }
  return n - 1;
}

} // namespace kova::test
