#include "main/results/ExportWritersStandIn.h"

#include "risklib/common/NotAvailable.h"

namespace results {

namespace {
// Tells the analyst that the named export wrote nothing.
void NotAvailable(const char *what) {
  plova::SayNotAvailable(std::string("Exporting ") + what, "no file was written");
}
} // namespace

void ExportWritersStandIn::ExportDataPoints(const QString &) {
  NotAvailable("the data points");
}

void ExportWritersStandIn::ExportCrossValidationScreen(const QString &) {
  NotAvailable("the cross validation results");
}

void ExportWritersStandIn::ExportDataScreen(const QString &) {
  NotAvailable("the data screen");
}

void ExportWritersStandIn::ExportHistogramBins(const QString &) {
  NotAvailable("the histogram bins");
}

void ExportWritersStandIn::ExportGridEstimates(const QString &) {
  NotAvailable("the grid estimates");
}

void ExportWritersStandIn::WriteIdwGridFile(const QString &) {}

void ExportWritersStandIn::ConvertIdwToArcViewGrid(const QString &, const QString &, const QString &,
                                                   const QString &) {
  NotAvailable("the estimates as an ArcView grid");
}

void ExportWritersStandIn::ConvertIdwToEarthVision2DGrid(const QString &, const QString &, const QString &,
                                                         const QString &) {
  NotAvailable("the estimates as a 2D EarthVision grid");
}

void ExportWritersStandIn::ConvertIdwToEarthVision3DGrid(const QString &, const QString &, const QString &,
                                                         const QString &) {
  NotAvailable("the estimates as a 3D EarthVision grid");
}

void ExportWritersStandIn::ExportGridSpecification(const QString &) {
  NotAvailable("the grid specification");
}

void ExportWritersStandIn::ExportNewSampleLocations(const QString &) {
  NotAvailable("the new sample locations");
}

void ExportWritersStandIn::ExportBlockScaleCostCurve(const QString &) {
  NotAvailable("the block scale cost curve");
}

void ExportWritersStandIn::ExportSiteScaleCostCurve(const QString &) {
  NotAvailable("the site scale cost curve");
}

void ExportWritersStandIn::ExportCDFValues(const std::vector<double> &, const std::vector<double> &,
                                           const QString &) {
  NotAvailable("the cumulative distribution");
}

void ExportWritersStandIn::ExportVariogramValues(const QString &) {
  NotAvailable("the variogram values");
}

} // namespace results
