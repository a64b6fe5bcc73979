#include "main/data/DataTableSupport.h"

#include "main/core/Feedback.h"
#include "main/data/SampleText.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>
#include <optional>

namespace modDatabaseOperations {

void StartPercentStep(kova::Feedback &feedback, const std::string &caption) {
  feedback.SetMaximum(100);
  feedback.SetProgress(0);
  feedback.SetText(caption + " 0%");
}

void ShowPercent(kova::Feedback &feedback, const std::string &caption, double percent) {
  feedback.SetProgress(percent);
  feedback.SetText(caption + " " + PercentText(percent) + "%");
}

void DropTableIfExists(dao::Database &db, const std::string &name) {
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(name))
    db.TableDefs().Delete(name);
}

void AppendTableIndexer(dao::TableDef &def, bool autoIncrement) {
  auto key = def.CreateField("TableIndexer", dao::dbLong);
  if (autoIncrement)
    key->SetAttributes(dao::dbAutoIncrField);
  def.Fields().Append(key);
  auto index = def.CreateIndex("TableIndexer");
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField("TableIndexer"));
  def.Indexes().Append(index);
}

double NumberOf(const dao::Value &value) {
  if (value.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return value.AsDouble();
}

std::optional<double> CheckSampleNumber(const dao::Value &value, const dao::Value &key,
                                        const std::string &field) {
  std::optional<double> number;
  if (value.IsNumeric()) {
    number = value.AsDouble();
    if (std::isfinite(*number))
      return number;
  } else if (const std::string *text = value.TextIf()) {
    if (const auto whole = ParseNumberTextReadWhole(*text))
      return whole; // what NumberOf reads from the text too
    number = ParseNumberText(*text);
    if (number)
      return std::nullopt;
  }
  const std::string sample = "The sample with TableIndexer " + key.AsString() + " in Selected Data";
  const std::string where = " in its field " + field + ", where a number belongs: the project is damaged";
  if (value.IsNull())
    vbrt::Raise(94, sample + " holds nothing" + where);
  if (number) // stored as a number that no estimate can use
    vbrt::Raise(13, sample + " holds " +
                        (std::isnan(*number) ? "a value that is no number" : "an infinite number") + where);
  vbrt::Raise(13, sample + " holds \"" + Excerpt(value.AsString()) + "\"" + where);
}

} // namespace modDatabaseOperations
