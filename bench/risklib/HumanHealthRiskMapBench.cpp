// A risk map of 10 contaminants over 10^6 blocks through the public human-health risk model,
// as the program's risk maps call it: one call per contaminant with every block's
// concentration, the scenario parameters and the profile read and the pathway's term computed
// once per call. The whole map must take at most 10 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/HumanHealthModelLibrary.h"
#include "tests/support/HumanHealthProjectTables.h"

namespace {

// The choice of one contaminant's map: analyte kind, carcinogenic choice, pathway and the
// components of a total.
struct MapChoice {
  long analyteId, anatype, carcinogenic, pathway;
  std::vector<long> components;
};

// A project file in a scratch folder holding the wizard's scenario tables and 10 profiles:
// arsenic, lead, antimony and cesium-137 under ids 1 to 10.
struct RiskMapProject {
  RiskMapProject() {
    char pattern[] = "/tmp/kova-riskmap-XXXXXX";
    folder = mkdtemp(pattern);
    db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project.kvd");
    std::vector<kova::test::ChemicalRow> rows;
    for (long id = 1; id <= 10; ++id) {
      switch (id % 4) {
      case 1:
        rows.push_back(kova::test::ArsenicRow(id));
        choices.push_back({id, 3, 1, 9, {0, 1, 2, 3}}); // total of ingestion, inhalation, dermal
        break;
      case 2:
        rows.push_back(kova::test::LeadRow(id));
        choices.push_back({id, 3, 1, 1, {0}});
        break;
      case 3:
        rows.push_back(kova::test::AntimonyRow(id));
        choices.push_back({id, 3, 2, 1, {0}});
        break;
      default:
        rows.push_back(kova::test::CesiumRow(id));
        choices.push_back({id, 1, 1, 9, {0, 1, 4}}); // total of ingestion and external
      }
    }
    kova::test::MakeChemicalParameters(*db, rows);
    kova::test::MakeHumanHealthScenarioTables(*db);
    model.SetScenarioDatabase(db.get());
    auto records = db->OpenRecordset("Chemical Parameters");
    model.SetTableOfToxicologicalProfiles(*records);
  }
  ~RiskMapProject() {
    db->Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  std::shared_ptr<dao::Database> db;
  std::vector<MapChoice> choices;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  HumanHealthModelLibrary model;
};

// The blocks' concentrations, 1-based; every 1000th block is missing (-1e20).
std::vector<double> BlockConcentrations(size_t blocks) {
  std::mt19937 generator(5);
  std::lognormal_distribution<double> draw(1, 2);
  std::vector<double> values(blocks + 1, 0.0);
  for (size_t i = 1; i <= blocks; ++i)
    values[i] = i % 1000 == 0 ? -1e20 : draw(generator);
  return values;
}

void BM_RiskMapOfTenContaminants(benchmark::State &state) {
  RiskMapProject project;
  const auto c = BlockConcentrations(static_cast<size_t>(state.range(0)));
  std::vector<double> risks;
  for (auto _ : state) {
    for (const MapChoice &m : project.choices) {
      project.model.ProduceMultipleRiskValuesForOneContaminants(2, 1, m.anatype, m.carcinogenic, 2, m.pathway,
                                                                m.components, m.analyteId, true, c, risks);
      benchmark::DoNotOptimize(risks.data());
      if (risks.size() != c.size() || !(risks[1] > 0)) {
        state.SkipWithError("a contaminant's map has no risks");
        return;
      }
    }
  }
  if (!project.responder.promptTexts().isEmpty())
    state.SkipWithError(
        ("the model asked: " + project.responder.promptTexts().first()).toStdString().c_str());
  state.counters["contaminants"] = static_cast<double>(project.choices.size());
  state.SetItemsProcessed(state.iterations() * state.range(0) * static_cast<long>(project.choices.size()));
}

} // namespace

BENCHMARK(BM_RiskMapOfTenContaminants)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
