#pragma once
// The report sections that document the current picture, the site, the sample design, the
// estimation and the data behind them, each from the records of the session it is given. Each writer appends
// its section to the working copy of a report (never to the report file) through modHTMLOutput. A trapped
// writer tells the analyst what failed and returns false; the writers without a trap return false with the
// failure's description for their caller to report. None reports a section it did not
// write as written.
#include <string>

class GridOutputSource;
class clsHTMLReport;
class clsVariographyCutoff;

namespace kova {
class Session;
}

namespace results {
class ReportPictureSource;
}

namespace modAutoDocumentationHTML {

// --- sample design ---

// The current sample design: its type line, the settings of its kind, tables and pictures.
bool DocumentSampleDesignParameters(const kova::Session &session, const clsHTMLReport &report);
// The type line of the current design kind alone; false with the description on failure.
[[nodiscard]] bool DocumentSampleDesignType(const kova::Session &session, const clsHTMLReport &report,
                                            std::string &errorDescription);

// --- site and picture ---

// The visible picture, saved as "KOVAPic<n>.jpg" beside the report, with its caption line.
bool DocumentPicture(results::ReportPictureSource &pictureBox, const clsHTMLReport &report);
// The DXF overlays: path and colour of each.
bool DocumentDXFLayers(const kova::Session &session, const clsHTMLReport &report);
// The shape-file overlays: path and colour of each.
bool DocumentShapeFileLayers(const kova::Session &session, const clsHTMLReport &report);
// The polygon level of the current layer and its polygons that are not exclusions.
bool DocumentPolygonScheme(const kova::Session &session, const clsHTMLReport &report);
// The current layer design and its layers.
bool DocumentLayerDesign(const kova::Session &session, const clsHTMLReport &report);
// The current estimation grid.
bool DocumentGridDefinition(const kova::Session &session, const clsHTMLReport &report);
// The site boundaries (east and north); false with the description on failure.
[[nodiscard]] bool DocumentSiteBoundaries(const kova::Session &session, const clsHTMLReport &report,
                                          std::string &errorDescription);

// --- estimation and data ---

// The current contaminant's interpolation method and estimate type.
bool DocumentInterpolationMethod(const kova::Session &session, const clsHTMLReport &report);
// The current contaminant's search neighbourhood.
bool DocumentGeospatialParameters(const kova::Session &session, const clsHTMLReport &report);
// The experimental variogram lags of the cutoff's parameterized directions, appended to the
// working copy at that path; false with the description on failure.
[[nodiscard]] bool DocumentLagResults(const std::string &workingReportName,
                                      const clsVariographyCutoff &cutoff, std::string &errorDescription);
// The coordinates of the new sample locations of the last design.
bool DocumentNewSamplePoints(const kova::Session &session, const clsHTMLReport &report);
// The Bayesian threshold and the value classes of the current prior.
bool DocumentBayesianParameters(const kova::Session &session, const clsHTMLReport &report);
// The current contaminant's LISA search radius; false with the description on failure.
[[nodiscard]] bool DocumentLISAParameters(const kova::Session &session, const clsHTMLReport &report,
                                          std::string &errorDescription);
// The cross validation statistics.
bool DocumentCrossValidation(const kova::Session &session, const clsHTMLReport &report);

// --- data, media, cost and decision ---

// The current contaminant's included data points (X, Y, Z for 3D data, value).
bool DocumentIncludedDataPoints(const kova::Session &session, const clsHTMLReport &report);
// The included points of a cross validation with a Depth column (empty for 2D data); a
// failure is told, the wizard goes on regardless.
void DocumentCrossValidatedDataPoints(const kova::Session &session, const clsHTMLReport &report);
// The full name of the current medium.
bool DocumentMediaType(const kova::Session &session, const clsHTMLReport &report);
// The current contaminant's cost per block.
bool DocumentCostPerBlock(const kova::Session &session, const clsHTMLReport &report);
// The decision goal.
bool DocumentDecisionCriteria(const kova::Session &session, const clsHTMLReport &report);
// Whether a run of the picture counts the blocks to clean into the remedial design (the area
// of concern maps): the record's counts are that picture's, and its map's status line, its
// report and its gallery entry give them.
bool PictureCountsTheBlocksToClean(long pictureContent);
// Decision scale, density and post-remediation concentration; the blocks, volume and mass to
// clean only in the report of a picture that counted them (PictureCountsTheBlocksToClean). A
// post-remediation concentration never given (-999) is left out.
bool DocumentDecisionFramework(const kova::Session &session, const clsHTMLReport &report,
                               long pictureContent);
// The heading and the empty table of the histogram values.
bool DocumentHistogramValues(const clsHTMLReport &report);
// The grid an information window shows, as the table "Information"; false when the table
// was not written (the analyst has been told why).
bool WriteInformationGridToReport(const clsHTMLReport &report, const GridOutputSource &grid);
// The 3D viewer has no settings of its own to document: nothing is written.
bool Document3DViewerParameters(const clsHTMLReport &report);

// --- variography and correlation models ---

// The major and minor direction of the ordinary semi-variogram (cutoff 0).
bool DocumentOrdinaryVariographyParameters(const kova::Session &session, const clsHTMLReport &report);
// One table of directions per indicator threshold in use.
bool DocumentIndicatorVariographyParameters(const kova::Session &session, const clsHTMLReport &report);
// The fitted model of cutoff 0 when it is complete.
bool DocumentOrdinaryCorrelationParameters(const kova::Session &session, const clsHTMLReport &report);
// The fitted models of the complete indicator cutoffs.
bool DocumentIndicatorCorrelationParameters(const kova::Session &session, const clsHTMLReport &report);

// --- risk and custom analysis choices ---

// The human-health risk choice: age, carcinogen, radionuclide, scenario, pathways, targets.
bool DocumentHumanHealthRiskParameters(const kova::Session &session, const clsHTMLReport &report);
// Whether the ecological framework rests on a benchmark value or on dose.
bool DocumentEcologicalFrameworkParameters(const kova::Session &session, const clsHTMLReport &report);
// The ecological benchmark and its value.
bool DocumentEcologicalBenchmarkParameters(const kova::Session &session, const clsHTMLReport &report);
// The receptor species, dose criterion and pathways of the ecological dose model.
bool DocumentEcologicalDoseParameters(const kova::Session &session, const clsHTMLReport &report);
// The custom criterion chosen as decision basis and its value.
bool DocumentCustomAnalysisDecisionParameters(const kova::Session &session, const clsHTMLReport &report);

// --- MARSSIM ---

// The current MARSSIM survey design as a heading and a table whose rows follow its class
// and its instrument test. It has no trap of its own: a failure raises vbrt::RtError to the
// caller, with the lines written before it left in the working copy.
void DocumentMARSSIMDesignParameters(const kova::Session &session, const clsHTMLReport &report);

} // namespace modAutoDocumentationHTML
