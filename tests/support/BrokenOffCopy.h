#pragma once
// A replacement of a file with other hard links broken off while its new content was copied
// into the file, as a kill leaves it: the replacement writer runs in a child that is killed
// before its `write`-th write into the file (1: the file is then cut to nothing). The file is
// left cut and its complete new content waits beside it.
#include "tests/support/ReplaceWithContent.h"
#include "tests/support/SystemCallFaults.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace kova::test {

// Whether the child's descriptor `fd` is open on the file `path`.
inline bool DescriptorNames(pid_t child, long fd, const std::string &path) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/%d/fd/%ld", static_cast<int>(child), fd);
  char named[PATH_MAX];
  const ssize_t length = ::readlink(link, named, sizeof named - 1);
  return length > 0 && std::string(named, static_cast<std::size_t>(length)) == path;
}

// False when the kill did not come (the copy ended first, or system calls cannot be traced).
// With UserAttributes::Refused the file system keeps no user extended attributes: nothing
// records what the file held when the copy stopped.
inline bool KillWhileCopiedIn(const std::string &path, const std::string &content, long write = 1,
                              UserAttributes attributes = UserAttributes::Kept) {
#if defined(__x86_64__) && defined(__linux__)
  // The file as the system names its open descriptors.
  const std::string real = std::filesystem::canonical(path).string();
  long writes = 0;
  const FaultedRun run = TraceSystemCalls(
      [&](pid_t child, const __ptrace_syscall_info &call) {
        SystemCallVerdict verdict;
        if (attributes == UserAttributes::Refused && RefusedWithoutUserAttributes(call, verdict))
          return verdict;
        verdict.kill = call.entry.nr == SYS_pwrite64 &&
                       DescriptorNames(child, static_cast<long>(call.entry.args[0]), real) &&
                       ++writes == write;
        return verdict;
      },
      [&] { return ReplaceWithContent(path, content); });
  return run.faulted;
#else
  (void)path;
  (void)content;
  (void)write;
  (void)attributes;
  return false;
#endif
}

} // namespace kova::test
