// Building Selected Data from Original Data: typed fields, contaminants grouped in
// contaminant order, the control fields, and the extent of the data.
#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/ImportTransaction.h"
#include "main/data/SampleText.h"
#include "main/data/SourceRows.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace modDatabaseOperations {

dao::Value TypedSampleText(std::string_view text, int fieldType) {
  if (fieldType == dao::dbDouble) {
    auto number = ParseNumberText(text);
    return number ? dao::Value(*number) : dao::Value();
  }
  if (fieldType == dao::dbDate) {
    auto date = ParseDateText(text);
    return date ? dao::Value::Date(*date) : dao::Value();
  }
  return dao::Value(std::string(text));
}

dao::Value TypedSampleValue(const dao::Value &text, int fieldType) {
  if (text.IsNull())
    return {};
  if (const std::string *t = text.TextIf())
    return TypedSampleText(*t, fieldType);
  if (fieldType == dao::dbDouble && text.IsNumeric())
    return dao::Value(text.AsDouble());
  if (fieldType == dao::dbDate && text.kind() == dao::Value::Kind::Date)
    return text;
  return TypedSampleText(text.AsString(), fieldType);
}

namespace {

// Original Data read once into memory with one query, keyed by TableIndexer.
void ReadOriginalData(dao::Database &db, long numberOfContaminants, const std::vector<long> &recordCounts,
                      long numberOfColumns, SourceRows &source) {
  auto &sourceFields = db.TableDefs("Original Data").Fields();
  std::string select = "SELECT ";
  for (long c = 1; c <= numberOfColumns; ++c)
    select += BracketName(sourceFields[static_cast<int>(c - 1)].Name()) + ", ";
  select += "TableIndexer FROM [Original Data]";
  const auto width = static_cast<std::size_t>(numberOfColumns);
  {
    std::size_t expected = 0;
    for (long i = 1; i <= numberOfContaminants && static_cast<std::size_t>(i) < recordCounts.size(); ++i)
      expected += static_cast<std::size_t>(std::max(0L, recordCounts[static_cast<std::size_t>(i)]));
    source.Reserve(expected);
    std::vector<bool> textColumns;
    for (std::size_t c = 0; c < width; ++c)
      textColumns.push_back(sourceFields[static_cast<int>(c)].Type() == dao::dbText ||
                            sourceFields[static_cast<int>(c)].Type() == dao::dbMemo);
    dao::QueryReader reader(db, select);
    source.Read(reader, textColumns);
    source.IndexKeys();
  }
}

// The fields the rows are written to: the data columns, then the key and the control fields.
// `types` receives the data columns' field types (from 1).
std::vector<std::string> FieldsWritten(dao::Database &db, long numberOfColumns, const std::string &depthField,
                                       const std::string &mediaField, std::vector<int> &types) {
  auto &targetFields = db.TableDefs("Selected Data").Fields();
  std::vector<std::string> written;
  types.assign(static_cast<std::size_t>(numberOfColumns) + 1, dao::dbText);
  for (long c = 1; c <= numberOfColumns; ++c) {
    const dao::Field &field = targetFields[static_cast<int>(c - 1)];
    written.push_back(field.Name());
    types[static_cast<std::size_t>(c)] = field.Type();
  }
  for (const char *name : {"TableIndexer", "DuplicateID", "ChemicalId", "ContaminantIsIncluded"})
    written.emplace_back(name);
  if (!depthField.empty())
    written.push_back(depthField);
  if (!mediaField.empty())
    written.push_back(mediaField);
  return written;
}

// A stored number of the easting, northing or depth column widens the bounds.
void WidenBounds(long c, double x, long easting, long northing, long depth, SampleBounds &bounds) {
  double &minimumEasting = bounds.minimumEasting, &maximumEasting = bounds.maximumEasting;
  double &minimumNorthing = bounds.minimumNorthing, &maximumNorthing = bounds.maximumNorthing;
  double &minimumDepth = bounds.minimumDepth, &maximumDepth = bounds.maximumDepth;
  if (c == easting) {
    minimumEasting = std::min(minimumEasting, x);
    maximumEasting = std::max(maximumEasting, x);
  }
  if (c == northing) {
    minimumNorthing = std::min(minimumNorthing, x);
    maximumNorthing = std::max(maximumNorthing, x);
  }
  if (c == depth) {
    minimumDepth = std::min(minimumDepth, x);
    maximumDepth = std::max(maximumDepth, x);
  }
}

// The depth and media control fields Selected Data added become the roles' columns when the
// data had none.
void GiveControlFieldsTheirColumns(const std::string &depthField, const std::string &mediaField,
                                   long &numberOfColumns, std::vector<std::string> &columnNames,
                                   std::vector<long> &primaryDataColumns) {
  const bool noDepth = primaryDataColumns.at(kRoleDepth) == -1,
             noMedia = primaryDataColumns.at(kRoleMedia) == -1;
  if (noDepth) {
    columnNames.resize(static_cast<std::size_t>(++numberOfColumns) + 1);
    columnNames[static_cast<std::size_t>(numberOfColumns)] = depthField;
    primaryDataColumns[kRoleDepth] = numberOfColumns;
  }
  if (noMedia) {
    columnNames.resize(static_cast<std::size_t>(++numberOfColumns) + 1);
    columnNames[static_cast<std::size_t>(numberOfColumns)] = mediaField;
    primaryDataColumns[kRoleMedia] = numberOfColumns;
  }
}

// No depth is depth 0; samples that do not spread both ways are given a frame that does.
void SettleBounds(SampleBounds &bounds, bool &threeD) {
  double &minimumEasting = bounds.minimumEasting, &maximumEasting = bounds.maximumEasting;
  double &minimumNorthing = bounds.minimumNorthing, &maximumNorthing = bounds.maximumNorthing;
  double &minimumDepth = bounds.minimumDepth, &maximumDepth = bounds.maximumDepth;
  if (minimumDepth == 1e20)
    minimumDepth = 0;
  if (maximumDepth == -1e20)
    maximumDepth = 0;
  threeD = minimumDepth != maximumDepth;
  WidenAFlatExtent(minimumEasting, maximumEasting, minimumNorthing, maximumNorthing);
}

} // namespace

