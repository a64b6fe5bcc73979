#pragma once
// The mark of a program that has ended, as a killed program leaves it on its files: the id of
// a process that has been waited for. The leftover tests and the start benchmark leave the
// files of such a program for the start to find.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kova::test {

inline std::string EndedMark() {
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return std::to_string(child);
}

} // namespace kova::test
