// The key-and-value settings tables "Environment Settings" and "Miscellaneous".
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

const char *const kEnvironmentDescriptions[] = {"Radius Multiplier", "Target Zida", "Target Health Index",
                                                "Show Only Registered Contaminants"};

struct MiscRow {
  const char *description;
  const char *initialValue; // nullptr: left empty
};
const MiscRow kMiscellaneousRows[] = {
    {"Plot Radius", "1"},
    {"Number Of Contaminants", nullptr},
    {"PaperStyle", "2"},
    {"Number Of New Samples", "3"},
    {"Simulated Sampling", "0"},
    {"Initial Sample Design", "-1"},
    {"Use Only Selected Data For Interpolation", "0"},
    {"Calculate Remedial Overburden", "0"},
    {"Use kriging percentile everywhere", "0"},
    {"Decision Framework Scale", "1"},
};

// Rows 5 to 11 of "Environment Settings": the analysis type in force and the human-health risk
// scenario, each a whole number but the components, whose pathway codes stand in a row
// separated by blanks ("0" for none: the field keeps no empty text).
constexpr long kFirstChoiceRow = 5;
const char *const kChoiceDescriptions[] = {"Analysis Type",
                                           "Human Health Analyte Type",
                                           "Human Health Carcinogen Type",
                                           "Human Health Land Use",
                                           "Human Health Pathway",
                                           "Human Health Age",
                                           "Human Health Component Pathways"};
constexpr long kChoiceRows = static_cast<long>(std::size(kChoiceDescriptions));
constexpr long kLastComponentPathway = 8;

std::string ComponentPathwaysText(const clsRiskParameters &risk) {
  std::string text;
  for (long i = 1; i <= risk.NumberOfComponentPathways(); ++i)
    text += (text.empty() ? "" : " ") + std::to_string(risk.ComponentPathways(i));
  return text.empty() ? "0" : text;
}

std::vector<std::string> ChoiceValues(long analysisType, const clsRiskParameters &risk) {
  return {NumberText(analysisType),      NumberText(risk.RadId()),     NumberText(risk.CarcId()),
          NumberText(risk.ScenarioId()), NumberText(risk.PathwayId()), NumberText(risk.AgeId()),
          ComponentPathwaysText(risk)};
}

// The pathway codes of a stored row; none when a word is no pathway code.
std::optional<std::vector<long>> ComponentPathwaysOf(const std::string &text) {
  std::vector<long> codes;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    long code = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), code);
    if (error != std::errc() || end != word.data() + word.size() || code < 0 ||
        code > kLastComponentPathway || codes.size() >= static_cast<size_t>(kLastComponentPathway))
      return std::nullopt;
    if (code != 0)
      codes.push_back(code);
  }
  return codes;
}

constexpr long kBlockScale = 1;
constexpr long kSiteScale = 2;

std::vector<std::string> EnvironmentValues(double radiusMultiplier, bool showOnlyRegistered,
                                           double targetRisk, double targetIndex) {
  return {NumberText(radiusMultiplier), NumberText(targetRisk), NumberText(targetIndex),
          FlagText(showOnlyRegistered)};
}

} // namespace

