#include "risklib/ui/ecological/frmEcoTRVHierarchy.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ecological/TRVHierarchyStore.h"

frmEcoTRVHierarchy::frmEcoTRVHierarchy(QWidget *parent)
    : EcoHierarchyWindow(
          {.window = "frmEcoTRVHierarchy",
           .caption = "Establish TRV Hierarchy",
           .width = 8610,
           .height = 5940,
           .closePolicy = ClosePolicy::Cancel,
           .helpContext = 3103,
           .instructions =
               "Select TRV data sources from the list on the left and add them to the list of TRVs "
               "to be used.  Make sure that the list is in the order that you want them to be "
               "accessed.  The first available TRV (value > 0) from the list on the right will be "
               "used.",
           .sourcesCaption = "Source TRVs",
           .usedCaption = "TRVs to be Used",
           .sourcesList = "lstSourceTRVs",
           .usedList = "lstScreeningTRVs",
           .addButtons = "cmdAddTRVs",
           .ok = {1440, 5400, 1140, 375},
           .cancel = {5280, 5400, 1095, 375},
           .help = {3480, 5400, 1095, 375},
           .movesEverySelected = false},
          parent),
      lstSourceTRVs(mSources),
      lstScreeningTRVs(mUsed), cmdAddTRVs{mAdd[0], mAdd[1]}, cmdMoveItem{mMove[0], mMove[1]}, cmdOK(mOK),
      cmdCancel(mCancel), cmdHelp(mHelp) {}

bool frmEcoTRVHierarchy::StoreHierarchy(const std::vector<std::string> &entries) {
  if (trvhierarchy::HierarchyFieldOf(MediaType()).empty()) {
    plova::Inform("Invalid media type.");
    return false;
  }
  try {
    if (!mDatabase)
      throw vbrt::RtError(91, "Object variable or With block variable not set");
    trvhierarchy::StoreHierarchy(*mDatabase, MediaType(), entries);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The TRV hierarchy could not be stored (" + error.Description() +
                  ").  The stored hierarchy was left as it was.");
    return false;
  }
  return true;
}
