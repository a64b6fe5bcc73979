// The selection lists: media, data names, layers, layer designs and polygon levels, and
// the layer design an analysis works on.
#include <algorithm>

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "main/core/MediaAnalysisCompatibility.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsResult.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modGeneral.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

namespace {

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// Counts the available media upwards until the count reaches the combo's row plus one. If 7, 8 and
// 9 are the available media, skipSpecial makes row 1 mean medium 9, because 8 isn't counted. With
// no row selected the index is -1, the target count is 0, which is never met, and the result is 0.
long MediaIdAtIndex(const QComboBox &combo, const clsMediaData &media, bool skipSpecial) {
  long counted = 0;
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    if (skipSpecial && (id == 8 || id == 10))
      continue;
    if (!media.MediaIsAvailable(id))
      continue;
    ++counted;
    if (counted == combo.currentIndex() + 1)
      return id;
  }
  return 0;
}

// Refills of a list raise no Click of their own: only the final choice does, as when
// the list's position is set from code.
void ClearListQuietly(QComboBox &combo) {
  if (auto *list = qobject_cast<forms::FormsComboBox *>(&combo)) {
    list->Clear();
    return;
  }
  const QSignalBlocker quiet(&combo);
  combo.clear();
}

void AddToListQuietly(QComboBox &combo, const QString &text) {
  if (auto *list = qobject_cast<forms::FormsComboBox *>(&combo)) {
    list->AddItem(text);
    return;
  }
  // A plain QComboBox selects row 0 by itself when its first item arrives and signals that change,
  // so its signals stay blocked until this function returns.
  const QSignalBlocker quiet(&combo);
  combo.addItem(text);
}

} // namespace

// Ids come out in ascending order, and a medium's place in this vector is its row in the combo
// that FillMediaCombo fills. With media 1, 3 and 4 available and 3 ruled out by the analysis type,
// the result is {1, 4}, so row 1 means medium 4. An analysisType of 0 switches the compatibility
// test off.
std::vector<long> OfferedMedia(const clsMediaData &media, long analysisType) {
  std::vector<long> offered;
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id)
    if (media.MediaIsAvailable(id) &&
        (analysisType == 0 || kova::analyses::MediaTypeAndAnalysisTypeAreCompatible(id, analysisType)))
      offered.push_back(id);
  return offered;
}

int PositionOfTheOfferedMedium(const clsMediaData &media, long medium, long analysisType) {
  const std::vector<long> offered = OfferedMedia(media, analysisType);
  const auto at = std::find(offered.begin(), offered.end(), medium);
  return at == offered.end() ? -1 : static_cast<int>(at - offered.begin());
}

void FillMediaCombo(QComboBox &combo, const clsMediaData &media, clsSelectionState *selection,
                    long analysisType) {
  ClearListQuietly(combo);
  int wanted = -1;
  for (const long id : OfferedMedia(media, analysisType)) {
    // The count is read before the item is added, so it equals the row this medium is about to
    // get.
    if (selection && selection->MediaType() != 0 && selection->MediaType() == id)
      wanted = combo.count();
    AddToListQuietly(combo, Q(media.FullMediaName(id)));
  }
  if (combo.count() > 0)
    combo.setCurrentIndex(wanted >= 0 ? wanted : 0);
}

long FirstAvailableMedia(const clsMediaData &media) {
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id)
    if (media.MediaIsAvailable(id))
      return id;
  return 0;
}

// Rebuilds the offered list instead of reading the item's text, so analysisType must be the one
// the combo was filled with; another value can shift the rows. No selection, or a row past the
// list, gives 0.
long MediaIdFromComboIndex(const QComboBox &combo, const clsMediaData &media, long analysisType) {
  const std::vector<long> offered = OfferedMedia(media, analysisType);
  const int index = combo.currentIndex();
  return index >= 0 && index < static_cast<int>(offered.size()) ? offered[static_cast<size_t>(index)] : 0;
}