void CreateEnvironmentSettingsTable(dao::Database &db, double radiusMultiplier, bool showOnlyRegistered,
                                    double targetRisk, double targetIndex) {
  // The four settings are stored whole or not at all: a failed write raises and leaves the
  // previous table.
  Transaction tx;
  MakeKeyedTableAnew(db, "Environment Settings",
                     {{"Description", dao::dbText}, {"Value", dao::dbText}, {"TableIndexer", dao::dbLong}});
  const auto values = EnvironmentValues(radiusMultiplier, showOnlyRegistered, targetRisk, targetIndex);
  auto rs = OpenKeyed(db, "Environment Settings");
  for (long row = 1; row <= 4; ++row) {
    rs->AddNew();
    rs->Set("Description", kEnvironmentDescriptions[row - 1]);
    rs->Set("Value", values[row - 1]);
    rs->Set("TableIndexer", row);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void WriteEnvironmentSettings(dao::Database &db, double radiusMultiplier, bool showOnlyRegistered,
                              double targetRisk, double targetIndex) {
  // A table that cannot be opened or lacks row 4 is made anew; those are the only errors
  // passed over. A row that cannot be written raises and leaves the previous values.
  std::shared_ptr<dao::Recordset> rs;
  bool rebuild = !vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Environment Settings"); });
  if (!rebuild)
    rebuild = !vbrt::IgnoreErrors([&] {
      if (!SeekRow(*rs, 4L))
        vbrt::Raise(dao::errNoCurrentRecord);
    });
  if (rebuild) {
    if (rs)
      rs->Close();
    CreateEnvironmentSettingsTable(db, radiusMultiplier, showOnlyRegistered, targetRisk, targetIndex);
    return;
  }
  const auto values = EnvironmentValues(radiusMultiplier, showOnlyRegistered, targetRisk, targetIndex);
  Transaction tx;
  for (long row = 1; row <= 4; ++row) {
    SeekRowOrRaise(*rs, row);
    rs->Edit();
    rs->Set("Value", values[row - 1]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void ReadEnvironmentSettings(dao::Database &db, clsPictureProperties &picture, bool &showOnlyRegistered,
                             clsRiskParameters &risk) {
  std::shared_ptr<dao::Recordset> rs;
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Environment Settings"); })) {
    CreateEnvironmentSettingsTable(db, picture.RadiusMultiplier(), showOnlyRegistered, risk.TargetRisk(),
                                   risk.TargetIndex());
    rs = OpenKeyed(db, "Environment Settings");
  }
  SeekRowOrRaise(*rs, 1L);
  picture.setRadiusMultiplier(TextToDouble(rs->Fields("Value").Value()));
  SeekRowOrRaise(*rs, 2L);
  risk.setTargetRisk(TextToDouble(rs->Fields("Value").Value()));
  SeekRowOrRaise(*rs, 3L);
  risk.setTargetIndex(TextToDouble(rs->Fields("Value").Value()));
  if (!SeekRow(*rs, 4L))
    showOnlyRegistered = true;
  else
    showOnlyRegistered = TextToBool(rs->Fields("Value").Value());
  rs->Close();
}

void WriteAnalysisTypeAndRiskScenario(dao::Database &db, long analysisType, const clsRiskParameters &risk) {
  const std::vector<std::string> values = ChoiceValues(analysisType, risk);
  // General and no scenario chosen are kept as a table without the rows (of an older release,
  // or of a project where nothing else was ever in force): one form for one choice, so that a
  // choice undone by hand leaves the table as it was.
  const bool asANewProject = analysisType == kova::analyses::kGeneral && risk.ScenarioId() == 0;
  Transaction tx;
  auto rs = OpenKeyed(db, "Environment Settings");
  for (long k = 0; k < kChoiceRows; ++k) {
    const long row = kFirstChoiceRow + k;
    const bool stored = SeekRow(*rs, row);
    if (asANewProject) {
      if (stored)
        rs->Delete();
      continue;
    }
    if (stored) {
      rs->Edit();
    } else {
      rs->AddNew();
      rs->Set("Description", kChoiceDescriptions[k]);
      rs->Set("TableIndexer", row);
    }
    rs->Set("Value", values[static_cast<size_t>(k)]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void ReadAnalysisTypeAndRiskScenario(dao::Database &db, long &analysisType, clsRiskParameters &risk) {
  std::shared_ptr<dao::Recordset> rs;
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Environment Settings"); }))
    return;
  // A row that is missing, or whose value is no code of its choice, leaves what was given.
  auto read = [&](long row, const std::function<void(const std::string &)> &take) {
    vbrt::IgnoreErrors([&] {
      if (SeekRow(*rs, row))
        if (const dao::Value v = rs->Fields("Value").Value(); HoldsText(v))
          take(v.AsString());
    });
  };
  auto code = [&](long row, long lowest, long highest, void (clsRiskParameters::*set)(long)) {
    read(row, [&](const std::string &text) {
      const double value = ParseNumberText(text);
      if (value >= static_cast<double>(lowest) && value <= static_cast<double>(highest) &&
          value == std::trunc(value))
        (risk.*set)(static_cast<long>(value));
    });
  };
  read(kFirstChoiceRow, [&](const std::string &text) {
    const double value = ParseNumberText(text);
    if (value >= 1 && value <= 1e6 && value == std::trunc(value))
      analysisType = static_cast<long>(value);
  });
  code(kFirstChoiceRow + 1, 0, 3, &clsRiskParameters::setRadId);
  code(kFirstChoiceRow + 2, 0, 2, &clsRiskParameters::setCarcId);
  code(kFirstChoiceRow + 3, 0, 5, &clsRiskParameters::setScenarioId);
  code(kFirstChoiceRow + 4, 0, 9, &clsRiskParameters::setPathwayId);
  code(kFirstChoiceRow + 5, 0, 2, &clsRiskParameters::setAgeId);
  read(kFirstChoiceRow + 6, [&](const std::string &text) {
    const std::optional<std::vector<long>> codes = ComponentPathwaysOf(text);
    if (!codes)
      return;
    risk.setNumberOfComponentPathways(static_cast<long>(codes->size()));
    for (size_t i = 0; i < codes->size(); ++i)
      risk.setComponentPathways(static_cast<long>(i) + 1, (*codes)[i]);
  });
  rs->Close();
}

void CreateMiscellaneousTable(dao::Database &db) {
  CreateKeyedTable(
      db, "Miscellaneous",
      {{"Description", dao::dbText, true}, {"Value", dao::dbText, true}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "Miscellaneous");
  long row = 0;
  for (const MiscRow &r : kMiscellaneousRows) {
    rs->AddNew();
    rs->Set("Description", r.description);
    if (r.initialValue)
      rs->Set("Value", r.initialValue);
    rs->Set("TableIndexer", ++row);
    rs->Update();
  }
  rs->Close();
}

void WriteMiscellaneousSettings(dao::Database &db, double plotRadius, long numberOfContaminants,
                                long paperStyle, long numberOfNewSamples, bool simulatedSampling,
                                bool initialSampleDesign, bool useOnlySelectedData, bool calculateOverburden,
                                bool samePercentileForAll, long decisionFrameworkScale) {
  const std::string values[] = {NumberText(plotRadius),         NumberText(numberOfContaminants),
                                NumberText(paperStyle),         NumberText(numberOfNewSamples),
                                FlagText(simulatedSampling),    FlagText(initialSampleDesign),
                                FlagText(useOnlySelectedData),  FlagText(calculateOverburden),
                                FlagText(samePercentileForAll), NumberText(decisionFrameworkScale)};
  // The settings are stored whole or not at all.
  Transaction tx;
  auto rs = OpenKeyed(db, "Miscellaneous");
  for (long row = 1; row <= 10; ++row) {
    if (SeekRow(*rs, row)) {
      rs->Edit();
    } else if (row == 10 && decisionFrameworkScale != kSiteScale) {
      // An older file without the scale reads the block scale: it gains the row only for the
      // site scale, so that a mere look leaves it as it was.
      continue;
    } else if (row >= 7) {
      rs->AddNew();
      rs->Set("Description", kMiscellaneousRows[row - 1].description);
      rs->Set("TableIndexer", row);
    } else {
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    }
    rs->Set("Value", values[row - 1]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void ReadMiscellaneousSettings(dao::Database &db, double &plotRadius, long &numberOfContaminants,
                               long &paperStyle, long &numberOfNewSamples, bool &simulatedSampling,
                               bool &initialSampleDesign, bool &useOnlySelectedData,
                               bool &calculateOverburden, colGeospatialParameters &geospatial,
                               long &decisionFrameworkScale) {
  std::shared_ptr<dao::Recordset> rs;
  const bool open = vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Miscellaneous"); });
  // A value that is missing, empty or not convertible leaves the caller's value.
  auto read = [&](long row, auto convert) {
    vbrt::IgnoreErrors([&] {
      if (open && SeekRow(*rs, row)) {
        const dao::Value v = rs->Fields("Value").Value();
        if (HoldsText(v))
          convert(v);
      }
    });
  };
  read(1, [&](const dao::Value &v) { plotRadius = TextToDouble(v); });
  read(2, [&](const dao::Value &v) { numberOfContaminants = TextToLong(v); });
  read(3, [&](const dao::Value &v) { paperStyle = TextToLong(v); });
  read(4, [&](const dao::Value &v) { numberOfNewSamples = TextToLong(v); });
  read(5, [&](const dao::Value &v) { simulatedSampling = TextToBool(v); });
  read(6, [&](const dao::Value &v) { initialSampleDesign = TextToBool(v); });
  // Rows 7 to 9 came later; a file without them reads false.
  auto flagOrFalse = [&](long row) {
    bool value = false;
    vbrt::IgnoreErrors([&] {
      if (open && SeekRow(*rs, row))
        value = TextToBool(rs->Fields("Value").Value());
    });
    return value;
  };
  useOnlySelectedData = flagOrFalse(7);
  calculateOverburden = flagOrFalse(8);
  geospatial.setUseSamePercentileValueForAllContaminants(flagOrFalse(9));
  // Row 10 came later still; a file without it, or with a scale that is neither, reads the
  // block scale.
  decisionFrameworkScale = kBlockScale;
  read(10, [&](const dao::Value &v) {
    if (TextToLong(v) == kSiteScale)
      decisionFrameworkScale = kSiteScale;
  });
  if (open)
    rs->Close();
}

void WriteNumberOfContaminants(dao::Database &db, long numberOfContaminants) {
  auto rs = OpenKeyed(db, "Miscellaneous");
  SeekRowOrRaise(*rs, 2L);
  rs->Edit();
  rs->Set("Value", NumberText(numberOfContaminants));
  rs->Update();
  rs->Close();
}

} // namespace modDatabaseOperations
