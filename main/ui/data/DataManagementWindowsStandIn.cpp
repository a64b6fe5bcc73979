#include "main/ui/data/DataManagementWindowsStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace datawindows {

bool DataManagementWindowsStandIn::ShowEditor(DataEditorSetup &) {
  plova::SayNotAvailable("The data editor");
  return false;
}

bool DataManagementWindowsStandIn::ShowInformation() {
  plova::SayNotAvailable("The information grid");
  return false;
}

bool DataManagementWindowsStandIn::AskForNewContaminant(long &, std::string &, std::string &,
                                                        const clsMediaData &, QWidget *) {
  plova::SayNotAvailable("Adding new data directly");
  return false;
}

} // namespace datawindows
