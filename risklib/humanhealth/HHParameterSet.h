#pragma once
// What every human-health scenario parameter set shares: the exposure factors of one family
// of scenario tables, each numbered by its "TableIndexer" row, with one attribute record
// (description, unit, symbol and a spare text) per parameter. A keyed set holds each value
// per scenario id (0 to 5) and medium kind (0 to 2); a plain set holds one value each. The
// risk engine loads the sets from the project's scenario tables and its binders hand the
// values to the pathway models, which never read a database themselves.
#include <string>
#include <vector>

#include "platform/vbrt/Array.h"

namespace dao {
class Recordset;
class Value;
} // namespace dao

namespace hhparameters {

// Whether a row's "Value" holds nothing: Null, or a text of blanks alone (the parameter
// editors store a box left empty as the empty text).
bool IsBlank(const dao::Value &value);
// The value of a row's "Value" field: nothing (Null or an empty text) gives 0, a number
// itself, a text that reads as a number that number; any other text raises 13.
double ValueOrZero(const dao::Value &value);
// Moves the table-type recordset to the row whose "TableIndexer" is the parameter number;
// after a miss the recordset has no current record.
void SeekParameterRow(dao::Recordset &table, long parameter);

// The attribute records of a set, numbered 0 to the parameter count.
class ParameterAttributes {
public:
  explicit ParameterAttributes(long count);

  // "Description" 1, "Unit" 2, "Symbol" 3, anything else 0 (exact, case-sensitive).
  static long InformationValue(const std::string &informationType);

  // The three named texts, or the spare text under any other information type.
  const std::string &Get(long parameter, const std::string &informationType) const;
  void Set(long parameter, const std::string &informationType, const std::string &text);

  // Replaces description, unit and symbol of rows 1 to the count from the table, whose
  // current index must already be "TableIndexer"; a Null text is empty, the spare text
  // stays. Errors (a missing row) reach the caller, the rows before keep their new texts.
  void Load(dao::Recordset &table);

  // Rows 1 .. count + 1 by columns 1 .. 4: the headers "Description", "Unit", "Symbol",
  // "Value", then per parameter its three texts and the "General Number" text of its value.
  void Produce(const std::vector<double> &values, vbrt::Array2<std::string> &result) const;

private:
  struct Record {
    std::string description, unit, symbol, spare;
  };
  std::string &Slot(long parameter, const std::string &informationType);
  std::vector<Record> mRecords;
};

// A set whose values are kept per scenario id and medium kind. Each concrete set names its
// two media (soil and sediment, surface water and groundwater) after the words its tables
// end with, so that the write-back knows which kind a table holds.
class KeyedParameterSet {
public:
  long InformationValue(const std::string &informationType) const {
    return ParameterAttributes::InformationValue(informationType);
  }

  // Reads rows 1 to the count into the entries of (scenario, kind). Each entry is reset to
  // 0 before its row is read; a missing row (3021) or a value that is no number (13) ends
  // the load with the error, leaving the later entries as they were. An index out of
  // range raises 9 before anything changes.
  void LoadAllParametersFromRecordset(long scenarioId, long mediumKind, dao::Recordset &table);
  void LoadAllParametersAttributesFromRecordset(dao::Recordset &table) { mAttributes.Load(table); }

  // Writes the values of the scenario into the "Value" field of rows 1 to the count of the
  // scenario table, of the medium kind the table holds (named by the end of its name). All
  // rows or none: a missing row or a refused write raises with the table unchanged, and a
  // table of neither medium is refused (5) before anything is written.
  void ReturnAllParametersToARecordset(long scenarioId, dao::Recordset &table) const;

  void ProduceParametersAndAttributesInAnArray(long scenarioId, long mediumKind,
                                               vbrt::Array2<std::string> &result) const;

  long ParameterCount() const { return mCount; }

protected:
  KeyedParameterSet(long count, std::string firstMedium, std::string secondMedium);

  double Value(long scenarioId, long mediumKind, long parameter) const;
  void SetValue(long scenarioId, long mediumKind, long parameter, double value);
  const std::string &Attribute(long parameter, const std::string &informationType) const {
    return mAttributes.Get(parameter, informationType);
  }
  void SetAttribute(long parameter, const std::string &informationType, const std::string &text) {
    mAttributes.Set(parameter, informationType, text);
  }

private:
  size_t Offset(long scenarioId, long mediumKind, long parameter) const;
  long KindOfTable(const std::string &tableName) const;

  long mCount;
  std::string mFirstMedium, mSecondMedium;
  std::vector<double> mValues;
  ParameterAttributes mAttributes;
};

// A set with one value per parameter, for every scenario and medium alike.
class PlainParameterSet {
public:
  long InformationValue(const std::string &informationType) const {
    return ParameterAttributes::InformationValue(informationType);
  }
  void LoadAllParametersAttributesFromRecordset(dao::Recordset &table) { mAttributes.Load(table); }
  void ProduceParametersAndAttributesInAnArray(vbrt::Array2<std::string> &result) const;

  long ParameterCount() const { return mCount; }

protected:
  explicit PlainParameterSet(long count);

  // The load of a set that ignores a row it cannot read: after the first seek, a missing
  // row, a Null or empty value or a value that is no number leaves that entry 0 and the
  // load goes on.
  void LoadSkippingBadRows(dao::Recordset &table);
  // The load that stops at the first row it cannot read, a Null or empty "Value" included
  // (94).
  void LoadStoppingAtBadRows(dao::Recordset &table);
  // Writes every value into the "Value" field of its row; all rows or none.
  void WriteValues(dao::Recordset &table) const;

  double Value(long parameter) const { return mValues[static_cast<size_t>(parameter)]; }
  void SetValue(long parameter, double value) { mValues[static_cast<size_t>(parameter)] = value; }
  const std::string &Attribute(long parameter, const std::string &informationType) const {
    return mAttributes.Get(parameter, informationType);
  }
  void SetAttribute(long parameter, const std::string &informationType, const std::string &text) {
    mAttributes.Set(parameter, informationType, text);
  }

private:
  long mCount;
  std::vector<double> mValues;
  ParameterAttributes mAttributes;
};

} // namespace hhparameters
