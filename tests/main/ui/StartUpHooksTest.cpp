// What start-up leaves in place: every hook and interface through which the program reaches
// another part of itself is set once the program-wide state is started as start-up starts
// it, so no window or routine finds an empty one when the analyst first uses it.
#include <gtest/gtest.h>

#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/results/ResultsGalleryStore.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/mainwindow/frmControlPanel.h"

namespace {

TEST(StartUp, EveryHookAndInterfaceTheProgramNeedsIsSet) {
  modMiscellaneousCode::ResetSession();

  EXPECT_TRUE(frmControlPanel::RetrieveAnalyteSamples) << "retrieval of a contaminant's samples";
  const modDatabaseOperations::ImportWindows &windows = modDatabaseOperations::CurrentImportWindows();
  const struct {
    const char *name;
    bool set;
  } importHooks[] = {{"ImportDataForm", static_cast<bool>(windows.ImportDataForm)},
                     {"ColumnDefinitionsForm2", static_cast<bool>(windows.ColumnDefinitionsForm2)},
                     {"FieldMatching", static_cast<bool>(windows.FieldMatching)},
                     {"DetectChoice", static_cast<bool>(windows.DetectChoice)},
                     {"ContaminantMatchWindow", static_cast<bool>(windows.ContaminantMatchWindow)},
                     {"EditImportedData", static_cast<bool>(windows.EditImportedData)},
                     {"WriteAllSettings", static_cast<bool>(windows.WriteAllSettings)}};
  for (const auto &hook : importHooks)
    EXPECT_TRUE(hook.set) << hook.name;
  frmStepResultsGallery gallery;
  EXPECT_NE(dynamic_cast<results::ProjectResultsGalleryStore *>(&gallery.Store()), nullptr)
      << "the results gallery writes the project's tables";
}

} // namespace
