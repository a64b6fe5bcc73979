#pragma once
// Default while the sample data management windows are not built: each window tells the
// analyst it is not available yet and gives the answer of a cancelled window, so no
// command goes on as if the analyst had edited or named anything.
#include "main/ui/data/DataManagementWindows.h"

namespace datawindows {

class DataManagementWindowsStandIn : public DataManagementWindows {
public:
  bool ShowEditor(DataEditorSetup &setup) override;
  bool ShowInformation() override;
  bool AskForNewContaminant(long &mediaId, std::string &name, std::string &cas, const clsMediaData &media,
                            QWidget *caller) override;
};

} // namespace datawindows
