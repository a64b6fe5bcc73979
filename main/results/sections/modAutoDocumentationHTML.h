#pragma once
// The report sections that document the current picture, the site, the sample design, the
// estimation and the data behind them. Each writer appends its section to the working copy
// of a report (never to the report file) through modHTMLOutput. A trapped writer tells the
// analyst what failed and returns false; the writers without a trap return false with the
// failure's description for their caller to report. None reports a section it did not
// write as written.
#include <string>

class clsHTMLReport;
class clsVariographyCutoff;

namespace results {
class ReportPictureSource;
}

namespace modAutoDocumentationHTML {

// --- sample design ---

// The current sample design: its type line, the settings of its kind, tables and pictures.
bool DocumentSampleDesignParameters(const clsHTMLReport &report);
// The type line of the current design kind alone; false with the description on failure.
[[nodiscard]] bool DocumentSampleDesignType(const clsHTMLReport &report, std::string &errorDescription);

// --- site and picture ---

// The visible picture, saved as "KOVAPic<n>.jpg" beside the report, with its caption line.
bool DocumentPicture(results::ReportPictureSource &pictureBox, const clsHTMLReport &report);
// The DXF overlays: path and colour of each.
bool DocumentDXFLayers(const clsHTMLReport &report);
// The shape-file overlays: path and colour of each.
bool DocumentShapeFileLayers(const clsHTMLReport &report);
// The polygon level of the current layer and its polygons that are not exclusions.
bool DocumentPolygonScheme(const clsHTMLReport &report);
// The current layer design and its layers.
bool DocumentLayerDesign(const clsHTMLReport &report);
// The current estimation grid.
bool DocumentGridDefinition(const clsHTMLReport &report);
// The site boundaries (east and north); false with the description on failure.
[[nodiscard]] bool DocumentSiteBoundaries(const clsHTMLReport &report, std::string &errorDescription);

// --- estimation and data ---

// The current contaminant's interpolation method and estimate type.
bool DocumentInterpolationMethod(const clsHTMLReport &report);
// The current contaminant's search neighbourhood.
bool DocumentGeospatialParameters(const clsHTMLReport &report);
// The experimental variogram lags of the cutoff's parameterized directions, appended to the
// working copy at that path; false with the description on failure.
[[nodiscard]] bool DocumentLagResults(const std::string &workingReportName,
                                      const clsVariographyCutoff &cutoff, std::string &errorDescription);
// The coordinates of the new sample locations of the last design.
bool DocumentNewSamplePoints(const clsHTMLReport &report);
// The Bayesian threshold and the value classes of the current prior.
bool DocumentBayesianParameters(const clsHTMLReport &report);
// The current contaminant's LISA search radius; false with the description on failure.
[[nodiscard]] bool DocumentLISAParameters(const clsHTMLReport &report, std::string &errorDescription);
// The cross validation statistics.
bool DocumentCrossValidation(const clsHTMLReport &report);

} // namespace modAutoDocumentationHTML
