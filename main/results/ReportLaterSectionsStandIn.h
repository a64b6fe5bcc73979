#pragma once
// Default while the later report sections are not built: nothing is written, the analyst is
// told which section is not available yet, and the section counts as not written.
#include "main/results/ReportLaterSections.h"

namespace results {

class ReportLaterSectionsStandIn : public ReportLaterSections {
public:
  bool Write(LaterSection section, const clsHTMLReport &report) override;
};

} // namespace results