void WidenAFlatExtent(double &eastingMinimum, double &eastingMaximum, double &northingMinimum,
                      double &northingMaximum) {
  constexpr double kAroundASinglePosition = 0.01;
  const double eastingSpread = eastingMaximum - eastingMinimum;
  const double northingSpread = northingMaximum - northingMinimum;
  // A spread that is no finite number (a damaged file's coordinates) widens as a single
  // position does.
  const auto across = [](double spread) {
    return spread > 0 && std::isfinite(spread) ? spread / 2 : kAroundASinglePosition;
  };
  const double acrossNorthing = across(eastingSpread);
  const double acrossEasting = across(northingSpread);
  if (northingSpread == 0) {
    northingMinimum -= acrossNorthing;
    northingMaximum += acrossNorthing;
  }
  if (eastingSpread == 0) {
    eastingMinimum -= acrossEasting;
    eastingMaximum += acrossEasting;
  }
}

void WidenAFlatExtent(clsDataSpatialExtent &extent) {
  double eastingMinimum = extent.EastingMinimum(), eastingMaximum = extent.EastingMaximum();
  double northingMinimum = extent.NorthingMinimum(), northingMaximum = extent.NorthingMaximum();
  WidenAFlatExtent(eastingMinimum, eastingMaximum, northingMinimum, northingMaximum);
  extent.setEastingMinimum(eastingMinimum);
  extent.setEastingMaximum(eastingMaximum);
  extent.setNorthingMinimum(northingMinimum);
  extent.setNorthingMaximum(northingMaximum);
}

