#pragma once
// The program's picture set-ups as the draw dispatcher calls them: each gathers the inputs
// its set-up reads from the session (the current analyte's samples and blocks) and the
// program-wide state (the graph description, legends, title and axis format sets, the
// analysis and design records) and calls it.
#include "main/plot/PictureSetups.h"

struct CurrentAnalyteData;

namespace kova {
class Session;
}

namespace plot {

class PictureSetupsLibrary : public PictureSetups {
public:
  explicit PictureSetupsLibrary(kova::Session &session) : mSession(session) {}

  bool SetupResultsGalleryPicture(DrawContext &draw) override;
  bool SetupRoseDiagram(DrawContext &draw) override;
  bool SetupHistogramGraph(DrawContext &draw) override;
  bool SetupCDFGraph(DrawContext &draw) override;
  bool SetupCorrelationModelGraph(DrawContext &draw) override;
  bool SetupCostCurveGraph(DrawContext &draw) override;
  bool SetupSiteMap(DrawContext &draw) override;
  bool SetupDataPlotMap(DrawContext &draw) override;
  bool SetupCrossValidationMap(DrawContext &draw) override;
  bool SetupGeneralDataScreenMap(DrawContext &draw) override;
  bool SetupDataScreenMap(DrawContext &draw) override;
  bool SetupTotalPointRiskMap(DrawContext &draw) override;
  bool SetupPointDoseMap(DrawContext &draw) override;
  bool SetupGridMap(DrawContext &draw) override;
  bool SetupBlockMap(DrawContext &draw) override;
  bool SetupNewSampleMap(DrawContext &draw) override;

private:
  const CurrentAnalyteData &Analyte() const;

  kova::Session &mSession;
};

} // namespace plot
