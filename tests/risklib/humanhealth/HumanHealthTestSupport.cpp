#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

#include <cmath>
#include <sstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "tests/support/TestHome.h"

namespace hhtest {

namespace {

void AddTextField(dao::TableDef &table, const std::string &name) {
  auto field = table.CreateField(name, dao::dbText);
  field->SetAllowZeroLength(true);
  table.Fields().Append(field);
}

void AddPrimaryIndex(dao::TableDef &table) {
  auto index = table.CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  index->SetPrimary(true);
  index->SetUnique(true);
  table.Indexes().Append(index);
}

dao::Value TextOrNull(const std::optional<std::string> &text) {
  return text ? dao::Value(*text) : dao::Value();
}

} // namespace

std::shared_ptr<dao::Database> MakeProjectDatabase(const std::string &hint) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder(hint) + "/project.kvd");
}

void MakeScenarioTable(dao::Database &db, const std::string &name,
                       const std::vector<std::optional<std::string>> &values,
                       const std::vector<long> &missing, const std::vector<std::string> &valueColumns) {
  auto table = db.CreateTableDef(name);
  for (const char *field : {"TableIndexer", "Description", "Unit", "Symbol"})
    AddTextField(*table, field);
  for (const std::string &field : valueColumns)
    AddTextField(*table, field);
  AddPrimaryIndex(*table);
  db.TableDefs().Append(table);
  auto rows = db.OpenRecordset(name);
  for (long n = 1; n <= static_cast<long>(values.size()); ++n) {
    if (std::find(missing.begin(), missing.end(), n) != missing.end())
      continue;
    const std::string number = std::to_string(n);
    rows->AddNew();
    rows->Set("TableIndexer", number);
    rows->Set("Description", "d" + number);
    rows->Set("Unit", "u" + number);
    rows->Set("Symbol", "s" + number);
    for (const std::string &field : valueColumns)
      rows->Set(field, TextOrNull(values[static_cast<size_t>(n - 1)]));
    rows->Update();
  }
}

std::vector<std::optional<std::string>> NumberedValues(long count, double base) {
  std::vector<std::optional<std::string>> values;
  for (long n = 1; n <= count; ++n)
    values.emplace_back(vbrt::GeneralNumber(base + n));
  return values;
}

void MakeChemicalParameters(dao::Database &db, const std::vector<ChemicalRow> &rows) {
  auto table = db.CreateTableDef("Chemical Parameters");
  for (const char *field : {"Names", "CAS", "ANATYPE", "VOL_ORG", "Type"})
    AddTextField(*table, field);
  for (int i = 1; i <= 34; ++i)
    AddTextField(*table, "V" + std::to_string(i));
  auto indexer = table->CreateField("TableIndexer", dao::dbLong);
  table->Fields().Append(indexer);
  AddPrimaryIndex(*table);
  db.TableDefs().Append(table);
  auto records = db.OpenRecordset("Chemical Parameters");
  for (const ChemicalRow &row : rows) {
    records->AddNew();
    records->Set("Names", TextOrNull(row.name));
    records->Set("CAS", TextOrNull(row.cas));
    records->Set("ANATYPE", TextOrNull(row.anatype));
    records->Set("VOL_ORG", TextOrNull(row.volatileOrganic));
    records->Set("Type", TextOrNull(row.type));
    for (size_t i = 0; i < row.values.size(); ++i)
      records->Set("V" + std::to_string(i + 1), TextOrNull(row.values[i]));
    records->Set("TableIndexer", row.tableIndexer);
    records->Update();
  }
}

std::shared_ptr<colHHRiskFunctions> MakePathwayModels() {
  std::shared_ptr<colHHRiskFunctions> models;
  modHHRiskFunctions::CreatePathwayModels(models, modHHRiskFunctions::EngineNames());
  return models;
}

std::shared_ptr<clsHHBeefIngestionRisk> WorkedBeefModel(bool radionuclide) {
  auto beef = std::make_shared<clsHHBeefIngestionRisk>();
  beef->OralSlopeFactor = 0.1;
  beef->BeefIngestionRate = 0.1;
  beef->FractionIngested = 1;
  beef->ExposureFrequency = 350;
  beef->ExposureDuration = 30;
  beef->BodyWeight = 70;
  beef->LifeTime = 70;
  beef->OralReferenceDose = 0.003;
  beef->Radionuclide = radionuclide;
  return beef;
}

std::shared_ptr<clsHHMilkIngestionRisk> WorkedMilkModel(bool radionuclide) {
  auto milk = std::make_shared<clsHHMilkIngestionRisk>();
  milk->OralSlopeFactor = 0.1;
  milk->ExposureFrequency = 350;
  milk->FractionIngested = 1;
  milk->AdultIngestionRate = 0.3;
  milk->ChildIngestionRate = 0.5;
  milk->AdultExposureDuration = 24;
  milk->ChildExposureDuration = 6;
  milk->AdultBodyWeight = 70;
  milk->ChildBodyWeight = 15;
  milk->LifeTime = 70;
  milk->OralReferenceDose = 0.01;
  milk->Radionuclide = radionuclide;
  return milk;
}

::testing::AssertionResult Near12(double actual, double expected) {
  const double tolerance = 1e-12 * std::fabs(expected);
  if (std::fabs(actual - expected) <= tolerance)
    return ::testing::AssertionSuccess();
  std::ostringstream text;
  text.precision(17);
  text << actual << " differs from " << expected << " by more than 1e-12 relative";
  return ::testing::AssertionFailure() << text.str();
}

} // namespace hhtest
