/*
 * Keeps record keys in one flat array with a table of run starts beside it, both built together by
 * Arrange. Lookups turn a contaminant and a rank, each counted from 1, into a place in that array.
 * Count does the range test that the other lookups lean on, so a table not yet arranged answers 0
 * or raises an error.
 */
#include "main/data/RecordIdTable.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <string>

namespace modDatabaseOperations {

namespace {
constexpr long kSubscriptOutOfRange = 9;
}

void RecordIdTable::Arrange(long numberOfContaminants, const std::vector<Entry> &records) {
  const auto n = static_cast<std::size_t>(std::max(0L, numberOfContaminants));
  // A counting sort: each contaminant's count gives where its run starts, then every
  // record goes to the next free place of its run, so the given order is kept.
  std::vector<std::size_t> start(n + 2, 0);
  for (const Entry &record : records) {
    if (record.contaminant < 1 || static_cast<std::size_t>(record.contaminant) > n)
      vbrt::Raise(kSubscriptOutOfRange, "A record belongs to contaminant " +
                                            std::to_string(record.contaminant) + " of " + std::to_string(n));
    ++start[static_cast<std::size_t>(record.contaminant) + 1];
  }
  // With n = 3 and records of contaminants 2, 1, 2 the counts 0 0 1 2 0 become the starts 0 0 1 3
  // 3, so contaminant 3 has an empty run.
  for (std::size_t j = 1; j <= n; ++j)
    start[j + 1] += start[j];
  std::vector<long> keys(records.size());
  std::vector<std::size_t> next(start.begin(), start.end() - 1);
  for (const Entry &record : records)
    keys[next[static_cast<std::size_t>(record.contaminant)]++] = record.key;
  // Stored last, so an error raised above leaves the former table whole.
  mKeys = std::move(keys);
  mStart = std::move(start);
}

long RecordIdTable::Count(long contaminant) const {
  if (contaminant < 1 || contaminant > Contaminants())
    return 0;
  const auto j = static_cast<std::size_t>(contaminant);
  return static_cast<long>(mStart[j + 1] - mStart[j]);
}

std::size_t RecordIdTable::Position(long contaminant, long rank) const {
  if (rank < 1 || rank > Count(contaminant))
    vbrt::Raise(kSubscriptOutOfRange,
                "Contaminant " + std::to_string(contaminant) + " has no record " + std::to_string(rank));
  return mStart[static_cast<std::size_t>(contaminant)] + static_cast<std::size_t>(rank - 1);
}

long &RecordIdTable::Key(long contaminant, long rank) {
  return mKeys[Position(contaminant, rank)];
}

long RecordIdTable::Key(long contaminant, long rank) const {
  return mKeys[Position(contaminant, rank)];
}

long RecordIdTable::Rank::operator[](std::size_t contaminant) const {
  const auto j = static_cast<long>(contaminant);
  // The range is tested first because Key raises an error where this must read 0.
  return mRank >= 1 && mRank <= mTable.Count(j) ? mTable.Key(j, mRank) : 0;
}

} // namespace modDatabaseOperations
