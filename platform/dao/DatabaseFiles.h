#pragma once
// An SQLite file that is copied, or replaced, as a plain file must first hold its whole
// content in itself: a transaction broken off by a crash leaves its undo pages in a journal
// beside it ("-journal"), and a file in write-ahead mode keeps committed changes in a log
// beside it ("-wal") until they are written back. Copying the file alone would take half a
// transaction for committed data or drop committed changes without a word.
#include <string>
#include <vector>

namespace dao {

// The files SQLite keeps beside a database while it is changed: "-journal", "-wal", "-shm".
std::vector<std::string> DatabaseSideFiles(const std::string &path);

enum class SettleOutcome {
  Settled,  // the file holds its whole content and nothing is left beside it
  ReadOnly, // SQLite may not write the file (or its folder) to undo or complete the change
  InUse,    // another program holds the file while it changes it
  Failed,   // anything else (a damaged journal or log, an error of the disk)
};

struct SettleResult {
  SettleOutcome outcome = SettleOutcome::Settled;
  std::string detail; // SQLite's own words for a failure
};

// Lets SQLite bring the database file at `path` into one self-contained file: a hot journal
// is rolled back, a write-ahead log is written back into the file and the file returns to
// rollback journalling. A file with nothing beside it and not in write-ahead mode (and any
// file that is no SQLite database) is left untouched and counts as settled.
SettleResult SettleDatabaseFile(const std::string &path);

} // namespace dao
