/*
 * Builds the text grid of a screening: it seeks each contaminant's record by its index and passes
 * the value cells, with the concentration, to a rule the caller supplies. Cells whose text the
 * decimal rule cannot read are collected beside the grid, and UnreadValuesMessage turns that list
 * into words. Screen takes the column positions as they come, so ColumnsKnown has to be asked
 * before it.
 */
#include "risklib/common/ScreeningGrid.h"

#include <algorithm>

#include "platform/dao/Recordset.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace ScreeningGrid {

namespace {

constexpr size_t kMostNamedValues = 10;

std::string Without(const std::string &text, const std::string &dropped) {
  std::string kept;
  for (char c : text)
    if (dropped.find(c) == std::string::npos)
      kept += c;
  return kept;
}

// The contaminant's name as the row's names field holds it.
std::string NameOfRow(dao::Recordset &records, long namesField) {
  // Positions are 1-based while Fields counts from 0, hence the subtraction below. A position
  // outside the table gives an empty name, and the message then leaves out the parentheses.
  if (namesField < 1 || namesField > records.Fields().Count())
    return {};
  const dao::Value value = records.Fields(static_cast<int>(namesField) - 1).Value();
  return value.IsNull() ? std::string() : value.AsString();
}

// A value cell's text that the number rule cannot read; a blank text is an empty cell.
bool IsUnread(const dao::Value &value) {
  if (value.IsNull())
    return false;
  const std::string text = value.AsString();
  return text.find_first_not_of(" \t") != std::string::npos && !vbrt::IsDecimalNumber(text);
}

} // namespace

std::optional<double> NumberOfCell(const dao::Value &value) {
  if (value.IsNull())
    return std::nullopt;
  return vbrt::DecimalNumber(value.AsString());
}

bool WrittenWithSeparators(const std::string &text) {
  // A text that already reads as a number, or one without a digit such as "ND", is settled here.
  if (vbrt::IsDecimalNumber(text) || text.find_first_of("0123456789") == std::string::npos)
    return false;
  std::string pointed = text;
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  // Two readings are tried: "1,000" passes as 1000 once its comma is dropped, and "0,5" passes as
  // 0.5 once its comma becomes a point.
  const std::string bare = Without(text, ",' ");
  return (bare != text && vbrt::IsDecimalNumber(bare)) || (pointed != text && vbrt::IsDecimalNumber(pointed));
}

bool ColumnsKnown(dao::Recordset &records, long namesField, long casField) {
  // The last field is left out of the count: in a table of five fields, positions 1 to 4 are
  // accepted and 5 is not.
  const long values = records.Fields().Count() - 1;
  const auto isValueField = [values](long field) { return field >= 1 && field <= values; };
  return isValueField(namesField) && (casField == -1 || (isValueField(casField) && casField != namesField));
}

std::string UnreadValuesMessage(const std::vector<UnreadValue> &unread) {
  if (unread.empty())
    return {};
  // A single text such as "ND" makes this false for the whole list, which selects the general
  // wording and adds the advice to leave cells empty.
  const bool separators = std::all_of(unread.begin(), unread.end(),
                                      [](const UnreadValue &v) { return WrittenWithSeparators(v.text); });
  const bool one = unread.size() == 1;
  std::string message =
      separators
          ? (one ? "This screening value is written with a separator and is not screened (its cell stays "
                   "empty):"
                 : "These screening values are written with separators and are not screened (their "
                   "cells stay empty):")
          : (one ? "This screening value is not a number and is not screened (its cell stays empty):"
                 : "These screening values are not numbers and are not screened (their cells stay "
                   "empty):");
  for (size_t i = 0; i < unread.size() && i < kMostNamedValues; ++i) {
    const UnreadValue &v = unread[i];
    message += "\nrow " + std::to_string(v.row) + (v.contaminant.empty() ? "" : " (" + v.contaminant + ")") +
               ", column " + v.column + ": \"" + v.text + "\"";
  }
  // With 13 unread values, ten are listed and this line adds "and 3 more."
  if (unread.size() > kMostNamedValues)
    message += "\nand " + std::to_string(unread.size() - kMostNamedValues) + " more.";
  return message +
         "\nWrite screening values as plain numbers, with a point for decimals and no thousands "
         "separators (1000, 0.5, 1E-3)" +
         (separators ? "" : ", or leave their cells empty") + ", and set up the analysis again.";
}

Table Screen(dao::Recordset &records, const std::vector<long> &indexes,
             const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
             int fixedColumns, const ValueCell &cell, std::vector<UnreadValue> *unread) {
  const int fields = records.Fields().Count();
  const auto n = static_cast<int>(indexes.size());
  Table table;
  table.rows = n + 1;
  table.columns = fields;
  // At least one column stays free to scroll: five fields allow at most four fixed columns, and a
  // table of one field or none gets 0.
  table.fixedColumns = std::min(fixedColumns, std::max(fields - 1, 0));
  table.texts.assign(static_cast<size_t>(table.rows), std::vector<QString>(static_cast<size_t>(fields)));
  const auto set = [&table](int row, int column, const QString &text) {
    table.texts[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
  };
  // Seek looks up values in the current index, so this must come before the loop over the
  // contaminants.
  records.SetIndex("TableIndexer");
  for (int c = 0; c + 1 < fields; ++c)
    set(0, c, QString::fromStdString(records.Fields(c).Name()));
  if (fields > 0)
    set(0, fields - 1, "Conc");
  for (int r = 1; r <= n; ++r) {
    const auto at = static_cast<size_t>(r) - 1;
    // A concentration list shorter than the indexes counts as having no concentration for the
    // remaining rows.
    const std::optional<double> concentration =
        at < concentrations.size() ? concentrations[at] : std::nullopt;
    // Written before the seek, so the concentration shows even when the contaminant has no record.
    if (concentration && fields > 0)
      set(r, fields - 1, QString::fromStdString(vbrt::GeneralNumber(*concentration)));
    // The lambda covers one row: its early return, or an error ignored here, ends that row alone
    // and keeps the texts already set.
    vbrt::IgnoreErrors([&] {
      records.Seek("=", static_cast<double>(indexes[at]));
      if (records.NoMatch())
        return;
      for (int c = 0; c + 1 < fields; ++c) {
        const dao::Value value = records.Fields(c).Value();
        // The loop counts from 0 and the positions from 1. A casField of -1 matches no column.
        if (c + 1 == namesField || c + 1 == casField) {
          if (!value.IsNull())
            set(r, c, QString::fromStdString(value.AsString()));
        } else if (concentration) {
          set(r, c, cell(value, *concentration));
          // Reached only with a concentration, so a row that is not screened reports no unread
          // values. The row number is the grid's, where the first contaminant is 1.
          if (unread && IsUnread(value))
            unread->push_back(
                {r, NameOfRow(records, namesField), records.Fields(c).Name(), value.AsString()});
        }
      }
    });
  }
  return table;
}

} // namespace ScreeningGrid
