/*
 * Turns the project's contaminant list into registrations against the combined benchmark list.
 * ScanEcologicalDatabase drives the run: the names are reduced to distinct ones, the list is read
 * and sorted, ProposalFinder proposes a row for each name, BuildRequest packs everything for the
 * matcher, and RecordRegistrations spreads the answer back over the contaminants. The lists
 * exchanged with callers and the matcher count from 1, while the local vectors of distinct names,
 * proposals and choices count from 0, hence the shifts by one between them. A database error
 * anywhere in the run leads to one message and an incomplete result.
 */
#include "risklib/ecological/EcoContaminantScan.h"

#include <algorithm>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ecological/EcologicalTables.h"

namespace EcoContaminantScan {

namespace {

constexpr long kSubscriptOutOfRange = 9;

struct Distinct {
  std::string name, casNumber;
};

// The names in list order, each once (exact comparison; the first occurrence keeps its
// CAS number).
std::vector<Distinct> DistinctNames(const std::vector<std::string> &names,
                                    const std::vector<std::string> &casNumbers) {
  std::vector<Distinct> distinct;
  std::unordered_map<std::string, bool> seen;
  // Entry 0 is skipped as unused. A CAS list shorter than the names leaves the CAS number empty,
  // so the name alone is looked up later. "Zinc", "zinc", "Zinc" gives two entries, because letter
  // case counts here.
  for (size_t i = 1; i < names.size(); ++i)
    if (seen.emplace(names[i], true).second)
      distinct.push_back({names[i], i < casNumbers.size() ? casNumbers[i] : std::string()});
  return distinct;
}

std::string TextOf(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

// The rows of the combined list in name order (rows of one name in "TableIndexer" order).
std::vector<Choice> ReadChoices(dao::Database &source, const std::string &listTable) {
  plova::CheckNames(source, listTable, {ecotables::kCasField, ecotables::kNameField, "TableIndexer"});
  const auto rows = source.OpenRecordset("SELECT " + plova::Bracketed(ecotables::kNameField) + ", " +
                                         plova::Bracketed(ecotables::kCasField) + ", [TableIndexer] FROM " +
                                         plova::Bracketed(listTable));
  std::vector<Choice> choices;
  for (; !rows->Eof(); rows->MoveNext())
    choices.push_back({TextOf(rows->Fields(0).Value()), TextOf(rows->Fields(1).Value()),
                       static_cast<long>(rows->Fields(2).Value().AsLong())});
  // Sorted here rather than in the SQL so that the order comes from the same text comparison
  // ProposalFinder uses. Rows (Zinc, 7), (Arsenic, 9), (Zinc, 3) become Arsenic 9, Zinc 3, Zinc 7.
  std::stable_sort(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) {
    const int order = dao::CompareText(a.name, b.name);
    return order != 0 ? order < 0 : a.tableIndexer < b.tableIndexer;
  });
  // An empty list counts as a failure: the error reaches the outer handler of
  // ScanEcologicalDatabase and the matcher is not called.
  if (choices.empty())
    throw vbrt::RtError(kSubscriptOutOfRange, "Subscript out of range");
  return choices;
}

void SayScanFailed(const vbrt::RtError &error) {
  plova::Inform("An error (" + error.Description() +
                ") occurred while accessing the chemical parameter database. This may have resulted from an "
                "incorrect file/path name or there may be an error in the database itself." +
                std::to_string(error.Number()));
}

// Lets restorePointer and hideWindow be left unset. The label and bar callbacks are called
// directly, so those two must be set.
void Call(const std::function<void()> &f) {
  if (f)
    f();
}

} // namespace

bool ProposalFinder::TextLess::operator()(const std::string &a, const std::string &b) const {
  return dao::CompareText(a, b) < 0;
}

// Keeps a reference to the caller's vector, and both maps hold positions in it, so the vector must
// outlive the finder and stay unchanged.
ProposalFinder::ProposalFinder(const std::vector<Choice> &choicesInNameOrder) : mChoices(choicesInNameOrder) {
  for (size_t p = 0; p < mChoices.size(); ++p) {
    // Positions are added in rising order, so back() is the last row in name order. For names,
    // emplace ignores later duplicates and the first position stays.
    mByCas[mChoices[p].casNumber].push_back(p);
    mByName.emplace(mChoices[p].name, p);
  }
}

Proposal ProposalFinder::Find(const std::string &casNumber, const std::string &name) const {
  if (casNumber.empty() || !vbrt::IsDecimalNumber(casNumber)) {
    const auto found = mByName.find(name);
    if (found == mByName.end())
      return {};
    // A hit by name alone stays a partial match even when the names are identical, since no CAS
    // number confirmed it.
    return {1, mChoices[found->second].tableIndexer};
  }
  const auto rows = mByCas.find(casNumber);
  if (rows == mByCas.end())
    return {};
  // Say one CAS number has the rows "Zinc" and "Zinc dust", in that order. The contaminant "zinc"
  // gets category 2 with the first row; "Zinc oxide" equals neither and gets category 1 with the
  // row of "Zinc dust".
  for (size_t p : rows->second)
    if (dao::TextsEqual(mChoices[p].name, name))
      return {2, mChoices[p].tableIndexer};
  return {1, mChoices[rows->second.back()].tableIndexer};
}

std::string PercentText(long i, long total, const char *pattern) {
  // Converted to double before dividing, as integer division would give 0 until the last step: 1
  // of 3 gives 33.3 and "33" with "###". The total must not be 0.
  return vbrt::Format(static_cast<double>(i) / static_cast<double>(total) * 100.0, pattern);
}

namespace {

MatchRequest BuildRequest(const std::vector<Distinct> &distinct, const std::vector<Proposal> &proposals,
                          const std::vector<Choice> &choices) {
  // The lists start with their unused entry 0, so each push_back puts element i at i + 1. There
  // must be a proposal for each distinct name.
  MatchRequest request;
  for (size_t i = 0; i < distinct.size(); ++i) {
    request.names.push_back(distinct[i].name);
    request.casNumbers.push_back(distinct[i].casNumber);
    request.categories.push_back(proposals[i].category);
    request.recommendations.push_back(proposals[i].row);
  }
  long highest = 0;
  for (const Choice &c : choices)
    highest = std::max(highest, c.tableIndexer);
  // Sized by the highest "TableIndexer", with 0 meaning no choice has that number. Choices
  // numbered 4 and 2, in that order, give {0, 0, 2, 0, 1} here and {0, 4, 2} in
  // tableIndexAtPosition.
  request.positionOfTableIndex.assign(static_cast<size_t>(std::max(highest, 0L)) + 1, 0);
  for (size_t p = 0; p < choices.size(); ++p) {
    request.choiceNames.push_back(choices[p].name);
    request.choiceCasNumbers.push_back(choices[p].casNumber);
    request.tableIndexAtPosition.push_back(choices[p].tableIndexer);
    if (choices[p].tableIndexer >= 1)
      request.positionOfTableIndex[static_cast<size_t>(choices[p].tableIndexer)] = static_cast<long>(p) + 1;
  }
  return request;
}

// Fills the per-contaminant results from the analyst's registrations.
void RecordRegistrations(const std::vector<std::string> &names, const std::vector<Distinct> &distinct,
                         const MatchAnswer &answer, dao::Database &source, const std::string &listTable,
                         Results &results) {
  const auto rows = source.OpenRecordset("SELECT " + plova::Bracketed(ecotables::kNameField) + ", " +
                                         plova::Bracketed(ecotables::kCasField) + ", [TableIndexer] FROM " +
                                         plova::Bracketed(listTable) + " ORDER BY [TableIndexer]");
  // Keeps the raw values, not text, so that a Null name can still be told from an empty one below.
  std::unordered_map<long, std::pair<dao::Value, dao::Value>> byIndex;
  for (; !rows->Eof(); rows->MoveNext())
    byIndex.emplace(static_cast<long>(rows->Fields(2).Value().AsLong()),
                    std::make_pair(rows->Fields(0).Value(), rows->Fields(1).Value()));
  // Uses the same exact comparison as DistinctNames, so registering one distinct name reaches
  // every contaminant that was folded into it.
  std::unordered_map<std::string, std::vector<size_t>> contaminantsOfName;
  for (size_t j = 1; j < names.size(); ++j)
    contaminantsOfName[names[j]].push_back(j);
  std::fill(results.officiallyRegistered.begin(), results.officiallyRegistered.end(), false);
  // Running number of the registered names, stored in officialTableIndexes in place of the
  // "TableIndexer". If the first and third distinct names are registered, their contaminants get 1
  // and 2.
  long k = 0;
  for (size_t i = 1; i <= distinct.size(); ++i) {
    if (i >= answer.registered.size() || !answer.registered[i])
      continue;
    ++k;
    // A missing row number becomes 0, which raises the error below unless the list has a row
    // numbered 0.
    const long row = i < answer.registeredRows.size() ? answer.registeredRows[i] : 0;
    const auto found = byIndex.find(row);
    if (found == byIndex.end())
      throw vbrt::RtError(3021, "No current record.");
    if (found->second.first.IsNull())
      throw vbrt::RtError(94, "Invalid use of Null");
    for (size_t j : contaminantsOfName[distinct[i - 1].name]) {
      results.officiallyRegistered[j] = true;
      results.resultantContaminantNames[j] = found->second.first.AsString();
      results.officialTableIndexes[j] = k;
      results.resultantCasNumbers[j] = TextOf(found->second.second);
    }
  }
}

} // namespace

Results ScanEcologicalDatabase(const std::vector<std::string> &names,
                               const std::vector<std::string> &casNumbers, dao::Database &source,
                               const std::string &listTable, const Progress &progress,
                               const Matcher &matcher) {
  Results results;
  if (names.size() < 2) {
    plova::Inform("Subscript out of range");
    return results;
  }
  const size_t n = names.size() - 1;
  // Sized before anything can fail, so the later early returns also hand back lists with an entry
  // for each contaminant.
  results.officiallyRegistered.assign(n + 1, false);
  results.resultantContaminantNames.assign(n + 1, std::string());
  results.resultantCasNumbers.assign(n + 1, std::string());
  results.officialTableIndexes.assign(n + 1, 0);
  const std::vector<Distinct> distinct = DistinctNames(names, casNumbers);
  for (const Distinct &d : distinct)
    results.distinctNames.push_back(d.name);
  results.distinctRegistered.assign(distinct.size() + 1, false);
  std::vector<Proposal> proposals(distinct.size());
  progress.label("Scanning toxicological database 0%");
  MatchAnswer answer;
  try {
    const std::vector<Choice> choices = ReadChoices(source, listTable);
    const long m = static_cast<long>(choices.size());
    progress.bar(0, m, 0);
    // The rows are already in memory; this loop only moves the bar and the label.
    for (long i = 1; i <= m; ++i) {
      progress.bar(0, m, i);
      progress.label("Scanning toxicological database " + PercentText(i, m, "###") + "%");
    }
    const long u = static_cast<long>(distinct.size());
    progress.label("Matching contaminants to database 0%");
    progress.bar(0, u, 0);
    const ProposalFinder finder(choices);
    for (long i = 1; i <= u; ++i) {
      const Distinct &d = distinct[static_cast<size_t>(i) - 1];
      proposals[static_cast<size_t>(i) - 1] = finder.Find(d.casNumber, d.name);
      progress.bar(0, u, i);
      progress.label("Matching Contaminants to database " + PercentText(i, u, "####") + "%");
    }
    Call(progress.restorePointer);
    // Handled apart from the outer catch so that a failure in matching is not reported as a
    // database error. It becomes an uncompleted answer and leaves by the same path as a matching
    // the analyst did not complete.
    try {
      answer = matcher(BuildRequest(distinct, proposals, choices));
    } catch (const vbrt::RtError &error) {
      plova::Inform("An error (" + error.Description() +
                    ") has occurred while matching up contaminant names. Process terminating.");
      answer = MatchAnswer{};
    }
    if (!answer.completed) {
      Call(progress.hideWindow);
      return results;
    }
    // Set before the registrations are recorded; the outer handler sets it back to false if
    // recording fails.
    results.riskSetupComplete = true;
    RecordRegistrations(names, distinct, answer, source, listTable, results);
  } catch (const vbrt::RtError &error) {
    Call(progress.restorePointer);
    SayScanFailed(error);
    Call(progress.hideWindow);
    results.riskSetupComplete = false;
    return results;
  }
  // An answer with fewer flags than distinct names leaves the rest unregistered.
  for (size_t i = 1; i <= distinct.size() && i < answer.registered.size(); ++i)
    results.distinctRegistered[i] = answer.registered[i];
  return results;
}

} // namespace EcoContaminantScan
