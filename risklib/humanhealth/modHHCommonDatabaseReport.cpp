// The documentation of a human-health calculation in the HTML report (equation pictures,
// scenario and toxicological parameter tables) and the risk of one pathway model.
#include <filesystem>
#include <system_error>

#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/humanhealth/HHPathwayModel.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHCommonDatabase {

namespace {

// The pathway whose model combines others. It has no picture or table of its own, so the
// documenting routines return early for it, before PathwayModel would raise.
constexpr long kTotalPathway = 9;

// Gives the model held by the collection itself, not a copy: setting a member such as Radionuclide
// changes it for later users of the collection too, and the reference is good while the collection
// holds the model.
HHPathwayModel &PathwayModel(colHHRiskFunctions &models, long scenarioId, long mediaId, long pathwayId) {
  auto *model =
      dynamic_cast<HHPathwayModel *>(models.Item(PathwayModelKey(mediaId, scenarioId, pathwayId)).get());
  if (!model)
    vbrt::Raise(438); // a combination has no pictures or tables
  return *model;
}

// Copies the picture into the report directory; a failed copy is told with `afterError`
// between the reason and the rest of the copy message, and the work goes on.
void CopyPicture(const std::string &picture, const std::string &reportDirectory, const char *afterError) {
  const std::string name = FileNameFromPath(picture);
  // An earlier copy in the report directory is replaced only by a whole one.
  std::string failure;
  if (!vbrt::ReplaceWithCopy(picture, (std::filesystem::path(reportDirectory) / name).string(), failure))
    plova::Inform("An error (" + failure + afterError +
                  "while copying the source risk model file to your report directory.  The report will "
                  "reference this file but will not be able to display it until the file " +
                  name + " is in the report directory " + reportDirectory + ".");
}

void WritePictureTag(const std::string &picture, const std::string &reportFile) {
  HTMLOutput writer;
  // The tag names the file without its directory, so the picture shows when the report lies in the
  // same directory as the copy made by CopyPicture.
  writer.AddLineOfText(reportFile, "<img src = \"" + FileNameFromPath(picture) + "\"><br>", 0, true, false,
                       false, false);
  writer.Close();
}

// Rows 1 .. U by columns 1 .. 4 of an attribute table, as the report writer takes them.
std::vector<std::vector<std::string>> ReportRows(const HHAttributeTable &table) {
  // The attribute table counts from 1 and these vectors from 0, so table(1, 1) becomes rows[0][0].
  // An upper bound of 0 gives no rows.
  std::vector<std::vector<std::string>> rows;
  for (long i = 1; i <= table.UBound(1); ++i) {
    std::vector<std::string> row;
    for (long j = 1; j <= table.UBound(2); ++j)
      row.push_back(table(i, j));
    rows.push_back(std::move(row));
  }
  return rows;
}

void WriteTable(const std::string &reportFile, const std::string &title,
                const std::vector<std::vector<std::string>> &rows) {
  HTMLOutput writer;
  writer.MakeTableFromArray(reportFile, title, rows);
}

// The parameters of the toxicological tables by name, in the order first met.
struct ParameterColumns {
  // Parallel lists: one index stands for the same parameter in the three of them, so they have to
  // grow together.
  std::vector<std::string> names, units, symbols;
  size_t ColumnOf(const std::string &name, const std::string &unit, const std::string &symbol) {
    // The name alone decides a match. When a later profile brings the same name with another unit
    // or symbol, the ones met first stay in the heading.
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name)
        return i;
    names.push_back(name);
    units.push_back(unit);
    symbols.push_back(symbol);
    return names.size() - 1;
  }
};

} // namespace

