#pragma once
// Another program that works on an SQLite file with the SQLite library alone and dies in the
// middle of it (a crash, a kill): a child process runs `setup`, then `sql`, and ends without
// closing anything, so that what SQLite keeps beside the file stays as it was.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kova::test {

inline void AnotherProgramDiesAfter(const std::string &path, const std::string &setup,
                                    const std::string &sql) {
  const pid_t child = ::fork();
  if (child == 0) {
    sqlite3 *db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

} // namespace kova::test
