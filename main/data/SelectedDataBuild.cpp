// Building Selected Data from Original Data: typed fields, contaminants grouped in
// contaminant order, the control fields, and the extent of the data.
#include "main/data/DataTableSupport.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <cmath>
#include <unordered_map>

namespace modDatabaseOperations {

dao::Value TypedSampleValue(const dao::Value &text, int fieldType) {
  if (text.IsNull())
    return {};
  if (fieldType == dao::dbDouble) {
    if (text.IsNumeric())
      return dao::Value(text.AsDouble());
    auto number = ParseNumberText(text.AsString());
    return number ? dao::Value(*number) : dao::Value();
  }
  if (fieldType == dao::dbDate) {
    if (text.kind() == dao::Value::Kind::Date)
      return text;
    auto date = ParseDateText(text.AsString());
    return date ? dao::Value::Date(*date) : dao::Value();
  }
  return dao::Value(text.AsString());
}

void BuildSelectedDataTable(dao::Database &db, long numberOfContaminants,
                            const std::vector<long> &recordCounts, RecordIdTable &recordIds,
                            long &numberOfColumns, std::vector<std::string> &columnNames,
                            std::vector<long> &primaryDataColumns, double &minimumEasting,
                            double &maximumEasting, double &minimumNorthing, double &maximumNorthing,
                            double &minimumDepth, double &maximumDepth, bool &threeD, long firstChemicalId,
                            QWidget *progressWindow, QLabel *label, QProgressBar *bar, bool &ok) {
  ok = false;
  auto ignore = [](auto step) {
    try {
      step();
    } catch (const vbrt::RtError &) {
    }
  };
  if (numberOfContaminants <= 0) {
    ok = true;
    return;
  }
  if (progressWindow)
    progressWindow->show();
  if (bar) {
    bar->setMaximum(100);
    bar->setMinimum(0);
    bar->setValue(0);
  }
  SetProgressLabel(label, "Constructing selected samples database 0%");
  const long step =
      std::max(1L, static_cast<long>(std::nearbyint(static_cast<double>(numberOfContaminants) * 0.05)));
  std::string mediaField, depthField;
  ignore([&] {
    CreateSampleDataTable(db, numberOfColumns, primaryDataColumns, columnNames, "Selected Data", mediaField,
                          depthField);
  });
  minimumEasting = minimumNorthing = minimumDepth = 1e20;
  maximumEasting = maximumNorthing = maximumDepth = -1e20;
  const long easting = primaryDataColumns.at(kRoleEasting), northing = primaryDataColumns.at(kRoleNorthing),
             depth = primaryDataColumns.at(kRoleDepth);
  auto &workspace = dao::DBEngine().Workspaces(0);
  workspace.BeginTrans();
  ignore([&] {
    // Original Data is read once into memory, keyed by TableIndexer.
    std::unordered_map<long, std::vector<dao::Value>> original;
    auto source = db.OpenRecordset("Original Data", dao::dbOpenTable);
    const int keyOrdinal = source->Fields().IndexOf("TableIndexer");
    while (!source->Eof()) {
      std::vector<dao::Value> row(static_cast<std::size_t>(numberOfColumns) + 1);
      for (long c = 1; c <= numberOfColumns; ++c)
        row[static_cast<std::size_t>(c)] = source->Fields(static_cast<int>(c - 1)).Value();
      original.emplace(static_cast<long>(source->Fields(keyOrdinal).Value().AsLong()), std::move(row));
      source->MoveNext();
    }
    source->Close();
    auto target = db.OpenRecordset("Selected Data", dao::dbOpenTable);
    std::vector<int> types(static_cast<std::size_t>(numberOfColumns) + 1, dao::dbText);
    for (long c = 1; c <= numberOfColumns; ++c)
      types[static_cast<std::size_t>(c)] = target->Fields(static_cast<int>(c - 1)).Type();
    auto &fields = target->Fields();
    const int keyField = fields.IndexOf("TableIndexer"), duplicateField = fields.IndexOf("DuplicateID"),
              chemicalField = fields.IndexOf("ChemicalId"),
              includedField = fields.IndexOf("ContaminantIsIncluded"),
              depthOrdinal = depthField.empty() ? -1 : fields.IndexOf(depthField),
              mediaOrdinal = mediaField.empty() ? -1 : fields.IndexOf(mediaField);
    long counter = 0;
    for (long i = 1; i <= numberOfContaminants; ++i) {
      const long count =
          static_cast<std::size_t>(i) < recordCounts.size() ? recordCounts[static_cast<std::size_t>(i)] : 0;
      for (long k = 1; k <= count; ++k) {
        long &entry = recordIds.at(static_cast<std::size_t>(k)).at(static_cast<std::size_t>(i));
        auto found = original.find(entry);
        ++counter;
        ignore([&] {
          target->AddNew();
          for (long c = 1; c <= numberOfColumns; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            dao::Value typed =
                found == original.end() ? dao::Value() : TypedSampleValue(found->second[ci], types[ci]);
            target->Fields(static_cast<int>(c - 1)).SetValue(typed);
            if (typed.IsNull() || types[ci] != dao::dbDouble)
              continue;
            const double x = typed.AsDouble();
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
          fields[keyField].SetValue(dao::Value(counter));
          if (depthOrdinal >= 0)
            fields[depthOrdinal].SetValue(dao::Value(0.0));
          if (mediaOrdinal >= 0)
            fields[mediaOrdinal].SetValue(dao::Value("Basic"));
          fields[duplicateField].SetValue(dao::Value(0L));
          fields[chemicalField].SetValue(dao::Value(firstChemicalId + i - 1));
          fields[includedField].SetValue(dao::Value(-1L));
          target->Update();
        });
        entry = counter;
      }
      if (i % step == 0) {
        double percent = static_cast<double>(i) / static_cast<double>(numberOfContaminants) * 100.0;
        if (bar)
          bar->setValue(static_cast<int>(percent));
        SetProgressLabel(label, "Constructing selected samples database " + PercentText(percent) + "%");
      }
    }
    target->Close();
  });
  workspace.CommitTrans();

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
  if (minimumDepth == 1e20)
    minimumDepth = 0;
  if (maximumDepth == -1e20)
    maximumDepth = 0;
  threeD = minimumDepth != maximumDepth;
  if (minimumEasting == maximumEasting) {
    minimumEasting -= 0.01;
    maximumEasting += 0.01;
  }
  if (minimumNorthing == maximumNorthing) {
    minimumNorthing -= 0.01;
    maximumNorthing += 0.01;
  }
  if (bar)
    bar->setValue(100);
  SetProgressLabel(label, "Finished.");
  if (progressWindow)
    progressWindow->hide();
  ok = true;
}

} // namespace modDatabaseOperations
