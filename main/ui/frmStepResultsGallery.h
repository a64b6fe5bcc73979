#pragma once
// The results gallery step: stores the current picture as a named result of the project's
// results gallery and registers it as a new contaminant of the medium "Results Gallery".
#include <functional>
#include <string>
#include <vector>

#include "main/results/ResultsGalleryStore.h"
#include "main/ui/StepForm.h"

class QLineEdit;
class QListWidget;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class colResults;

class frmStepResultsGallery : public StepForm {
  Q_OBJECT
public:
  frmStepResultsGallery();

  // Shows the names of the stored results in the collection's order.
  void PopulateResultsGalleryListBox(const colResults &results);
  // "Add": checks the typed name, then stores the current picture under it.
  void cmdAddToResultGallery_Click();
  // What a result is written with: the project's tables unless another store is given (a
  // test's, to watch the calls or make one fail); nullptr goes back to the project's.
  results::ResultsGalleryStore &Store() { return mStore ? *mStore : mProjectStore; }
  void UseStore(results::ResultsGalleryStore *store) { mStore = store; }

  // The stamp that names a result's fixed layer design: date and time down to the
  // millisecond, year first.
  static std::string LayerDesignStamp();
  // The step panel's refresh after a result became a contaminant; the main window's panel
  // when not replaced.
  static inline std::function<void()> RefreshStepPanel;

  QLineEdit *txtNewResultName;
  QListWidget *lstCurrentResultGalleryNames;

private:
  // The refusal message of the first check that the typed name fails; empty when it passes.
  std::string NameRefusal(const std::string &name) const;
  // Stores the result; false (with the message shown and every addition undone) when a
  // step failed.
  [[nodiscard]] bool StoreResult(const std::string &name);

  results::ProjectResultsGalleryStore mProjectStore;
  results::ResultsGalleryStore *mStore = nullptr;
};
