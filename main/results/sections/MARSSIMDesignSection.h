#pragma once
// The report section of the current MARSSIM survey design, which the sample design section
// includes. It is written by the MARSSIM report writers; until they are installed the
// stand-in writes nothing and says the section is not available yet.
#include <string>

class clsHTMLReport;

namespace results {

class MARSSIMDesignSection {
public:
  virtual ~MARSSIMDesignSection() = default;
  // Appends the MARSSIM heading and table to the report's working copy; false with the
  // reason when nothing or only part of it was written.
  [[nodiscard]] virtual bool DocumentMARSSIMDesign(const clsHTMLReport &report,
                                                   std::string &errorDescription) = 0;
};

// The writer in use; never null.
MARSSIMDesignSection &CurrentMARSSIMDesignSection();
// Installs a writer the caller keeps alive (nullptr restores the stand-in); gives the
// previous one.
MARSSIMDesignSection *SetMARSSIMDesignSection(MARSSIMDesignSection *section);

} // namespace results