long MediaIdFromComboIndexWithoutSpecialMedia(const QComboBox &combo, const clsMediaData &media) {
  return MediaIdAtIndex(combo, media, true);
}

// The entries of numbersOut count from 1: entry 0 is a filler and row r belongs to numbersOut[r +
// 1]. With three analytes, rows 0 to 2 match entries 1 to 3, and "Pooled Data" takes row 3, which
// has no entry.
void FillAnalyteCombo(dao::Database *db, long count, const std::vector<bool> &included,
                      const std::vector<long> &contaminantsOfMedium, const clsMediaData &media,
                      const std::vector<std::string> &names, std::vector<long> &numbersOut, QComboBox &combo,
                      bool offerPooledData, clsSelectionState *selection, long pooledDataNumber,
                      const std::string &noDataMessage) {
  ClearListQuietly(combo);
  std::vector<std::string> assigned = names;
  std::vector<std::string> cas;
  std::vector<bool> official;
  std::vector<long> indexes;
  // A missing table leaves every assigned name empty.
  std::fill(assigned.begin(), assigned.end(), std::string());
  vbrt::IgnoreErrors([&] {
    if (db)
      modGeneral::ReadAnalysisIndexesTable(*db, "General Indexes", assigned, cas, official, indexes);
  });
  std::vector<std::string> sortedNames;
  // Reset first, so that a sort that fails before writing anything leaves no numbers of an earlier
  // fill behind.
  numbersOut.assign(1, 0);
  vbrt::IgnoreErrors([&] {
    modGeneral::SortAnalyteNamesAlphabetically(db, count, included, true, contaminantsOfMedium,
                                               media.MediaId(), names, sortedNames, numbersOut);
  });
  long added = 0;
  for (size_t i = 1; i < sortedNames.size() && i < numbersOut.size(); ++i) {
    const long number = numbersOut[i];
    const std::string &name = sortedNames[i];
    const std::string assignedName = number >= 0 && static_cast<size_t>(number) < assigned.size()
                                         ? assigned[static_cast<size_t>(number)]
                                         : "";
    AddToListQuietly(combo, Q(assignedName == name ? name : name + " (" + assignedName + ")"));
    ++added;
  }
  if (selection)
    selection->setNumberOfContaminantsInAnalyteComboBox(added);
  if (added > 0) {
    const bool pooledOffered = offerPooledData && media.MediaId() != 8 && media.MediaId() != 10;
    if (pooledOffered)
      AddToListQuietly(combo, "Pooled Data");
    if (!selection) {
      combo.setCurrentIndex(0);
      return;
    }
    // The stored analyte is looked for among the listed numbers first and then as the pooled data
    // number. If neither matches, the first analyte replaces it.
    if (selection->Analyte() != 0) {
      for (long i = 1; i <= added; ++i) {
        if (numbersOut[static_cast<size_t>(i)] == selection->Analyte()) {
          combo.setCurrentIndex(static_cast<int>(i - 1));
          return;
        }
      }
      if (pooledOffered && pooledDataNumber != 0 && selection->Analyte() == pooledDataNumber) {
        combo.setCurrentIndex(static_cast<int>(added));
        return;
      }
    }
    // The selection is updated before the row, so that code reacting to the row change already
    // finds the new analyte.
    selection->setAnalyte(numbersOut[1]);
    combo.setCurrentIndex(0);
    return;
  }
  forms::MsgBox(Q(noDataMessage));
  AddToListQuietly(combo, "None Available");
  // The placeholder row stands for no analyte, so the flag is up while it is selected and handlers
  // that test the flag can ignore the change.
  modGlobalVariables::gbSuppressClickEvent = true;
  combo.setCurrentIndex(0);
  modGlobalVariables::gbSuppressClickEvent = false;
}

