#include "risklib/humanhealth/HHParameterSet.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"

namespace hhparameters {

namespace {

constexpr long kScenarioIds = 6; // 0 .. 5
constexpr long kMediumKinds = 3; // 0 .. 2
constexpr long kInvalidUseOfNull = 94;

const char *const kIndexName = "TableIndexer";

std::string TextOrEmpty(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes value(n) into the "Value" field of rows 1 to count in one transaction.
template <class ValueOf> void WriteRows(dao::Recordset &table, long count, ValueOf valueOf) {
  table.SetIndex(kIndexName);
  plova::InOneTransaction([&] {
    for (long n = 1; n <= count; ++n) {
      SeekParameterRow(table, n);
      table.Edit();
      table.Set("Value", dao::Value(valueOf(n)));
      table.Update();
    }
  });
}

} // namespace

bool IsBlank(const dao::Value &value) {
  if (value.IsNull())
    return true;
  if (value.kind() != dao::Value::Kind::Text)
    return false;
  const std::string text = value.AsString();
  return text.find_first_not_of(" \t") == std::string::npos;
}

double ValueOrZero(const dao::Value &value) {
  return IsBlank(value) ? 0.0 : value.AsDouble();
}

void SeekParameterRow(dao::Recordset &table, long parameter) {
  table.Seek("=", dao::Value(parameter));
}

// ---------------------------------------------------------------- attribute records

ParameterAttributes::ParameterAttributes(long count) : mRecords(static_cast<size_t>(count + 1)) {}

long ParameterAttributes::InformationValue(const std::string &informationType) {
  if (informationType == "Description")
    return 1;
  if (informationType == "Unit")
    return 2;
  if (informationType == "Symbol")
    return 3;
  return 0;
}

std::string &ParameterAttributes::Slot(long parameter, const std::string &informationType) {
  if (parameter < 0 || parameter >= static_cast<long>(mRecords.size()))
    vbrt::Raise(9);
  Record &record = mRecords[static_cast<size_t>(parameter)];
  switch (InformationValue(informationType)) {
  case 1:
    return record.description;
  case 2:
    return record.unit;
  case 3:
    return record.symbol;
  default:
    return record.spare;
  }
}

const std::string &ParameterAttributes::Get(long parameter, const std::string &informationType) const {
  return const_cast<ParameterAttributes *>(this)->Slot(parameter, informationType);
}

void ParameterAttributes::Set(long parameter, const std::string &informationType, const std::string &text) {
  Slot(parameter, informationType) = text;
}

void ParameterAttributes::Load(dao::Recordset &table) {
  for (long n = 1; n < static_cast<long>(mRecords.size()); ++n) {
    SeekParameterRow(table, n);
    Record &record = mRecords[static_cast<size_t>(n)];
    record.description.clear();
    record.unit.clear();
    record.symbol.clear();
    record.description = TextOrEmpty(table("Description"));
    record.unit = TextOrEmpty(table("Unit"));
    record.symbol = TextOrEmpty(table("Symbol"));
  }
}

void ParameterAttributes::Produce(const std::vector<double> &values,
                                  vbrt::Array2<std::string> &result) const {
  const long count = static_cast<long>(mRecords.size()) - 1;
  result.Erase();
  result.ReDim(1, count + 1, 1, 4);
  result(1, 1) = "Description";
  result(1, 2) = "Unit";
  result(1, 3) = "Symbol";
  result(1, 4) = "Value";
  for (long n = 1; n <= count; ++n) {
    const Record &record = mRecords[static_cast<size_t>(n)];
    result(n + 1, 1) = record.description;
    result(n + 1, 2) = record.unit;
    result(n + 1, 3) = record.symbol;
    result(n + 1, 4) = vbrt::Format(values[static_cast<size_t>(n)], "General Number");
  }
}

// ---------------------------------------------------------------- keyed sets

KeyedParameterSet::KeyedParameterSet(long count, std::string firstMedium, std::string secondMedium)
    : mCount(count), mFirstMedium(std::move(firstMedium)), mSecondMedium(std::move(secondMedium)),
      mValues(static_cast<size_t>(kScenarioIds * kMediumKinds * (count + 1))), mAttributes(count) {}

size_t KeyedParameterSet::Offset(long scenarioId, long mediumKind, long parameter) const {
  if (scenarioId < 0 || scenarioId >= kScenarioIds || mediumKind < 0 || mediumKind >= kMediumKinds ||
      parameter < 0 || parameter > mCount)
    vbrt::Raise(9);
  return static_cast<size_t>((scenarioId * kMediumKinds + mediumKind) * (mCount + 1) + parameter);
}

double KeyedParameterSet::Value(long scenarioId, long mediumKind, long parameter) const {
  return mValues[Offset(scenarioId, mediumKind, parameter)];
}

void KeyedParameterSet::SetValue(long scenarioId, long mediumKind, long parameter, double value) {
  mValues[Offset(scenarioId, mediumKind, parameter)] = value;
}

void KeyedParameterSet::LoadAllParametersFromRecordset(long scenarioId, long mediumKind,
                                                       dao::Recordset &table) {
  Offset(scenarioId, mediumKind, 0);
  table.SetIndex(kIndexName);
  for (long n = 1; n <= mCount; ++n) {
    SeekParameterRow(table, n);
    double &entry = mValues[Offset(scenarioId, mediumKind, n)];
    entry = 0;
    entry = ValueOrZero(table("Value"));
  }
}

long KeyedParameterSet::KindOfTable(const std::string &tableName) const {
  if (EndsWith(tableName, " " + mFirstMedium))
    return 1;
  if (EndsWith(tableName, " " + mSecondMedium))
    return 2;
  vbrt::Raise(5, "The table " + tableName + " holds neither " + mFirstMedium + " nor " + mSecondMedium +
                     " parameters.");
}

void KeyedParameterSet::ReturnAllParametersToARecordset(long scenarioId, dao::Recordset &table) const {
  Offset(scenarioId, 0, 0);
  const long kind = KindOfTable(table.Name());
  WriteRows(table, mCount, [&](long n) { return Value(scenarioId, kind, n); });
}

void KeyedParameterSet::ProduceParametersAndAttributesInAnArray(long scenarioId, long mediumKind,
                                                                vbrt::Array2<std::string> &result) const {
  std::vector<double> values(static_cast<size_t>(mCount + 1));
  for (long n = 0; n <= mCount; ++n)
    values[static_cast<size_t>(n)] = Value(scenarioId, mediumKind, n);
  mAttributes.Produce(values, result);
}

// ---------------------------------------------------------------- plain sets

PlainParameterSet::PlainParameterSet(long count)
    : mCount(count), mValues(static_cast<size_t>(count + 1)), mAttributes(count) {}

void PlainParameterSet::LoadSkippingBadRows(dao::Recordset &table) {
  table.SetIndex(kIndexName);
  for (long n = 1; n <= mCount; ++n) {
    if (n == 1)
      SeekParameterRow(table, n);
    else
      vbrt::IgnoreErrors([&] { SeekParameterRow(table, n); });
    double &entry = mValues[static_cast<size_t>(n)];
    entry = 0;
    vbrt::IgnoreErrors([&] {
      const dao::Value value = table("Value");
      if (IsBlank(value))
        vbrt::Raise(kInvalidUseOfNull);
      entry = value.AsDouble();
    });
  }
}

void PlainParameterSet::LoadStoppingAtBadRows(dao::Recordset &table) {
  table.SetIndex(kIndexName);
  for (long n = 1; n <= mCount; ++n) {
    SeekParameterRow(table, n);
    double &entry = mValues[static_cast<size_t>(n)];
    entry = 0;
    const dao::Value value = table("Value");
    if (IsBlank(value))
      vbrt::Raise(kInvalidUseOfNull);
    entry = value.AsDouble();
  }
}

void PlainParameterSet::WriteValues(dao::Recordset &table) const {
  WriteRows(table, mCount, [&](long n) { return Value(n); });
}

void PlainParameterSet::ProduceParametersAndAttributesInAnArray(vbrt::Array2<std::string> &result) const {
  mAttributes.Produce(mValues, result);
}

} // namespace hhparameters
