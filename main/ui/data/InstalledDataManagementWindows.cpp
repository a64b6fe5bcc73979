// The one in use: the stand-in until the program installs its own.
#include "main/ui/data/DataManagementWindows.h"

#include "main/ui/data/DataManagementWindowsStandIn.h"

namespace datawindows {

namespace {
DataManagementWindows *gInstalled = nullptr;

DataManagementWindows &StandIn() {
  static DataManagementWindowsStandIn standIn;
  return standIn;
}
} // namespace

DataManagementWindows &CurrentDataManagementWindows() {
  return gInstalled ? *gInstalled : StandIn();
}

DataManagementWindows *SetDataManagementWindows(DataManagementWindows *windows) {
  DataManagementWindows *previous = &CurrentDataManagementWindows();
  gInstalled = windows;
  return previous;
}

bool DataManagementWindowsAreInstalled() {
  return &CurrentDataManagementWindows() != &StandIn();
}

} // namespace datawindows