// Runs the same sort as FillAnalyteCombo, so with equal arguments it gives the number behind row 0
// of that list. Entry 0 is a filler here too; without an entry 1 the result is 0.
long FirstAnalyteOfMedia(dao::Database *db, long count, const std::vector<bool> &included,
                         const std::vector<long> &contaminantsOfMedium, const clsMediaData &media,
                         const std::vector<std::string> &names) {
  std::vector<std::string> sortedNames;
  std::vector<long> numbers;
  vbrt::IgnoreErrors([&] {
    modGeneral::SortAnalyteNamesAlphabetically(db, count, included, true, contaminantsOfMedium,
                                               media.MediaId(), names, sortedNames, numbers);
  });
  return numbers.size() > 1 ? numbers[1] : 0;
}

void FillLayerCombo(const colLayer &layers, QComboBox &combo) {
  ClearListQuietly(combo);
  for (const auto &layer : layers) {
    // Equal limits mark a single plane, for which the half-open range would hold no Z at all.
    if (layer->ZMinimum() == layer->ZMaximum())
      AddToListQuietly(combo, Q("Z = " + vbrt::GeneralNumber(layer->ZMinimum())));
    else
      AddToListQuietly(combo, Q(vbrt::GeneralNumber(layer->ZMinimum()) + " <= Z < " +
                                vbrt::GeneralNumber(layer->ZMaximum())));
  }
  const long current = layers.CurrentLayerID();
  // Layer ids start at 1 and rows at 0, so id 3 selects row 2. An id of 0 or below, or one past
  // the list, falls back to row 0.
  const int index = current <= 0 ? 0 : static_cast<int>(current - 1);
  combo.setCurrentIndex(index < combo.count() ? index : 0);
}

void DescribeLayersInList(const colLayer &layers, QListWidget &list) {
  list.clear();
  for (const auto &layer : layers) {
    std::string line = vbrt::GeneralNumber(layer->ZMinimum()) + "-" + vbrt::GeneralNumber(layer->ZMaximum());
    const std::string state = layer->Interpolate() ? "Active" : "Inactive";
    if (layer->PolygonLevel())
      line += " (" + state + " with " + layer->PolygonLevel()->Name() + " polygons)";
    else
      line += " (" + state + " with no polygons)";
    list.addItem(Q(line));
  }
}

void FillLayerDesignCombo(const colLayerDesigns &designs, QComboBox &combo, bool selectOne,
                          const std::string &nameToSelect) {
  ClearListQuietly(combo);
  for (const auto &design : designs)
    if (!design->HideFromList())
      AddToListQuietly(combo, Q(design->Name()));
  if (!selectOne || combo.count() == 0)
    return;
  // Hidden designs are not in the combo, so asking for one by name ends on the first row.
  const int found = combo.findText(Q(nameToSelect), Qt::MatchExactly);
  combo.setCurrentIndex(found >= 0 ? found : 0);
}

// Locked levels are left out, so a row need not match the level's place in the collection. With A
// locked and B and C free, the rows are (None), B and C, and asking for C selects row 2. A name
// that isn't listed selects (None).
void FillPolygonLevelCombo(const colPolygonLevels &levels, QComboBox &combo,
                           const std::string &nameToSelect) {
  ClearListQuietly(combo);
  AddToListQuietly(combo, "(None)");
  int selected = 0;
  for (const auto &level : levels) {
    if (level->Locked())
      continue;
    AddToListQuietly(combo, Q(level->Name()));
    if (level->Name() == nameToSelect)
      selected = combo.count() - 1;
  }
  combo.setCurrentIndex(selected);
}

void SetComboIndexSafely(QComboBox &combo, long index) {
  combo.setCurrentIndex(index >= 0 && index < combo.count() ? static_cast<int>(index) : 0);
}

