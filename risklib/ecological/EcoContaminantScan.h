#pragma once
// The contaminant scan of the ecological set-up: the project's contaminants, reduced to
// distinct names, are looked up in the combined list of the benchmark tables' contaminants
// (by CAS number and name), each is given a proposed row and a category (2 matched, 1
// partial match, 0 no match), the analyst registers them in the matching window, and the
// registrations become the per-contaminant results of the set-up.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace dao {
class Database;
}

namespace EcoContaminantScan {

// One row of the combined list: its name, CAS number and "TableIndexer".
struct Choice {
  std::string name, casNumber;
  long tableIndexer = 0;
};

struct Proposal {
  long category = 0; // 2 matched, 1 partial match, 0 no match
  long row = -1;     // "TableIndexer" of the proposed row, -1 for none
};

// Finds proposals among the choices in name order. A CAS number that reads as a number is
// looked up as text: the first of its rows whose name equals the contaminant's ignoring
// case is a match, else the last of its rows a partial match, and without such a row
// there is no match (the name is not searched then). Without a CAS number, or with one
// that is no number (written with hyphens), the first row of the name is a partial match.
class ProposalFinder {
public:
  explicit ProposalFinder(const std::vector<Choice> &choicesInNameOrder);
  Proposal Find(const std::string &casNumber, const std::string &name) const;

private:
  struct TextLess {
    bool operator()(const std::string &a, const std::string &b) const;
  };
  const std::vector<Choice> &mChoices;
  // Positions in name order of each CAS number (as text), and the first position of each
  // name under the database's text comparison.
  std::unordered_map<std::string, std::vector<size_t>> mByCas;
  std::map<std::string, size_t, TextLess> mByName;
};

// What the matching window is given: the distinct contaminants (1 .. U) with their
// categories and proposed rows, the choices in name order (positions 1 .. M) and the two
// maps between "TableIndexer" and position. Entry 0 of every list is unused.
struct MatchRequest {
  std::vector<std::string> names{std::string()}, casNumbers{std::string()};
  std::vector<long> categories{0}, recommendations{0};
  std::vector<std::string> choiceNames{std::string()}, choiceCasNumbers{std::string()};
  std::vector<long> positionOfTableIndex{0}, tableIndexAtPosition{0};
};
// What it gives back: whether the analyst completed the matching and, per distinct
// contaminant, whether it was registered and to which "TableIndexer".
struct MatchAnswer {
  bool completed = false;
  std::vector<bool> registered{false};
  std::vector<long> registeredRows{0};
};
using Matcher = std::function<MatchAnswer(const MatchRequest &)>;

// The processing window's label and bar, and its hiding when the scan ends early.
struct Progress {
  std::function<void(const std::string &)> label;
  std::function<void(long minimum, long maximum, long value)> bar;
  std::function<void()> restorePointer;
  std::function<void()> hideWindow;
};

// The results per contaminant (1 .. N) and the distinct names with their registered flags
// (1 .. U). Entry 0 of every list is unused.
struct Results {
  bool riskSetupComplete = false;
  std::vector<bool> officiallyRegistered{false};
  std::vector<std::string> resultantContaminantNames{std::string()}, resultantCasNumbers{std::string()};
  std::vector<long> officialTableIndexes{0};
  std::vector<std::string> distinctNames{std::string()};
  std::vector<bool> distinctRegistered{false};
};

// A percentage of i out of total written with a digit pattern ("###": 0.6 -> "1", 0.4 -> "").
std::string PercentText(long i, long total, const char *pattern);

// Scans `listTable` of the source database for the contaminants (names and CAS numbers
// from index 1) and lets `matcher` register them. Every failure is told to the analyst
// and ends with riskSetupComplete false.
Results ScanEcologicalDatabase(const std::vector<std::string> &names, const std::vector<std::string> &casNumbers,
                               dao::Database &source, const std::string &listTable, const Progress &progress,
                               const Matcher &matcher);

} // namespace EcoContaminantScan
