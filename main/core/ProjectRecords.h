#pragma once
// The records of the open project and of the analyst's settings that the program's windows,
// steps and producers share: analysis types and media, the site's layers, boundaries and grids,
// the estimation, variography and design settings, the risk choices, the picture's properties,
// titles, legends and axis formats, the results and the reports. Start-up and the open create
// them, closing the project releases most of them (see modGlobalVariables); each session holds
// its own set, so a fresh session starts with none.
#include <memory>
#include <vector>

class clsAOCSampleDesignParameters;
class clsAlphaBetaData;
class clsAnalysisTypes;
class clsCrossValidationInformation;
class clsDataSpatialExtent;
class clsDuplicatesData;
class clsEcologicalRiskParameters;
class clsElipGrid;
class clsGraphStructure;
class clsGISDraw;
class clsGridDefinition;
class clsMARSSIMSampleDesign;
class clsMediaData;
class clsMorvelEllipGridParameters;
class clsPictureProperties;
class clsQuantileTestParameters;
class clsQueryParameters;
class clsRemedialDesign;
class clsResult;
class clsRiskParameters;
class clsSampleDesignParameters;
class clsSignTestParameters;
class clsWilcoxonRankSumParameters;
class colAxisFormats;
class colGeospatialParameters;
class colHTMLReports;
class colLayer;
class colLayerDesigns;
class colLegends;
class colMARSSIMSampleDesigns;
class colPolygonLevels;
class colResults;
class colTitles;
class colVariographySets;

namespace kova {

// Four doubles in this order: minimum easting, maximum easting, minimum northing,
// maximum northing.
struct GISExtent {
  double MinimumEasting = 0;
  double MaximumEasting = 0;
  double MinimumNorthing = 0;
  double MaximumNorthing = 0;
};

struct ProjectRecords {
  // What is analysed, where, and the site.
  std::shared_ptr<clsAnalysisTypes> analysisTypes;
  std::shared_ptr<clsMediaData> mediaData;
  std::shared_ptr<colLayer> layers;
  std::shared_ptr<colLayerDesigns> layerDesigns;
  std::shared_ptr<colPolygonLevels> polygonLevels;
  std::shared_ptr<clsDataSpatialExtent> siteBoundaries;
  std::shared_ptr<clsDataSpatialExtent> dataExtent;
  std::shared_ptr<clsDataSpatialExtent> userDefinedSite;
  // Whether the site boundary follows the samples: true until the analyst sets one (Apply,
  // Draw, Snap, a typed boundary, an overlay's extent), as the project records it. While it
  // follows, the boundary is the extent of the samples of the contaminant shown, and the
  // project keeps the extent of all its samples as its boundary, as a new project does.
  bool siteBoundaryFollowsTheSamples = false;
  // Whether allSamplesExtent has been worked out since the load (at the first retrieval of
  // samples); while the boundary follows the samples, allSamplesExtent is the extent of all
  // samples (null otherwise).
  bool siteBoundaryOriginKnown = false;
  std::shared_ptr<clsDataSpatialExtent> allSamplesExtent;
  // The site boundary over which the default search radii were last worked out (null: not
  // since the load): the defaults follow the boundary the project holds.
  std::shared_ptr<clsDataSpatialExtent> searchDefaultsSite;
  // A new or closed project: nothing is known of its boundary until it is read.
  void ForgetTheSampleFollowingBoundary() {
    siteBoundaryFollowsTheSamples = false;
    siteBoundaryOriginKnown = false;
    allSamplesExtent.reset();
    searchDefaultsSite.reset();
  }
  std::shared_ptr<clsGridDefinition> projectGridDefinition;
  std::shared_ptr<clsGridDefinition> sampleGridDefinition;
  std::shared_ptr<clsGridDefinition> gridDefinition;
  // The GIS overlays drawn on the site (1..numberOfGISLayers) and their joint extent.
  long numberOfGISLayers = 0;
  std::vector<std::shared_ptr<clsGISDraw>> gisDraw;
  GISExtent gisExtent;
  // The data query and the duplicates found by it.
  std::shared_ptr<clsQueryParameters> queryParameters;
  std::shared_ptr<clsDuplicatesData> duplicatesData;
  // Estimation and variography.
  std::shared_ptr<colGeospatialParameters> geospatialParameters;
  std::shared_ptr<colVariographySets> variographySets;
  std::shared_ptr<clsCrossValidationInformation> crossValidationInformation;
  std::shared_ptr<clsAlphaBetaData> alphaBetaData;
  // Decisions, risk and sample designs.
  std::shared_ptr<clsRemedialDesign> remedialDesign;
  std::shared_ptr<clsRiskParameters> riskParameters;
  std::shared_ptr<clsEcologicalRiskParameters> ecologicalRiskParameters;
  std::shared_ptr<clsSampleDesignParameters> sampleDesignParameters;
  std::shared_ptr<clsAOCSampleDesignParameters> aocSampleDesignParameters;
  std::shared_ptr<clsElipGrid> elipGrid;
  // The 2D hot-spot design as the analyst set it, while `elipGrid` holds what the last sample
  // design run worked with (the step's defaults for what was never given, the lengths it found);
  // null when the two are the same. A save writes this one.
  std::shared_ptr<clsElipGrid> heldElipGrid;
  std::shared_ptr<clsMorvelEllipGridParameters> morvelEllipGridParameters;
  std::shared_ptr<colMARSSIMSampleDesigns> marssimSampleDesigns;
  std::shared_ptr<clsMARSSIMSampleDesign> marssimSampleDesign;
  // The statistical tests' settings.
  std::shared_ptr<clsSampleDesignParameters> marssimTestParameters;
  std::shared_ptr<clsWilcoxonRankSumParameters> wilcoxonRankSumParameters;
  std::shared_ptr<clsSignTestParameters> signTestParameters;
  std::shared_ptr<clsQuantileTestParameters> quantileTestParameters;
  // The picture: its properties, titles, legends, axis formats and graph.
  std::shared_ptr<clsPictureProperties> pictureProperties;
  std::shared_ptr<colTitles> titles;
  std::shared_ptr<colLegends> legends;
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<clsGraphStructure> graphStructure;
  // Results and reports.
  std::shared_ptr<clsResult> result;
  std::shared_ptr<colResults> results;
  std::shared_ptr<colHTMLReports> htmlReports;
};

} // namespace kova
