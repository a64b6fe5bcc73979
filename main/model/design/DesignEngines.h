#pragma once
// The sample design engines of this folder by design type code, run on the program-wide
// design settings (core, separation and selected-data options, the requested number, the
// general design record with its seeds and grid records, the data extent). The
// area-of-concern design runs on the request the new-sample picture assembles, through its
// own entry of the installed engines.
#include <optional>

#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace producers {
struct PooledRiskRequest;
}

namespace design {

// True when the code has an engine here; it then ran. `returned` receives the count the
// design reports as returned when that is not simply the number of points placed. A pooled
// entry under the estimate-ranking designs (1, 14) is ranked on the pooled risk map of
// `pooled`; without one it is refused.
bool RunDesignEngine(long type, const producers::PictureInputs &inputs, producers::PictureResults &results,
                     std::optional<long> &returned, clsErrorReport &errors,
                     const producers::PooledRiskRequest *pooled = nullptr);

// Makes these engines the ones the new-sample picture runs (at start-up).
void InstallSampleDesignEngines();

} // namespace design
