#pragma once
// Default reports while the HTML reports are not built: no report can be made or changed
// yet, so there is never a change to ask about.
#include "main/results/ReportWorkingCopies.h"

namespace results {

class ReportWorkingCopiesStandIn : public ReportWorkingCopies {
public:
  void AskToSaveReportChanges() override {}
};

} // namespace results