void DocumentIntakeEquations(long scenarioId, long mediaId, long pathwayId,
                             const std::vector<long> &profileKeys, colHHToxicologicalProfiles &profiles,
                             colHHRiskFunctions &models, long, long carcinogenicChoice,
                             const std::string &reportDirectory, const std::string &reportFile) {
  if (pathwayId == kTotalPathway || profileKeys.empty())
    return;
  // Cleared first so that profiles outside the key list do not keep a mark from an earlier run.
  // The marks stay set after the return, and DocumentToxicologicalParameters picks its rows by
  // them.
  modHHRiskFunctions::SetAllProfilesIncluded(profiles, false);
  bool anyRadionuclide = false, anyChemical = false;
  for (long key : profileKeys) {
    clsHHToxicologicalProfile &profile = *profiles.Item(std::to_string(key));
    // A profile that is both carcinogenic and noncarcinogenic is taken under either choice. A
    // choice outside the three listed values takes none, and then no picture is written.
    profile.Included = (carcinogenicChoice == kCarcinogenic && profile.Carcinogen()) ||
                       (carcinogenicChoice == kNoncarcinogenic && profile.Noncarcinogen()) ||
                       carcinogenicChoice == kEveryContaminant;
    if (profile.Included)
      (profile.Radionuclide() ? anyRadionuclide : anyChemical) = true;
  }
  // Looked up outside any try block, so a missing model raises to the caller here, while errors
  // inside WriteIntakeEquationImage end in a message.
  HHPathwayModel &model = PathwayModel(models, scenarioId, mediaId, pathwayId);
  if (anyRadionuclide) {
    // The flag has to be set before the call, because the model picks its intake picture by it.
    // With both kinds present two pictures are written, and the model is left with the flag false.
    model.Radionuclide = true;
    WriteIntakeEquationImage(scenarioId, mediaId, pathwayId, models, reportDirectory, reportFile);
  }
  if (anyChemical) {
    model.Radionuclide = false;
    WriteIntakeEquationImage(scenarioId, mediaId, pathwayId, models, reportDirectory, reportFile);
  }
}

void WriteIntakeEquationImage(long scenarioId, long mediaId, long pathwayId, colHHRiskFunctions &models,
                              const std::string &reportDirectory, const std::string &reportFile) {
  try {
    const std::string picture = PathwayModel(models, scenarioId, mediaId, pathwayId).IntakeEquation();
    // CopyPicture comes back even when the copy failed, so the tag is written in either case and
    // the picture appears once the file is put there.
    CopyPicture(picture, reportDirectory, ")  ");
    WritePictureTag(picture, reportFile);
  } catch (const vbrt::RtError &error) {
    plova::Inform("An unexpected error (" + error.Description() +
                  ") has occurred while writing intake equations to your report. Terminating this process.");
  }
}

void DocumentScenarioParameters(long scenarioId, long mediaId, long pathwayId, colHHRiskFunctions &models,
                                const std::string &reportFile) {
  if (pathwayId > 8)
    return;
  const HHPathwayModel &model = PathwayModel(models, scenarioId, mediaId, pathwayId);
  HHAttributeTable table;
  // The model fills the table from the values it holds now, so scenario parameters have to be
  // bound to it before this call.
  model.SetParameterAttributes(table);
  WriteTable(reportFile, model.Title, ReportRows(table));
  HTMLOutput writer;
  writer.AddLineOfText(reportFile, "", 0, false, false, false, false);
  writer.Close();
}

