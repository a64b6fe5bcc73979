/*
 * Keeps one process-wide pointer to the sample design engines and falls back to a built-in object
 * that declines each request by returning false.
 */
#include "main/model/producers/SampleDesignEngines.h"

namespace producers {

namespace {

class NoSampleDesignEngines : public SampleDesignEngines {
public:
  bool Run(long, const PictureInputs &, PictureResults &, std::optional<long> &, clsErrorReport &,
           const PooledRiskRequest *) override {
    return false;
  }
  bool OptimizeAreaOfConcern(const PictureInputs &, const modGeneralModeling::AreaOfConcernRequest &,
                             model::ModellingCore &, clsRemedialDesign &, PictureResults &, double &,
                             clsErrorReport &) override {
    return false;
  }
};

// Not owned: the installer must keep the object alive while it is installed.
SampleDesignEngines *gInstalled = nullptr;

} // namespace

SampleDesignEngines &CurrentSampleDesignEngines() {
  static NoSampleDesignEngines none;
  return gInstalled ? *gInstalled : none;
}

SampleDesignEngines *SetSampleDesignEngines(SampleDesignEngines *engines) {
  // Read before the overwrite; with nothing installed this is the default object, not null, and it
  // can be passed back later.
  SampleDesignEngines *previous = &CurrentSampleDesignEngines();
  gInstalled = engines;
  return previous;
}

} // namespace producers