// The vectors count from 1, with a filler in entry 0. For groups {0, 2, 1, 2} and wanted group 2,
// positionsOut becomes {0, 1, 3} and countOut 2, so positionsOut leads from a place in the result
// back to the input. A count larger than either input vector is cut short by the loop.
void SelectNamesOfGroup(long count, const std::vector<std::string> &names, const std::vector<long> &groups,
                        long wantedGroup, std::vector<std::string> &namesOut, std::vector<long> &positionsOut,
                        long &countOut) {
  namesOut.assign(1, std::string());
  positionsOut.assign(1, 0);
  countOut = 0;
  for (long i = 1; i <= count && i < static_cast<long>(names.size()) && i < static_cast<long>(groups.size());
       ++i) {
    if (groups[static_cast<size_t>(i)] != wantedGroup)
      continue;
    namesOut.push_back(names[static_cast<size_t>(i)]);
    positionsOut.push_back(i);
    ++countOut;
  }
}

void SelectLayerDesignForAnalysis(long kovaFileType, long mediaId, colLayerDesigns &designs,
                                  std::shared_ptr<colLayer> &layersOut, const clsAnalysisTypes &analysisTypes,
                                  const std::string &surfaceDesignName, const clsSelectionState &selection,
                                  const clsMARSSIMSampleDesign *marssimDesign, const clsResult *result,
                                  const std::string &priorLayerDesignName) {
  // Name and layer are noted before anything is switched, because the last step compares the
  // chosen design with the one that was current on entry.
  const std::string previousName = designs.CurrentLayerDesignName();
  long previousLayer = 0;
  if (!previousName.empty()) {
    auto current = designs.CurrentLayerDesign();
    if (current && current->Layers() && current->Layers()->CurrentLayerID() >= 1)
      previousLayer = current->Layers()->CurrentLayerID();
  }
  std::shared_ptr<clsLayerDesign> chosen;
  if (kovaFileType == 2) {
    if (selection.interview() != 27) {
      chosen = designs.Item(designs.LastNonFixedLayerDesign());
    } else if (marssimDesign && marssimDesign->MARSSIMDesignWasLocked()) {
      // A locked sample design keeps its own layer design, which goes before a lookup by name.
      chosen = marssimDesign->LayerDesign() ? marssimDesign->LayerDesign()
                                            : designs.Item(marssimDesign->LayerDesignName());
    } else {
      chosen = designs.Item(designs.LastNonFixedLayerDesign());
      const auto &layers = chosen->Layers();
      // Both vertical limits at 0 mean that the design stays on the surface and can be kept.
      // Layers reaching from 0 to 2 give a maximum of 2, so the surface design takes its place.
      if (layers && layers->Count() > 0 && (layers->VerticalMaximum() != 0 || layers->VerticalMinimum() != 0))
        chosen = designs.Item(surfaceDesignName);
    }
  } else {
    // The order of the tests matters: media 8 and 10 bring their own design, whatever analysis is
    // selected. Medium 10 without a result falls through to the later tests.
    if (mediaId == 8)
      chosen = designs.Item(priorLayerDesignName);
    else if (mediaId == 10 && result)
      chosen = designs.Item(result->LayerDesignName());
    else if (analysisTypes.SelectedAnalysis() == kova::analyses::kMARSSIMDataAnalysis && marssimDesign)
      chosen = marssimDesign->LayerDesign() ? marssimDesign->LayerDesign()
                                            : designs.Item(marssimDesign->LayerDesignName());
    else
      chosen = designs.Item(designs.LastNonFixedLayerDesign());
  }
  layersOut = chosen->Layers();
  designs.setCurrentLayerDesignName(chosen->Name());
  // Another design starts at its first layer. The same design gets its earlier layer back, since
  // the chosen object may be the sample design's own and not the one whose layer was noted. If no
  // layer was noted, the layer id is left alone.
  if (chosen->Name() != previousName)
    layersOut->setCurrentLayerID(1);
  else if (previousLayer >= 1)
    layersOut->setCurrentLayerID(previousLayer);
}

bool DesignUsesWilcoxonRankSumTest(const clsMARSSIMSampleDesign *design) {
  return design && design->StatisticalTest() == 2;
}

} // namespace modDatabaseOperations
