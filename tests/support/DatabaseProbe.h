#pragma once
// What the tests of a storing path need to prove it all or nothing: a dump of every table
// of a database, the rows of a query as texts, a scratch project database, and a probe that
// fails each write of a unit of work in turn.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace kova::test {

// Every table of the database: its field names, then its rows as "field=value;" texts in
// sorted order, so two databases compare equal exactly when they hold the same data.
using DatabaseDump = std::map<std::string, std::vector<std::string>>;
DatabaseDump DumpDatabase(dao::Database &db);
// The rows the query gives, each its fields' texts joined by "|" ("<null>" for a Null).
std::vector<std::string> QueryRows(dao::Database &db, const std::string &sql);
// A new empty "project.kvd" in a fresh scratch folder named after the hint.
std::shared_ptr<dao::Database> ScratchProjectDatabase(const std::string &hint);

// Which writes fail: only the n-th, or the n-th and every one after it (both counted and
// refused by the database layer), or every write to SQLite's files from the n-th on that
// needs room, as on a disk that fills up (SQLite then undoes what it had not committed).
enum class FaultMode { OneShot, Persistent, FullDisk };
const char *NameOf(FaultMode mode);

struct FaultProbe {
  FaultMode mode = FaultMode::OneShot;
  long n = 0;
  bool reached = false;
  // Arms the fault where the probed work begins; writes are counted from here.
  void Arm() const;
  // Switches the fault off before the outcome is read, noting whether the n-th write came.
  void Disarm();
  // "one-shot write 12", for the failure messages of a test.
  std::string What() const;
};

// Runs `run` with n = 1, 2, ... until a run no longer reaches its n-th write (the work
// then completed without a failure); `run` arms, works, disarms and checks the outcome.
// Gives the number of runs in which a write failed; more than `limit` is a test failure.
long ProbeEveryWrite(FaultMode mode, long limit, const std::function<void(FaultProbe &)> &run);

// After a piece of work that was refused or done: one more write through `db` is stored in its
// file (read back through a connection of its own), so that a refusal ended with the work it
// was told to and later work is neither refused nor held back. The table it writes is dropped
// again, which leaves the database as it found it.
void ExpectALaterWriteStored(dao::Database &db, const std::string &what);

} // namespace kova::test
