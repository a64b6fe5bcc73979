#include "risklib/marssim/MARSSIMSetupFileCheck.h"

#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/RefusalTold.h"
#include "risklib/common/SetupValuesCheck.h"

namespace MARSSIMSetupFileCheck {

namespace {

using outsidetables::Bounds;
using outsidetables::Content;
using outsidetables::Field;
using outsidetables::Table;

const char *const kDCGLw = "DCGLw";

// What the survey design and analysis windows take of each value they read by name.
const std::vector<std::pair<std::string, Bounds>> &ReadByName() {
  static const std::vector<std::pair<std::string, Bounds>> columns{{kDCGLw, outsidetables::kPositive},
                                                                   {"DCGLemc", outsidetables::kPositive},
                                                                   {"LBGR", outsidetables::kNotNegative},
                                                                   {"Sigma", outsidetables::kNotNegative},
                                                                   {"AF", Bounds{1, true}},
                                                                   {"Alpha", Bounds{0, false, 0.5, true}},
                                                                   {"Beta", Bounds{0, false, 1, false}}};
  return columns;
}

} // namespace

bool ValuesUsable(const SetupValuesImport::SetupSource &setup, const std::vector<std::string> &columns) {
  Table table;
  // The names column is chosen later; the first column names a row in the messages meanwhile.
  table.labelField = columns.empty() ? std::string() : columns.front();
  for (const auto &[name, bounds] : ReadByName())
    if (name == kDCGLw || outsidetables::FieldPosition(columns, name) >= 0)
      table.fields.push_back({name, Content::Number, bounds});
  return plova::AcceptedOrTold(
      [&] { SetupValuesCheck::CheckRows(setup, outsidedb::Kind::MARSSIM, columns, table); });
}

void CheckNames(const SetupValuesImport::SetupSource &setup, const std::vector<std::string> &columns,
                long namesColumn) {
  if (namesColumn < 0 || namesColumn >= static_cast<long>(columns.size()))
    return;
  Table table;
  table.fields.push_back({columns[static_cast<size_t>(namesColumn)], Content::Name});
  try {
    SetupValuesCheck::CheckRows(setup, outsidedb::Kind::MARSSIM, columns, table);
  } catch (const outsidetables::Refused &refusal) {
    throw SetupValuesImport::Refusal(refusal.what());
  }
}

} // namespace MARSSIMSetupFileCheck
