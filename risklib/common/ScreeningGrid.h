#pragma once
// The grid of a screening against the values of an analysis table (the MARSSIM and custom
// screening tables): row 0 the table's field names but the last (TableIndexer) and "Conc";
// one row per contaminant from its record of the table, found by TableIndexer: the names
// and CAS fields as text, every other field as the screening's rule makes it, and the
// contaminant's concentration last. A contaminant without a record keeps its value cells
// empty.
//
// Stored values are read as the set-up file wrote them, by the decimal rule of outside files
// (platform/vbrt/DecimalText.h), so a project screens alike on every machine. A value written with separators
// ("1,000", "0,5", "1 000") is a number in one locale and another number, or none, in the next: it is not
// screened. Nor is a text that is no number ("ND", "abc"), which the set-ups refuse but a table stored before
// may hold. The window tells the analyst which cells those are; an empty cell is no value.
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dao {
class Recordset;
class Value;
} // namespace dao
namespace ScreeningGrid {

// The text of a value cell (a field neither the names nor the CAS field) for the
// contaminant's concentration.
using ValueCell = std::function<QString(const dao::Value &value, double concentration)>;

// A value cell left unscreened because its text is no number (or one only with separators).
struct UnreadValue {
  int row = 0;             // the grid row
  std::string contaminant; // the row's name field, when there is one
  std::string column;      // the field's name
  std::string text;        // the value as stored
};

// The number a value cell holds; nothing for an empty cell or a text that is no number.
std::optional<double> NumberOfCell(const dao::Value &value);

// True for a text that is no number by the stored-value rule but reads as one once its
// commas, apostrophes and spaces are dropped or its commas read as decimal points.
bool WrittenWithSeparators(const std::string &text);

// Whether the 1-based positions of the names field and of the CAS field (-1: the table has
// none) are fields of the table's values, the fields before its last (TableIndexer). A
// position of 0 is one a project keeps where the columns were never known (an analysis's row
// that held no position); with it, or one beyond the table, the names and CAS numbers would
// be screened as values.
bool ColumnsKnown(dao::Recordset &records, long namesField, long casField);
// What the analyst is told when they are not.
inline const std::string kColumnsNotKnown =
    "The columns of the analysis's table that hold the contaminant names and CAS numbers are not known, so "
    "its values cannot be screened. Set up the analysis again.";

// The screened texts, row 0 the headings; a cell that is not written stays empty.
struct Table {
  int rows = 0, columns = 0, fixedColumns = 0;
  std::vector<std::vector<QString>> texts;
};
// Indexes and concentrations per contaminant from element 0; a contaminant without a
// concentration gets no "Conc" text and no value cells. Field positions are 1-based; the
// table's first `fixedColumns` columns are fixed (never all of them). The value cells whose
// texts are no numbers are added to `unread`, in grid order.
Table Screen(dao::Recordset &records, const std::vector<long> &indexes,
             const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
             int fixedColumns, const ValueCell &cell, std::vector<UnreadValue> *unread = nullptr);

// What the analyst is told of the unread values (the first ten named by row, contaminant
// and column), in its own words where all are written with separators; empty when there are
// none.
std::string UnreadValuesMessage(const std::vector<UnreadValue> &unread);

} // namespace ScreeningGrid