void BuildSelectedDataTable(dao::Database &db, long numberOfContaminants,
                            const std::vector<long> &recordCounts, RecordIdTable &recordIds,
                            long &numberOfColumns, std::vector<std::string> &columnNames,
                            std::vector<long> &primaryDataColumns, SampleBounds &bounds, bool &threeD,
                            long firstChemicalId, kova::Feedback &feedback, bool &ok) {
  constexpr const char *kCaption = "Constructing selected samples database";
  ok = false;
  if (numberOfContaminants <= 0) {
    ok = true;
    return;
  }
  StartPercentStep(feedback, kCaption);
  const long step = ProgressInterval(static_cast<double>(numberOfContaminants));
  std::string mediaField, depthField;
  bounds.minimumEasting = bounds.minimumNorthing = bounds.minimumDepth = 1e20;
  bounds.maximumEasting = bounds.maximumNorthing = bounds.maximumDepth = -1e20;
  const long easting = primaryDataColumns.at(kRoleEasting), northing = primaryDataColumns.at(kRoleNorthing),
             depth = primaryDataColumns.at(kRoleDepth);
  // Selected Data is made as one transaction: every record of every contaminant is
  // stored, or the project is left as it was.
  std::string failure;
  const bool built = StoreAllOrNothing(
      [&] {
        CreateSampleDataTable(db, numberOfColumns, primaryDataColumns, columnNames, "Selected Data",
                              mediaField, depthField);
        // Original Data is read once into memory with one query, keyed by TableIndexer.
        const auto width = static_cast<std::size_t>(numberOfColumns);
        SourceRows source(width);
        ReadOriginalData(db, numberOfContaminants, recordCounts, numberOfColumns, source);
        // The rows are written through one prepared statement: the data columns, then the
        // key and the control fields.
        std::vector<int> types;
        const std::vector<std::string> written =
            FieldsWritten(db, numberOfColumns, depthField, mediaField, types);
        dao::TableAppender target(db, "Selected Data", written);
        std::vector<dao::Value> values(written.size());
        const auto keyAt = static_cast<std::size_t>(numberOfColumns);
        values[keyAt + 1] = dao::Value(0L);
        values[keyAt + 3] = dao::Value(-1L);
        if (!depthField.empty())
          values[keyAt + 4] = dao::Value(0.0);
        if (!mediaField.empty())
          values[values.size() - 1] = dao::Value("Basic");
        long counter = 0;
        for (long i = 1; i <= numberOfContaminants; ++i) {
          const long count = static_cast<std::size_t>(i) < recordCounts.size()
                                 ? recordCounts[static_cast<std::size_t>(i)]
                                 : 0;
          values[keyAt + 2] = dao::Value(firstChemicalId + i - 1);
          for (long k = 1; k <= count; ++k) {
            long &entry = recordIds.Key(i, k);
            const std::size_t *row = source.RowOf(entry);
            ++counter;
            for (long c = 1; c <= numberOfColumns; ++c) {
              const auto ci = static_cast<std::size_t>(c);
              dao::Value &typed = values[ci - 1];
              typed = row ? source.Typed(*row, ci - 1, types[ci]) : dao::Value();
              if (typed.IsNull() || types[ci] != dao::dbDouble)
                continue;
              const double x = typed.AsDouble();
              WidenBounds(c, x, easting, northing, depth, bounds);
            }
            values[keyAt] = dao::Value(counter);
            target.Append(values);
            entry = counter;
          }
          if (i % step == 0)
            ShowPercent(feedback, kCaption,
                        static_cast<double>(i) / static_cast<double>(numberOfContaminants) * 100.0);
        }
        target.Close();
        CheckRowsStored(CountTableRows(db, "Selected Data"), counter, "Selected Data");
        return true;
      },
      failure);
  if (!built) {
    CurrentImportWindows().ShowMessage("An error (" + failure +
                                       ") occurred while importing data from the external file.  Import "
                                       "terminating.");
    return;
  }

  GiveControlFieldsTheirColumns(depthField, mediaField, numberOfColumns, columnNames, primaryDataColumns);
  SettleBounds(bounds, threeD);
  feedback.SetProgress(100);
  feedback.SetText("Finished.");
  ok = true;
}

} // namespace modDatabaseOperations
