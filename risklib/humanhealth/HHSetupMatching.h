#pragma once
// The toxicological stage of the human-health risk set-up: the project's entries, reduced
// to distinct contaminants (names compared exactly), are matched against the rows of
// "ToxicologicalProfiles" (by CAS number, else by name), the analyst confirms the matches
// on the matching results page, and each entry learns its registered profile and its row
// of the "Chemical Parameters" the set-up then builds.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace HHSetupMatching {

// A row of the profiles table as the matching sees it; a Null name or CAS number is held
// as absent, which no search value equals.
struct Profile {
  long tableIndexer = 0;
  std::string name, casNumber;
  bool hasName = false, hasCas = false;
};

struct Distinct {
  std::string name, casNumber;
  long firstEntry = 0;
  long kind = 0;            // 2 matched, 1 partial match, 0 no match
  long recommendation = -1; // TableIndexer of the proposed profile
  bool registered = false;
  long chosenRow = 0; // TableIndexer of the registered profile
};

// The distinct contaminants of the entries (lists from index 1) in first-occurrence order,
// each with the CAS number of its first entry.
std::vector<Distinct> DistinctContaminants(const std::vector<std::string> &names,
                                           const std::vector<std::string> &casNumbers);

// The matching rule over the profiles in table order: a numeric CAS number is looked up
// (its first row of the contaminant's name, letter case aside, is a match, else its last
// row a partial match, and no row is no match, whatever the name); an empty or non-numeric
// CAS number looks up the name (a partial match at best).
class ProfileIndex {
public:
  explicit ProfileIndex(const std::vector<Profile> &profilesInTableOrder);
  void Match(Distinct &contaminant) const;

private:
  struct TextLess {
    bool operator()(const std::string &a, const std::string &b) const;
  };
  // The rows of each CAS number in table order and the first row of each name, both under
  // the database's text comparison; the profiles must outlive the index.
  std::map<std::string, std::vector<const Profile *>, TextLess> mByCas;
  std::map<std::string, const Profile *, TextLess> mByName;
};

// What the matching results page is given (lists from index 1; a choice's index is its
// TableIndexer) and what it gives back.
struct MatchRequest {
  std::vector<std::string> names{std::string()}, casNumbers{std::string()};
  std::vector<long> kinds{0}, recommendations{0};
  std::vector<std::string> choiceNames{std::string()}, choiceCasNumbers{std::string()};
};
struct MatchAnswer {
  bool completed = false;
  std::vector<bool> registered{false};
  std::vector<long> chosenRows{0};
};
using Matcher = std::function<MatchAnswer(const MatchRequest &)>;

struct Progress {
  std::function<void(const std::string &)> label;
  std::function<void(long minimum, long maximum, long value)> bar;
};

// Per entry (1 .. N): registered, the profile's name and CAS number and the row of
// "Chemical Parameters"; per distinct contaminant its registration for the table build.
struct Results {
  bool complete = false;
  std::vector<bool> officiallyRegistered{false};
  std::vector<std::string> resultantContaminantNames{std::string()}, resultantCasNumbers{std::string()};
  std::vector<long> officialTableIndexes{0};
  std::vector<bool> distinctRegistered{false};
  std::vector<long> distinctChosenRows{0};
};

// Runs the stage on the profiles file (read through its private copy). A file or table that
// cannot be read tells the analyst why; a table without profiles says so before the page;
// either, or the analyst leaving the page, ends with complete false.
Results MatchContaminantsToDatabase(const std::vector<std::string> &names,
                                    const std::vector<std::string> &casNumbers,
                                    const std::string &toxicologicalPath, const Progress &progress,
                                    const Matcher &matcher);

// The rows of "ToxicologicalProfiles" in table order, checked to be keyed 1 .. R.
std::vector<Profile> ReadProfiles(dao::Database &source);

} // namespace HHSetupMatching
