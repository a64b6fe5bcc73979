/*
 * Matches the project's contaminants to toxicological profiles and carries the analyst's choices
 * back to the project's entries. Entries are first reduced to distinct names, the profiles are
 * read and checked, and an index proposes a profile for each name. The matcher callback then
 * decides, and its answer is spread over all entries that share a name. Lists that go in or out
 * start at index 1, while the vectors of distinct contaminants and of profiles start at 0, hence
 * the shifts by one. The result counts as complete only after the last step.
 */
#include "risklib/humanhealth/HHSetupMatching.h"

#include <unordered_map>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/HHProjectTables.h"

namespace HHSetupMatching {

namespace {

constexpr long kNoCurrentRecord = 3021;

std::string Percent(long i, long total, const char *pattern) {
  // Callers start i at 1 and stop at total, so total is never 0 here.
  return vbrt::Format(static_cast<double>(i) / static_cast<double>(total) * 100.0, pattern);
}

void SayScanFailed(const vbrt::RtError &error) {
  plova::Inform("An error (" + error.Description() +
                ") occurred while accessing the chemical parameter database. This may have resulted from an "
                "incorrect file/path name or there may be an error in the database itself." +
                std::to_string(error.Number()));
}

void SayNoProfiles() {
  plova::Inform("The toxicological database holds no profiles: its table \"" +
                HHProjectTables::kToxicologicalProfiles +
                "\" is empty, so no contaminant can be matched.  Please select a proper KOVA toxicological "
                "parameters file.");
}

// Entry i of a list from index 1, or the empty text.
std::string At(const std::vector<std::string> &list, size_t i) {
  return i < list.size() ? list[i] : std::string();
}

// The request's lists already hold a blank entry 0, so the first push lands at index 1. The
// choices are added in key order, which makes a choice's index its TableIndexer.
MatchRequest BuildRequest(const std::vector<Distinct> &distinct, const std::vector<Profile> &byKey) {
  MatchRequest request;
  for (const Distinct &d : distinct) {
    request.names.push_back(d.name);
    request.casNumbers.push_back(d.casNumber);
    request.kinds.push_back(d.kind);
    request.recommendations.push_back(d.recommendation);
  }
  for (size_t r = 1; r < byKey.size(); ++r) {
    request.choiceNames.push_back(byKey[r].name);
    request.choiceCasNumbers.push_back(byKey[r].casNumber);
  }
  return request;
}

// The profiles by TableIndexer (entry 0 unused).
std::vector<Profile> ByKey(const std::vector<Profile> &profiles) {
  std::vector<Profile> byKey(profiles.size() + 1);
  // Uses the key as an index without a check; ReadProfiles has already made sure that the keys are
  // exactly 1 to the number of profiles.
  for (const Profile &p : profiles)
    byKey[static_cast<size_t>(p.tableIndexer)] = p;
  return byKey;
}

void RecordRegistrations(const std::vector<std::string> &names, std::vector<Distinct> &distinct,
                         const MatchAnswer &answer, const std::vector<Profile> &byKey, Results &results) {
  // Collects all entries of a name, because the answer speaks of distinct contaminants: with
  // Benzene, Toluene, Benzene, the first name leads to entries 1 and 3.
  std::unordered_map<std::string, std::vector<size_t>> entriesOfName;
  for (size_t c = 1; c < names.size(); ++c)
    entriesOfName[names[c]].push_back(c);
  long row = 0;
  for (size_t d = 1; d <= distinct.size(); ++d) {
    Distinct &contaminant = distinct[d - 1];
    // An answer list that is too short counts as not registered, or as row 0, which the range
    // check below rejects for a registered contaminant.
    contaminant.registered = d < answer.registered.size() && answer.registered[d];
    contaminant.chosenRow = contaminant.registered && d < answer.chosenRows.size() ? answer.chosenRows[d] : 0;
    // Unregistered contaminants are added too, so that the position in these lists stays the
    // contaminant's number.
    results.distinctRegistered.push_back(contaminant.registered);
    results.distinctChosenRows.push_back(contaminant.chosenRow);
    if (!contaminant.registered)
      continue;
    if (contaminant.chosenRow < 1 || contaminant.chosenRow >= static_cast<long>(byKey.size()))
      vbrt::Raise(kNoCurrentRecord, "No current record.");
    const Profile &profile = byKey[static_cast<size_t>(contaminant.chosenRow)];
    // Counts registered contaminants only, in the numbering CreateChemicalParameters gives its
    // rows: if the first and third of three are registered, they get rows 1 and 2. Entries left
    // out keep 0.
    ++row;
    for (size_t c : entriesOfName[contaminant.name]) {
      results.officiallyRegistered[c] = true;
      results.resultantContaminantNames[c] = profile.name;
      results.officialTableIndexes[c] = row;
      results.resultantCasNumbers[c] = profile.casNumber;
    }
  }
}

} // namespace

bool ProfileIndex::TextLess::operator()(const std::string &a, const std::string &b) const {
  return dao::CompareText(a, b) < 0;
}

std::vector<Distinct> DistinctContaminants(const std::vector<std::string> &names,
                                           const std::vector<std::string> &casNumbers) {
  std::vector<Distinct> distinct;
  // The comparison is exact, so names differing only in letter case stay separate contaminants,
  // although both may be given the same profile later.
  std::unordered_map<std::string, bool> seen;
  for (size_t i = 1; i < names.size(); ++i)
    if (seen.emplace(names[i], true).second) {
      Distinct d;
      d.name = names[i];
      d.casNumber = At(casNumbers, i);
      d.firstEntry = static_cast<long>(i);
      distinct.push_back(d);
    }
  return distinct;
}

// The maps point into the caller's vector, so it must not be changed or destroyed while the index
// is in use.
ProfileIndex::ProfileIndex(const std::vector<Profile> &profilesInTableOrder) {
  for (size_t p = 0; p < profilesInTableOrder.size(); ++p) {
    const Profile &profile = profilesInTableOrder[p];
    if (profile.hasCas)
      mByCas[profile.casNumber].push_back(&profile);
    // emplace leaves an existing name alone, so the first row in table order wins; the CAS map
    // keeps all rows instead.
    if (profile.hasName)
      mByName.emplace(profile.name, &profile);
  }
}

void ProfileIndex::Match(Distinct &contaminant) const {
  // Set before any search, so that each early return below means no match.
  contaminant.kind = 0;
  contaminant.recommendation = -1;
  const std::string &c = contaminant.casNumber;
  if (!c.empty() && vbrt::IsDecimalNumber(c)) {
    // The rows of that CAS number in table order: the first of the name, else the last.
    const auto rows = mByCas.find(c);
    if (rows == mByCas.end())
      return;
    // If rows 4 and 9 share the CAS number and row 4 has the contaminant's name, the result is
    // kind 2 with 4. If neither has it, the loop runs out and the result is kind 1 with 9.
    for (const Profile *p : rows->second)
      if (p->hasName && dao::TextsEqual(p->name, contaminant.name)) {
        contaminant.kind = 2;
        contaminant.recommendation = p->tableIndexer;
        return;
      }
    contaminant.kind = 1;
    contaminant.recommendation = rows->second.back()->tableIndexer;
    return;
  }
  const auto found = mByName.find(contaminant.name);
  if (found == mByName.end())
    return;
  contaminant.kind = 1;
  contaminant.recommendation = found->second->tableIndexer;
}

std::vector<Profile> ReadProfiles(dao::Database &source) {
  const auto rows = source.OpenRecordset(HHProjectTables::kToxicologicalProfiles, dao::dbOpenTable);
  // The key is found by its field name, but name and CAS number are read by position, as fields 0
  // and 1; the table must keep them there.
  const int key = rows->Fields().IndexOf("TableIndexer");
  if (key < 0 || rows->Fields().Count() < 2)
    vbrt::Raise(3265, "Item not found in this collection.");
  std::vector<Profile> profiles;
  for (; !rows->Eof(); rows->MoveNext()) {
    Profile p;
    const dao::Value id = rows->Fields(key).Value();
    const dao::Value name = rows->Fields(0).Value();
    const dao::Value cas = rows->Fields(1).Value();
    // A Null key becomes 0, which the check after the loop rejects.
    p.tableIndexer = id.IsNull() ? 0 : static_cast<long>(id.AsLong());
    p.hasName = !name.IsNull();
    p.hasCas = !cas.IsNull();
    p.name = name.AsString();
    p.casNumber = cas.AsString();
    profiles.push_back(p);
  }
  rows->Close();
  // The rows are numbered 1 .. R without gaps or repeats; the scan seeks every key.
  std::vector<bool> seen(profiles.size() + 1, false);
  // As many keys as rows, all within 1 to R and none repeated, leave no gap. With three rows, keys
  // 1, 2, 2 fail as a repeat and 1, 2, 4 as out of range.
  for (const Profile &p : profiles) {
    if (p.tableIndexer < 1 || p.tableIndexer > static_cast<long>(profiles.size()) ||
        seen[static_cast<size_t>(p.tableIndexer)])
      vbrt::Raise(kNoCurrentRecord, "No current record.");
    seen[static_cast<size_t>(p.tableIndexer)] = true;
  }
  return profiles;
}

Results MatchContaminantsToDatabase(const std::vector<std::string> &names,
                                    const std::vector<std::string> &casNumbers,
                                    const std::string &toxicologicalPath, const Progress &progress,
                                    const Matcher &matcher) {
  Results results;
  // Without entries the result stays incomplete, and neither the file nor the progress window is
  // touched.
  if (names.size() < 2)
    return results;
  const size_t n = names.size() - 1;
  results.officiallyRegistered.assign(n + 1, false);
  results.resultantContaminantNames.assign(n + 1, std::string());
  results.resultantCasNumbers.assign(n + 1, std::string());
  results.officialTableIndexes.assign(n + 1, 0);
  std::vector<Distinct> distinct = DistinctContaminants(names, casNumbers);
  const long m = static_cast<long>(distinct.size());
  progress.label("Scanning toxicological database 0%");
  try {
    const std::shared_ptr<dao::Database> source =
        dao::DBEngine().Workspaces(0).OpenPrivateCopy(toxicologicalPath);
    const std::vector<Profile> profiles = ReadProfiles(*source);
    const long r = static_cast<long>(profiles.size());
    progress.bar(0, r, 0);
    // The rows have already been read by now; this loop only reports progress.
    for (long k = 1; k <= r; ++k) {
      progress.bar(0, r, k);
      progress.label("Scanning toxicological database " + Percent(k, r, "###") + "%");
    }
    progress.label("Matching contaminants to database 0%");
    progress.bar(0, m, 0);
    const ProfileIndex index(profiles);
    for (long d = 1; d <= m; ++d) {
      index.Match(distinct[static_cast<size_t>(d) - 1]);
      progress.bar(0, m, d);
      progress.label("Matching Contaminants to database " + Percent(d, m, "####") + "%");
    }
    // Stops before the matcher is called, which would otherwise get an empty list of choices.
    if (r == 0) {
      SayNoProfiles();
      return results;
    }
    const std::vector<Profile> byKey = ByKey(profiles);
    MatchAnswer answer;
    // The inner handler gives a matcher error its own message. Errors raised while the answer is
    // recorded go to the outer handler instead.
    try {
      answer = matcher(BuildRequest(distinct, byKey));
    } catch (const vbrt::RtError &error) {
      plova::Inform("An error (" + error.Description() +
                    ") has occurred while matching up contaminant names. Process terminating.");
      return results;
    }
    // The per-entry lists have their full size here but hold only blanks, false and 0.
    if (!answer.completed)
      return results;
    RecordRegistrations(names, distinct, answer, byKey, results);
    results.complete = true;
  } catch (const vbrt::RtError &error) {
    // A bad row in the answer also ends here, and entries recorded before it stay filled in, so
    // callers must look at complete before using the lists.
    SayScanFailed(error);
    results.complete = false;
  }
  return results;
}

} // namespace HHSetupMatching
