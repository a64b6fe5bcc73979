/*
 * Draws the rose diagram from the current analyte's values; the other set-ups raise run-time error
 * 445 instead of returning an answer. The rose set-up takes its canvas and error record from the
 * DrawContext and derives its result from that record, so callers meet both false results and
 * raised errors.
 */
#include "main/plot/PictureSetupsLibrary.h"

#include "main/core/clsErrorReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

// The noreturn mark lets the bool members below end in this call without a return statement.
[[noreturn]] void NotAvailable() {
  vbrt::Raise(445, "Drawing this picture is not available yet.");
}

} // namespace

bool PictureSetupsLibrary::SetupRoseDiagram(DrawContext &draw) {
  // Both pointers are dereferenced below, so a null one raises 91 first. The plot window may be
  // null: the angle label is then passed as nullptr.
  if (!draw.target || !draw.errorReport)
    vbrt::Raise(91);
  modGraphicFunctionsLibrary::SetupRoseDiagram(*draw.target, draw.plotWindow ? draw.plotWindow->AngleLabel() : nullptr,
                                               modGlobalVariables::gCurrentAnalyte.roseValues, *draw.errorReport);
  // Success is read from the record: number 0 gives true, any other number gives false.
  return draw.errorReport->ErrorID() == 0;
}

bool PictureSetupsLibrary::SetupResultsGalleryPicture(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupHistogramGraph(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupCDFGraph(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupCorrelationModelGraph(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupCostCurveGraph(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupSiteMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupDataPlotMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupCrossValidationMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupGeneralDataScreenMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupDataScreenMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupTotalPointRiskMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupPointDoseMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupGridMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupBlockMap(DrawContext &) { NotAvailable(); }
bool PictureSetupsLibrary::SetupNewSampleMap(DrawContext &) { NotAvailable(); }

} // namespace plot
