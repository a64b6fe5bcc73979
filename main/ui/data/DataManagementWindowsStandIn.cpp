#include "main/ui/data/DataManagementWindowsStandIn.h"

#include "platform/forms/MsgBox.h"

namespace datawindows {

bool DataManagementWindowsStandIn::ShowEditor(DataEditorSetup &) {
  forms::MsgBox("The data editor is not available yet.", forms::vbInformation);
  return false;
}

bool DataManagementWindowsStandIn::ShowInformation() {
  forms::MsgBox("The information grid is not available yet.", forms::vbInformation);
  return false;
}

bool DataManagementWindowsStandIn::AskForNewContaminant(long &, std::string &, std::string &,
                                                        const clsMediaData &, QWidget *) {
  forms::MsgBox("Adding new data directly is not available yet.", forms::vbInformation);
  return false;
}

} // namespace datawindows
