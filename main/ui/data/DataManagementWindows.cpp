#include "main/ui/data/DataManagementWindows.h"

#include "main/ui/data/DataManagementWindowsStandIn.h"

namespace datawindows {

namespace {
DataManagementWindows *gInstalled = nullptr;
}

DataManagementWindows &CurrentDataManagementWindows() {
  static DataManagementWindowsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

DataManagementWindows *SetDataManagementWindows(DataManagementWindows *windows) {
  DataManagementWindows *previous = &CurrentDataManagementWindows();
  gInstalled = windows;
  return previous;
}

bool DataManagementWindowsAreInstalled() {
  return gInstalled != nullptr;
}

} // namespace datawindows
