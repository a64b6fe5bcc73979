#pragma once
// Stand-in of the MARSSIM report section: writes nothing and never reports it as written.
#include "main/results/sections/MARSSIMDesignSection.h"

namespace results {

class MARSSIMDesignSectionStandIn : public MARSSIMDesignSection {
public:
  [[nodiscard]] bool DocumentMARSSIMDesign(const clsHTMLReport &report,
                                           std::string &errorDescription) override;
};

} // namespace results
