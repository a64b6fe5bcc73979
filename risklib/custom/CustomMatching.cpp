#include "risklib/custom/CustomMatching.h"

#include <QString>

#include <unordered_map>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace CustomMatching {

namespace {

std::string TextOf(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

std::string Folded(const std::string &text) {
  return QString::fromStdString(text).toCaseFolded().toStdString();
}

// The CAS numbers the look-up by CAS number takes: digits only, as a number reads.
bool ReadsAsNumber(const std::string &text) {
  return !text.empty() && vbrt::IsDecimalNumber(text);
}

// The rows of each CAS number and the first row of each folded name, in table order.
struct Lookups {
  std::unordered_map<std::string, std::vector<long>> rowsOfCas;
  std::unordered_map<std::string, long> firstRowOfName;
  explicit Lookups(const Choices &choices) {
    for (size_t r = 0; r < choices.names.size(); ++r) {
      const long row = static_cast<long>(r) + 1;
      rowsOfCas[choices.casNumbers[r]].push_back(row);
      firstRowOfName.emplace(Folded(choices.names[r]), row);
    }
  }
};

void ByCas(const std::string &name, const std::string &cas, const Choices &choices, const Lookups &lookups,
           long &result, long &recommendation) {
  const auto found = lookups.rowsOfCas.find(cas);
  if (found == lookups.rowsOfCas.end())
    return;
  const std::string folded = Folded(name);
  for (long row : found->second) {
    recommendation = row;
    result = kPartialMatch;
    if (Folded(choices.names[static_cast<size_t>(row) - 1]) == folded) {
      result = kMatched;
      return;
    }
  }
}

void ByName(const std::string &name, const Lookups &lookups, long &result, long &recommendation) {
  const auto found = lookups.firstRowOfName.find(Folded(name));
  if (found == lookups.firstRowOfName.end())
    return;
  result = kPartialMatch;
  recommendation = found->second;
}

} // namespace

Choices ReadChoices(dao::Database &db, const std::string &analysisTable, long namesColumn, long casColumn) {
  Choices choices;
  auto records = AnalysisIndexTable::InIndexerOrder(db, analysisTable);
  const int fields = records->Fields().Count();
  if (namesColumn < 0 || namesColumn >= fields || casColumn >= fields)
    vbrt::Raise(3265, "Item not found in this collection.");
  for (; !records->Eof(); records->MoveNext()) {
    choices.names.push_back(TextOf(records->Fields(static_cast<int>(namesColumn)).Value()));
    choices.casNumbers.push_back(casColumn >= 0 ? TextOf(records->Fields(static_cast<int>(casColumn)).Value())
                                                : std::string());
  }
  if (choices.names.empty())
    vbrt::Raise(3021, "The analysis table " + analysisTable + " holds no rows.");
  return choices;
}

Proposal SmartMatch(const AnalysisIndexTable::ProjectContaminants &contaminants, const Choices &choices,
                    bool hasCasColumn) {
  Proposal proposal;
  AnalysisIndexTable::OfferedNames offered = AnalysisIndexTable::DistinctOfferedNames(contaminants);
  proposal.names = std::move(offered.names);
  proposal.casNumbers = std::move(offered.casNumbers);
  const Lookups lookups(choices);
  for (size_t g = 0; g < proposal.names.size(); ++g) {
    long result = kNoMatch, recommendation = -1;
    if (hasCasColumn && ReadsAsNumber(proposal.casNumbers[g]))
      ByCas(proposal.names[g], proposal.casNumbers[g], choices, lookups, result, recommendation);
    else
      ByName(proposal.names[g], lookups, result, recommendation);
    proposal.results.push_back(result);
    proposal.recommendations.push_back(recommendation);
  }
  return proposal;
}

std::vector<AnalysisIndexTable::Assignment>
Assign(const AnalysisIndexTable::ProjectContaminants &contaminants, const Proposal &proposal,
       const Choices &choices, const std::vector<bool> &registered, const std::vector<long> &choiceOfName) {
  std::unordered_map<std::string, long> rowOfName;
  for (size_t g = 0; g < proposal.names.size(); ++g) {
    const long row = g < choiceOfName.size() ? choiceOfName[g] : 0;
    if (g < registered.size() && registered[g] && row >= 1 && row <= static_cast<long>(choices.names.size()))
      rowOfName.emplace(proposal.names[g], row);
  }
  std::vector<AnalysisIndexTable::Assignment> made;
  for (size_t j = 0; j < contaminants.names.size(); ++j) {
    const auto found = rowOfName.find(contaminants.names[j]);
    if (contaminants.IsLeftOut(j) || found == rowOfName.end()) {
      made.push_back({false, contaminants.names[j], contaminants.casNumbers[j], 0});
      continue;
    }
    const auto r = static_cast<size_t>(found->second) - 1;
    made.push_back({true, choices.names[r], choices.casNumbers[r], found->second});
  }
  return made;
}

} // namespace CustomMatching
