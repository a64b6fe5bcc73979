#include "main/results/sections/MARSSIMDesignSection.h"

#include "main/results/sections/MARSSIMDesignSectionStandIn.h"

namespace results {

namespace {
MARSSIMDesignSection *gInstalled = nullptr;
}

bool MARSSIMDesignSectionStandIn::DocumentMARSSIMDesign(const clsHTMLReport &,
                                                        std::string &errorDescription) {
  errorDescription = "The MARSSIM design section is not available yet.";
  return false;
}

MARSSIMDesignSection &CurrentMARSSIMDesignSection() {
  static MARSSIMDesignSectionStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

MARSSIMDesignSection *SetMARSSIMDesignSection(MARSSIMDesignSection *section) {
  MARSSIMDesignSection *previous = &CurrentMARSSIMDesignSection();
  gInstalled = section;
  return previous;
}

} // namespace results
