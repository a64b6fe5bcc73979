#pragma once
// Small helpers the sample-data routines share: progress captions, table replacement,
// the TableIndexer key of the project's tables and reading numbers that must be there.
#include "platform/dao/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kova {
class Feedback;
}
namespace dao {
class Database;
class TableDef;
} // namespace dao

namespace modDatabaseOperations {

// Starts a step measured in percent: the bar empty out of 100 and the caption at 0%.
void StartPercentStep(kova::Feedback &feedback, const std::string &caption);
// Tells how far a step measured in percent has come: the bar and "<caption> <percent>%".
void ShowPercent(kova::Feedback &feedback, const std::string &caption, double percent);
void DropTableIfExists(dao::Database &db, const std::string &name);
// Appends the Long key field TableIndexer (auto-increment when asked) and its primary,
// unique index "TableIndexer".
void AppendTableIndexer(dao::TableDef &def, bool autoIncrement);
// The number a field holds; Null raises "Invalid use of Null" (94).
double NumberOf(const dao::Value &value);
// Raises unless a field of the sample of Selected Data whose TableIndexer is `key` holds a
// finite number: Null raises "Invalid use of Null" (94), anything else "Type mismatch" (13),
// each naming the sample, the field and what it holds, so that a damaged project says where.
// Gives NumberOf(value) when the check has found it on the way, nothing otherwise.
std::optional<double> CheckSampleNumber(const dao::Value &value, const dao::Value &key,
                                        const std::string &field);

// Contaminant numbers by name and medium text, both compared exactly; the first number
// added for a pair is the one found.
class ContaminantLookup {
public:
  void Add(std::string_view name, std::string_view medium, long number) {
    mNumbers.try_emplace(Key(name, medium), number);
  }
  // 0 when the pair is unknown.
  long Find(std::string_view name, std::string_view medium) const {
    auto it = mNumbers.find(Key(name, medium));
    return it == mNumbers.end() ? 0 : it->second;
  }

private:
  // The length prefix keeps ("a,b", "c") and ("a", "b,c") apart. The key is built in
  // one buffer that is kept, since a scan looks up every row.
  const std::string &Key(std::string_view name, std::string_view medium) const {
    mKey = std::to_string(name.size());
    mKey += ':';
    mKey += name;
    mKey += medium;
    return mKey;
  }
  std::unordered_map<std::string, long> mNumbers;
  mutable std::string mKey;
};

// Distinct texts numbered in the order they first come, so that a pass over many rows
// holds each repeated text (a contaminant name, a medium) once.
class TextPool {
public:
  int Intern(std::string_view text) {
    auto it = mIds.find(text);
    if (it != mIds.end())
      return it->second;
    const int id = static_cast<int>(mTexts.size());
    mTexts.emplace_back(text);
    mIds.emplace(mTexts.back(), id);
    return id;
  }
  const std::string &Text(int id) const { return mTexts[static_cast<std::size_t>(id)]; }

private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::vector<std::string> mTexts;
  std::unordered_map<std::string, int, Hash, std::equal_to<>> mIds;
};

} // namespace modDatabaseOperations
