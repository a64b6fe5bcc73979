#include "main/model/producers/ProgramResults.h"

namespace producers {

ProgramResults &CurrentProgramResults() {
  static ProgramResults results;
  return results;
}

void ResetProgramResults() { CurrentProgramResults() = ProgramResults{}; }

} // namespace producers
