// Daily doses of a block grid of a million blocks for ten soil analytes and five species,
// all four pathways: one library call per analyte and species, as the dose maps make them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/ecological/EcoRiskLibrary.h"

namespace {

// Creates a scratch project database with benchmark, physical and exposure tables, then times
// daily dose calls that look up its analytes and species. The names inserted here, "Analyte 0" to
// "Analyte 9" and "Species 0" to "Species 4", must match those the timed loop builds. One pass
// makes 5 x 10 = 50 calls over the same concentrations.
std::shared_ptr<dao::Database> Project() {
  const QString path = QDir::temp().filePath("kova-terrestrial-bench.kvd");
  // A file left by an earlier run would already hold these tables, so it is removed before the
  // database is created.
  QFile::remove(path);
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path.toStdString());
  db->Execute(
      "CREATE TABLE [Ecological SO Benchmarks] (Analyte TEXT, [Volatile?] INTEGER, VF REAL, PEF REAL, "
      "Dermal_ABSF REAL, [Log Kow] REAL, Foliage_Model INTEGER, Foliage_BAF REAL, Seed_Model INTEGER, "
      "Earthworm_Model INTEGER, Earthworm_Slope REAL, Earthworm_Intercept REAL, Mammal_Model INTEGER, "
      "Diet_Mamm_Slope REAL, Diet_Mamm_Intercept REAL)");
  // The analytes differ only in name and Log Kow, which rises from 2.0 for the first to 2.0 + 0.3
  // x 9 = 4.7 for the last.
  for (int a = 0; a < 10; ++a)
    db->Execute(
        "INSERT INTO [Ecological SO Benchmarks] VALUES (?, 1, 1e4, 1.36e9, 0.1, ?, 0, 0.4, 1, 2, 0.8, "
        "1.0, 3, 0.5, -0.5)",
        {dao::Value("Analyte " + std::to_string(a)), dao::Value(2.0 + 0.3 * a)});
  db->Execute("CREATE TABLE [Ecological Physical Parameters] (Parameter TEXT, Value TEXT)");
  db->Execute("INSERT INTO [Ecological Physical Parameters] VALUES ('Soil Organic Carbon content', '0.01')");
  db->Execute(
      "CREATE TABLE [Ecological Terrestrial Exposure Parameters SSL] (CommonName TEXT, "
      "[Food Ingestion Rate (kg dw/kg BW day)] TEXT, [Foliage Fraction] TEXT, [Seed Fraction] TEXT, "
      "[Earthworm Fraction] TEXT, [Mammal Fraction] TEXT, [Soil Fraction] TEXT, [Prey Foliage Fraction] "
      "TEXT, [Prey Seed Fraction] TEXT, [Prey Earthworm Fraction] TEXT, [Prey Soil Fraction] TEXT, "
      "[Adherence Factor] TEXT, [Inhalation Rate (m3/d)] TEXT, [Body Weight (kg)] TEXT, "
      "[Surface Area (cm2)] TEXT, [Area Usage Factor] TEXT)");
  // The species differ only in name. The four food fractions add up to 1 (0.1 + 0.1 + 0.6 + 0.2),
  // as do the four prey fractions (0.5 + 0.3 + 0.1 + 0.1).
  for (int s = 0; s < 5; ++s)
    db->Execute(
        "INSERT INTO [Ecological Terrestrial Exposure Parameters SSL] VALUES (?, '0.2', '0.1', '0.1', "
        "'0.6', '0.2', '0.05', '0.5', '0.3', '0.1', '0.1', '1e-6', '0.03', '0.015', '100', '1')",
        {dao::Value("Species " + std::to_string(s))});
  return db;
}

void DailyDosesOfAMillionBlocks(benchmark::State &state) {
  const auto db = Project();
  // Blocks count from 1, so the vector has one extra element and element 0 stays 0.
  std::vector<double> concentrations(1'000'001, 0.0);
  std::mt19937 random(7);
  std::lognormal_distribution<double> spread(2.0, 1.0);
  // Every 97th block gets -1e20 in place of a draw, which makes 10,309 such blocks in the million.
  for (size_t i = 1; i < concentrations.size(); ++i)
    concentrations[i] = i % 97 == 0 ? -1e20 : spread(random);
  EcoRiskLibrary risk;
  for (auto _ : state)
    for (int s = 0; s < 5; ++s)
      for (int a = 0; a < 10; ++a) {
        // These variables are created anew for each call, so nothing one call writes into them
        // reaches the next.
        std::string species = "Species " + std::to_string(s), sexAge = "SSL", names;
        // The flags also count from 1: element 0 stays false and elements 1 to 4 switch on the
        // four pathways.
        std::array<bool, 5> pathways{false, true, true, true, true};
        std::vector<double> doses;
        bool cancelled = false;
        risk.KOVARetrieveDailyDose("Analyte " + std::to_string(a), concentrations, 2, *db, species, sexAge,
                                   names, pathways, doses, cancelled, false);
        benchmark::DoNotOptimize(doses.data());
      }
}
BENCHMARK(DailyDosesOfAMillionBlocks)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
