#pragma once
// What the MARSSIM sample design step shows: the entries of its design list, the
// specification rows of a locked design, and the class, test and grid choices of an unlocked
// one.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class StepForm;
class clsMARSSIMSampleDesign;
class colMARSSIMSampleDesigns;

namespace design {

// "(New)" (except under the MARSSIM data analysis, type 5) ahead of the names in ascending
// text order (letter case ignored) of the designs the step offers: all of them, but under
// type 5 only those matched to `chemicalId`, unless the medium is the Results Gallery (10).
std::vector<std::string> MARSSIMDesignListEntries(const colMARSSIMSampleDesigns *designs, long analysisType,
                                                  long chemicalId, long medium);
// The twenty caption / value rows of a locked design's specification.
std::vector<std::pair<std::string, std::string>> LockedDesignSpecRows(const clsMARSSIMSampleDesign &design);
// Writes the rows into lblSpec / lblValue 0 to 19 of the step.
void FillInLockedDesignSpecs(StepForm &step, const clsMARSSIMSampleDesign &design);
// The design an entry of the list stands for: a fresh design for "(New)", the held design of
// that name otherwise; none when the name is not held.
std::shared_ptr<clsMARSSIMSampleDesign> DesignOfEntry(const colMARSSIMSampleDesigns *designs,
                                                      const std::string &entry);
// Sets the step's controls for the design: the specification of a locked design, the
// class, test and grid style of a named unlocked one, Triangular for a fresh one when no grid
// style is chosen.
void SetupFormForDesign(StepForm &step, const clsMARSSIMSampleDesign &design);

// A step whose class or test options were all cleared (a window reset) stands on class I and
// the rank sum test again, as a new step does.
void SelectDefaultChoicesWhereNoneIs(StepForm &step);

} // namespace design
