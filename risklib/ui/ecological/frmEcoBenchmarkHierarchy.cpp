/*
 * Sets up the shared two-list hierarchy window for benchmark sources and stores the ordered
 * result. The constructor hands texts, places and control names to EcoHierarchyWindow, and this
 * class's control pointers are then copied from the base's, so both refer to the same widgets.
 * StoreHierarchy checks the list, finds the field for the medium and writes the list there.
 */
#include "risklib/ui/ecological/frmEcoBenchmarkHierarchy.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

frmEcoBenchmarkHierarchy::frmEcoBenchmarkHierarchy(QWidget *parent)
    : EcoHierarchyWindow(
          {.window = "frmEcoBenchmarkHierarchy",
           .caption = "Establish Benchmark Hierarchy",
           .width = 8595,
           .height = 6165,
           .closePolicy = ClosePolicy::Hide,
           .helpContext = 3005,
           .instructions =
               "Select benchmark data sources from the list on the left and add them to the list of "
               "benchmarks to be screened.  Make sure that the list is in the order that you want "
               "them to be accessed.  The first available benchmark (value > 0) from the list on "
               "the right will be used.",
           .sourcesCaption = "Source Benchmarks",
           .usedCaption = "Benchmarks to be Screened",
           .sourcesList = "lstSourceBenchmarks",
           .usedList = "lstScreeningBenchmarks",
           .addButtons = "cmdAddBenchmarks",
           .ok = {1440, 5280, 1380, 405},
           .cancel = {3360, 5280, 1332, 372},
           .help = {5280, 5280, 1335, 375},
           .movesEverySelected = true},
          parent),
      lstSourceBenchmarks(mSources),
      lstScreeningBenchmarks(mUsed), cmdAddBenchmarks{mAdd[0], mAdd[1]}, cmdMoveItem{mMove[0], mMove[1]},
      cmdOK(mOK), cmdCancel(mCancel), cmdHelp(mHelp) {}

// Returns true only after the write went through; the refusals and a caught error give a message
// and false.
bool frmEcoBenchmarkHierarchy::StoreHierarchy(const std::vector<std::string> &entries) {
  if (entries.empty()) {
    plova::Inform("Move at least one benchmark source into the list of benchmarks to be screened, or press "
                  "Cancel.");
    return false;
  }
  const std::string field = ecotables::HierarchyFieldOf(MediaType());
  // An empty field name marks a medium type without a hierarchy field, and nothing is written for
  // it.
  if (field.empty()) {
    plova::Inform("Invalid media type.");
    return false;
  }
  try {
    // A database that was not set is raised as an error here, so it ends in the same message as a
    // failed write.
    if (!mDatabase)
      throw vbrt::RtError(91, "Object variable or With block variable not set");
    modDatabaseRoutines::WriteListIntoField(*mDatabase, ecotables::kHierarchies, field, entries);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The benchmark hierarchy could not be stored (" + error.Description() + ").");
    return false;
  }
  return true;
}
