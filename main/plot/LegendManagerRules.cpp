/*
 * Holds the legend manager's decisions as functions that work on the legends, texts and keys
 * passed in and keep no state between calls. LegendListEntries builds the list and
 * NewLegendStyleOf interprets an entry chosen from it, so both rely on the same three constants.
 * Typed ranges are read through LegendBandEditing::ReadTypedNumber, which gives them the same
 * number rules as typed bounds.
 */
#include "main/plot/LegendManagerRules.h"

#include "main/core/colLegends.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/LegendBandEditing.h"

namespace LegendManagerRules {

namespace {

// The bound of a box: the empty text passes as no value; other text must be a number.
bool ReadBox(const std::string &text, bool &present, double &value) {
  present = !text.empty();
  value = 0;
  return !present || LegendBandEditing::ReadTypedNumber(text, value);
}

} // namespace

std::vector<std::string> LegendListEntries(const colLegends &legends) {
  std::vector<std::string> entries;
  // Two passes over the collection group the built-in legends first without disturbing the order
  // inside either group.
  for (bool builtIn : {true, false})
    for (const auto &legend : legends)
      if (IsBuiltIn(*legend) == builtIn)
        entries.push_back(legend->Key());
  entries.insert(entries.end(), {kNewColorPalette, kNewGrayscalePalette, kNewCategorical});
  return entries;
}

long NewLegendStyleOf(const std::string &entry) {
  if (entry == kNewColorPalette)
    return 1;
  if (entry == kNewGrayscalePalette)
    return 3;
  if (entry == kNewCategorical)
    return 2;
  return 0;
}

bool IsBuiltIn(const clsLegend &legend) {
  return !legend.Editable;
}

std::string CheckFixedRange(const FixedRange &range, double &maximum, double &minimum) {
  bool hasMaximum = false, hasMinimum = false;
  // Both boxes are read before the fixed flag is looked at, so a word in a box is refused even for
  // an unticked range, while an empty box passes there as 0.
  if (!ReadBox(range.maximumText, hasMaximum, maximum))
    return "You must use only numeric values for the fixed continuous maximum.";
  if (!ReadBox(range.minimumText, hasMinimum, minimum))
    return "You must use only numeric values for the fixed continuous minimum.";
  if (!range.fixed)
    return {};
  if (!hasMaximum)
    return "You must specify a numeric value for the fixed continuous maximum.";
  if (!hasMinimum)
    return "You must specify a numeric value for the fixed continuous minimum.";
  // Equal bounds are refused as well: 5 and 5 would give a range of no width.
  if (minimum >= maximum)
    return "The fixed continuous maximum must be greater than the fixed continuous minimum.";
  return {};
}

bool ReassignPictureContents(std::vector<std::string> &legendKeys, const std::string &deletedName,
                             const std::string &replacement, long currentContent) {
  bool current = false;
  // Content numbers index the vector directly, so entry 0 is skipped; the size test allows a
  // vector shorter than 62 entries.
  for (long i = 1; i <= 61 && i < static_cast<long>(legendKeys.size()); ++i) {
    if (!modMiscellaneousCode::TextsAreEqual(legendKeys[static_cast<size_t>(i)], deletedName))
      continue;
    legendKeys[static_cast<size_t>(i)] = replacement;
    current = current || i == currentContent;
  }
  return current;
}

} // namespace LegendManagerRules