void DocumentToxicologicalParameters(long scenarioId, long mediaId, long pathwayId,
                                     const std::string &reportFile,
                                     const std::shared_ptr<colHHRiskFunctions> &models,
                                     colHHToxicologicalProfiles &profiles) {
  // Gathered before the models are touched: with nothing included the routine returns without
  // binding a profile or writing a table.
  std::vector<std::shared_ptr<clsHHToxicologicalProfile>> included;
  for (const auto &profile : profiles)
    if (profile->Included)
      included.push_back(profile);
  if (pathwayId > 8 || included.empty())
    return;
  // One reference serves the whole loop, because each binding below changes the values inside this
  // same model.
  const HHPathwayModel &model = PathwayModel(*models, scenarioId, mediaId, pathwayId);
  ParameterColumns columns;
  std::vector<std::vector<std::string>> values;
  for (const auto &profile : included) {
    // Has to come before the table is read, otherwise the row would show the values of the profile
    // bound before.
    modHHRiskFunctions::BindToxicologicalProfileToModels(models, *profile);
    HHAttributeTable table;
    model.SetToxicologicalParameterAttributes(table);
    std::vector<std::string> row{profile->Name(), profile->CAS()};
    // Row 1 of the table is left out. Columns 0 and 1 of the output hold name and CAS, hence the 2
    // added below. If the first profile has parameters A and B and the second B and C, A, B and C
    // get columns 2, 3 and 4, and the second row is blank in column 2.
    for (long i = 2; i <= table.UBound(1); ++i) {
      const size_t column = 2 + columns.ColumnOf(table(i, 1), table(i, 2), table(i, 3));
      // Grows the row when needed and never shortens it, since a parameter met earlier can lie to
      // the left of cells already filled.
      row.resize(std::max(row.size(), column + 1));
      row[column] = table(i, 4);
    }
    values.push_back(std::move(row));
  }
  const size_t width = columns.names.size() + 2;
  // Three heading rows, each starting with two cells for the name and CAS columns so that the
  // parameter names, units and symbols stand above their values.
  std::vector<std::vector<std::string>> rows{{"", "Parameter"}, {"", "Units"}, {"Name", "Symbol"}};
  rows[0].insert(rows[0].end(), columns.names.begin(), columns.names.end());
  rows[1].insert(rows[1].end(), columns.units.begin(), columns.units.end());
  rows[2].insert(rows[2].end(), columns.symbols.begin(), columns.symbols.end());
  for (auto &row : values) {
    // Rows built before a later profile added parameters are shorter; filling them up with blanks
    // makes the table rectangular. In the example above the first row grows from 4 cells to 5.
    row.resize(width);
    rows.push_back(std::move(row));
  }
  WriteTable(reportFile, model.Title, rows);
}

void WriteRiskEquations(bool riskDisplay, long scenarioId, long mediaId, long pathwayId,
                        colHHRiskFunctions &models, const std::string &riskSupportFolder,
                        const std::string &reportDirectory, const std::string &reportFile) {
  if (pathwayId == kTotalPathway)
    return;
  try {
    const HHPathwayModel &model = PathwayModel(models, scenarioId, mediaId, pathwayId);
    // RiskEquation is used as a path as it stands, while PRGEquation is joined to the risk support
    // folder.
    const std::string picture =
        riskDisplay ? model.RiskEquation()
                    : (std::filesystem::path(riskSupportFolder) / model.PRGEquation()).string();
    CopyPicture(picture, reportDirectory, riskDisplay ? ")  " : ") ");
    WritePictureTag(picture, reportFile);
  } catch (const vbrt::RtError &error) {
    plova::Inform("An unexpected error (" + error.Description() +
                  ") has occued while writing risk equations to your report. Terminating this process.");
  }
}

double CalculateRiskForOneModel(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice,
                                long age, const HHScenarioParameterSets &sets,
                                const clsHHToxicologicalProfile &profile,
                                const std::shared_ptr<colHHRiskFunctions> &models, bool correctedRisk,
                                const std::vector<long> &componentPathways, double concentration) {
  // Binding comes first, because the risk and hazard functions called below work from the values
  // the models hold.
  modHHRiskFunctions::BindScenarioParametersToModels(models, sets, profile);
  const std::string key = PathwayModelKey(mediaId, scenarioId, pathwayId);
  // The combination needs its component pathways marked, while a single pathway needs just its own
  // model marked.
  if (pathwayId == kTotalPathway)
    modHHRiskFunctions::MarkIncludedPathways(*models, componentPathways, scenarioId, mediaId, 0);
  else
    models->Item(key)->Included = true;
  // Taken as the base type and not through PathwayModel, which would raise for the combination of
  // pathway 9.
  const HHRiskFunction &model = *models->Item(key);
  double answer = 0;
  if (carcinogenicChoice == kCarcinogenic) {
    answer = correctedRisk ? model.CorrectedCarcinogenicRisk(concentration)
                           : model.UnCorrectedCarcinogenicRisk(concentration);
  } else if (carcinogenicChoice == kNoncarcinogenic) {
    // A model without a hazard side (external gamma) gives no value; every model with age
    // groups (soil and sediment ingestion, milk) takes the chosen one.
    if (const auto *hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(&model))
      answer = hazard->NonCarcinogenicRisk(concentration, age);
  }
  // Cuts off negative results: -0.002 becomes 0, while 0.002 is returned unchanged. The starting 0
  // comes through here when no branch gave a value.
  return modMain::MaximumOfTwo(answer, 0);
}

} // namespace modHHCommonDatabase
