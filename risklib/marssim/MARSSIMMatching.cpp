#include "risklib/marssim/MARSSIMMatching.h"

#include <QString>

#include <unordered_map>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"

namespace MARSSIMMatching {

namespace {

std::string TextOf(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

std::string Folded(const std::string &name) {
  return QString::fromStdString(name).toCaseFolded().toStdString();
}

} // namespace

MatchChoices ReadMatchChoices(dao::Database &db, const std::string &analysisTable, long namesColumn,
                              long casColumn) {
  MatchChoices choices;
  auto records = AnalysisIndexTable::InIndexerOrder(db, analysisTable);
  const bool withCas = casColumn >= 0 && casColumn < records->Fields().Count();
  for (; !records->Eof(); records->MoveNext()) {
    choices.names.push_back(TextOf(records->Fields(static_cast<int>(namesColumn)).Value()));
    choices.casNumbers.push_back(withCas ? TextOf(records->Fields(static_cast<int>(casColumn)).Value())
                                         : std::string());
  }
  return choices;
}

bool MatchContaminants(const ProjectContaminants &contaminants, const MatchChoices &offered,
                       const MatchWindow &window, std::vector<Assignment> &assignments) {
  const std::vector<std::string> &choices = offered.names;
  const AnalysisIndexTable::OfferedNames distinct = AnalysisIndexTable::DistinctOfferedNames(contaminants);
  // The first row of each name, without regard to letter case.
  std::unordered_map<std::string, long> rowOf;
  for (size_t r = 0; r < choices.size(); ++r)
    rowOf.emplace(Folded(choices[r]), static_cast<long>(r) + 1);
  std::vector<long> results(distinct.names.size(), 0), recommendations(distinct.names.size(), -1);
  for (size_t u = 0; u < distinct.names.size(); ++u)
    if (const auto found = rowOf.find(Folded(distinct.names[u])); found != rowOf.end()) {
      results[u] = 1;
      recommendations[u] = found->second;
    }
  const MARSSIMSetupAnalysis::MatchUp match =
      window(distinct.names, distinct.casNumbers, choices, offered.casNumbers, results, recommendations);
  if (!match.complete)
    return false;
  std::vector<Assignment> made(contaminants.names.size());
  for (size_t t = 0; t < contaminants.names.size(); ++t) {
    made[t] = {false, contaminants.names[t], contaminants.casNumbers[t], 0};
    if (contaminants.IsLeftOut(t))
      continue;
    const size_t u = distinct.positionOf.at(contaminants.names[t]);
    const long k = u < match.officialMatchupResults.size() ? match.officialMatchupResults[u] : 0;
    if (u < match.officiallyMatched.size() && match.officiallyMatched[u] && k >= 1 &&
        k <= static_cast<long>(choices.size()))
      made[t] = {true, choices[static_cast<size_t>(k) - 1], std::string(), k};
  }
  assignments = std::move(made);
  return true;
}

} // namespace MARSSIMMatching
