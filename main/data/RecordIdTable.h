#pragma once
// The keys of each contaminant's records as an import collects them from Original Data,
// and later the keys those records took in Selected Data. The keys lie contaminant after
// contaminant in one array, with the start of each contaminant's run beside it, so the
// table grows with the number of records, whatever the number of contaminants: a file of
// a million rows and thousands of contaminants needs a few megabytes.
#include <cstddef>
#include <vector>

namespace modDatabaseOperations {

class RecordIdTable {
public:
  // One record read from the source: the contaminant it belongs to (from 1) and its key.
  struct Entry {
    long contaminant;
    long key;
  };

  // Lays out the records of contaminants 1..numberOfContaminants, each contaminant's
  // records in the order given. A record of a contaminant outside that range raises
  // run-time error 9.
  void Arrange(long numberOfContaminants, const std::vector<Entry> &records);

  long Contaminants() const { return mStart.empty() ? 0 : static_cast<long>(mStart.size()) - 2; }
  // Number of records of a contaminant; 0 for a number outside the table.
  long Count(long contaminant) const;
  // The key of the rank-th record (from 1) of a contaminant. A place outside the table
  // raises run-time error 9, so that an import stops and says so rather than store a
  // record twice or leave one out.
  long &Key(long contaminant, long rank);
  long Key(long contaminant, long rank) const;

  // The table read as the import routines number it, table[rank][contaminant]; a place
  // that holds no record reads 0.
  class Rank {
  public:
    Rank(const RecordIdTable &table, long rank) : mTable(table), mRank(rank) {}
    long operator[](std::size_t contaminant) const;

  private:
    const RecordIdTable &mTable;
    long mRank;
  };
  Rank operator[](std::size_t rank) const { return Rank(*this, static_cast<long>(rank)); }

private:
  std::size_t Position(long contaminant, long rank) const;

  std::vector<long> mKeys;
  // mStart[j] is where contaminant j's run begins; contaminant j holds
  // mKeys[mStart[j]] up to mKeys[mStart[j + 1]]. Entry 0 is unused.
  std::vector<std::size_t> mStart;
};

} // namespace modDatabaseOperations
