#pragma once
// The working copies of the open project's reports when the project closes: the viewer's
// unapplied text goes into its working copy first, so that the question sees those edits too.
#include "main/results/ReportWorkingCopies.h"

namespace results {

class ReportWorkingCopiesOfProject : public ReportWorkingCopies {
public:
  void AskToSaveReportChanges(const kova::Session &session) override;
};

} // namespace results
