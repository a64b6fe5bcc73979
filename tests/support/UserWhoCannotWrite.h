#pragma once
// A user who may read a file and write its folder but not write the file, as an analyst meets
// a settings file another account made. Root ignores file modes, so a run as root takes the
// account "nobody" in a child of its own (the folders on the way to the file made passable
// for it, the file's own folder writable); any other user runs with the file's write
// permissions taken away for the run. The child hands back the text its work gives.
#include "tests/support/ChildWithTimeLimit.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace kova::test {

inline TimedChildRun RunAsAUserWhoCannotWrite(const std::string &file,
                                              const std::function<std::string()> &work) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::absolute(fs::path(file)).parent_path();
  const auto mode = fs::status(file, ec).permissions();
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ec);
  TimedChildRun run;
  if (::geteuid() != 0) {
    run = RunInChildWithTimeLimit(std::chrono::seconds(120), work);
  } else {
    for (fs::path on = folder.parent_path(); on != on.root_path(); on = on.parent_path())
      fs::permissions(on, fs::perms::others_exec, fs::perm_options::add, ec);
    fs::permissions(folder, fs::perms::others_all, fs::perm_options::add, ec);
    run = RunInChildWithTimeLimit(std::chrono::seconds(120), [&]() -> std::string {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return "cannot change the user";
      return work();
    });
  }
  fs::permissions(file, mode, ec);
  return run;
}

} // namespace kova::test
