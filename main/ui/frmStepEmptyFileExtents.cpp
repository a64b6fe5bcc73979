// The site set-up step: site boundaries, layer designs and polygon levels.
#include "main/ui/frmStepEmptyFileExtents.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/frmTheMainForm.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

using K = StepForm::Kind;
using namespace stepformsupport;

frmStepEmptyFileExtents::frmStepEmptyFileExtents()
    : StepForm("frmStepEmptyFileExtents", "Setup the site", 5385, 8295) {
  QWidget *site = add(K::Frame, "EmptyPlotExtentFrame", nullptr, {50, 0, 4185, 1350}, "Site Boundary");
  add(K::Label, "lblEastingExtent", site, {90, 525, 700, 255}, "Easting");
  add(K::Label, "lblNorthingExtent", site, {75, 855, 700, 255}, "Northing");
  add(K::Label, "lblMinExtent", site, {1050, 255, 800, 255}, "Minimum");
  add(K::Label, "lblMaxExtent", site, {2100, 285, 800, 255}, "Maximum");
  add(K::Text, "txtMinEastingExtent", site, {855, 495, 1005, 285});
  add(K::Text, "txtMaxEastingExtent", site, {1950, 510, 1020, 285});
  add(K::Text, "txtMinNorthingExtent", site, {840, 840, 1035, 285});
  add(K::Text, "txtMaxNorthingExtent", site, {1950, 840, 1005, 285});
  add(K::Button, "cmdApplyExtents", site, {3060, 345, 1050, 300}, "Apply")
      ->setToolTip(
          "Applies the site boundary parameters found in the text boxes.  Press Show The Results to view "
          "full effect.");
  add(K::Button, "cmdDrawExtent", site, {3060, 660, 1050, 300}, "Draw")
      ->setToolTip(
          "Press Draw then with your mouse draw a rectangular site boundary.  Press Show The Results to view "
          "full effect.");
  add(K::Button, "cmdSnap", site, {3060, 975, 1050, 300}, "Snap")
      ->setToolTip(
          "KOVA will snap the site boundary to the current data or model extents. Press Show The Results to "
          "view full effect.");
  QWidget *summary = add(K::Picture, "pbxSiteboundarySummary", site, {15, 210, 4110, 1110});
  const char *coordCaptions[] = {"Easting", "Northing", "Minimum", "Maximum", "", "", "", ""};
  const QRectF coordPlaces[] = {{75, 360, 700, 255},    {75, 735, 700, 255},   {900, 60, 900, 255},
                                {2070, 60, 900, 255},   {900, 360, 1100, 255}, {900, 735, 1100, 255},
                                {2070, 360, 1100, 255}, {2070, 735, 1100, 255}};
  for (int i = 0; i < 8; ++i)
    add(K::Label, "lblSiteBoundariesCoordinates", i, summary, coordPlaces[i], coordCaptions[i]);
  for (int i = 0; i < 4; ++i)
    add(K::Line, "Line1", i, summary, {0, 330.0 + 375 * (i % 2), 4110, 15});

  QWidget *layers = add(K::Frame, "frameLayeringBox", nullptr, {50, 1450, 4155, 2550}, "Set Vertical Layers");
  add(K::Combo, "cmbLayerDesigns", layers, {120, 255, 2610, 315});
  add(K::Button, "cmdAddLayer", layers, {2745, 255, 825, 270}, "Add");
  add(K::Button, "cmdDeleteLayer", layers, {2745, 600, 810, 270}, "Delete");
  add(K::Label, "lblClickToEdit", 2, layers, {120, 660, 2500, 255}, "Layers (Double click to edit)");
  add(K::List, "IntervaList", layers, {105, 960, 3930, 840});
  add(K::Label, "lblInterpolateCaption", layers, {105, 1905, 3000, 255}, "Interpolate and Place New Samples");
  add(K::Option, "optLayerInterpolatePoint", 0, layers, {105, 2115, 1200, 255}, "At the top");
  add(K::Option, "optLayerInterpolatePoint", 1, layers, {1365, 2115, 1400, 255}, "In the middle");
  QWidget *vsum = add(K::Picture, "pbxVerticalSummary", layers, {90, 240, 4050, 2175});
  add(K::Label, "lblVerticalLayerSummaries", 0, vsum, {45, 75, 2565, 510}, "Layer Name");
  add(K::Button, "cmdEditLayerDesignCaption", vsum, {2835, 45, 915, 270}, "Rename");
  add(K::Label, "lblClickToEdit", 3, vsum, {75, 630, 2500, 255}, "Layers (Double click to edit)");
  add(K::List, "lstVerticalLayerSummary", vsum, {45, 915, 3870, 840});
  add(K::Label, "lblVerticalLayerSummaries", 1, vsum, {45, 1785, 3000, 255}, "Interpolate in the middle");

  QWidget *polygons = add(K::Frame, "SpaceDefinitionsFrame", nullptr, {50, 4100, 4155, 3500}, "Polygons");
  add(K::Label, "lblSubregionCaption", polygons, {120, 255, 2000, 255}, "Polygons found on layer");
  add(K::Combo, "cmbPolygonLevels", polygons, {120, 540, 2610, 315});
  add(K::Button, "cmdAddPolygonLevel", polygons, {2745, 540, 825, 270}, "Add");
  add(K::Button, "cmdDeletePolygonLevel", polygons, {2745, 885, 810, 270}, "Delete");
  add(K::Label, "lblClickToEdit", 1, polygons, {120, 960, 3000, 255}, "Polygon names (Double click to edit)");
  add(K::List, "lstPolygonsOnThisLayer", polygons, {105, 1245, 2500, 1000});
  add(K::Button, "cmdEditSpaceDefinitions", polygons, {2745, 1245, 810, 270}, "Draw");
  QWidget *tools =
      add(K::Frame, "framePolygonDrawingTools", polygons, {2700, 1600, 1350, 1000}, "Drawing Tools");
  const char *toolCaptions[] = {"", "Polygon", "Ellipse", "Rectangle"};
  for (int i = 1; i <= 3; ++i)
    add(K::Option, "optDrawingTools", i, tools, {60, 240.0 + 240 * (i - 1), 1200, 240}, toolCaptions[i]);
  add(K::Check, "chkShowOnlyActivePolygons", polygons, {105, 2700, 3500, 255}, "Show only included polygons");
  add(K::Check, "chkUseOnlySelectedData", polygons, {105, 3000, 3900, 255},
      "Use only selected data during interpolation.");
  QWidget *psum = add(K::Picture, "pbxPolygonSummary", polygons, {90, 240, 4050, 2400});
  add(K::Label, "lblPolygonSummary", 0, psum, {45, 75, 2565, 255});
  add(K::Label, "lblClickToEdit", 0, psum, {75, 420, 3000, 255}, "Polygon Names (Double click to edit)");
  add(K::List, "lstPolygonSummary", psum, {45, 720, 3870, 1200});
  add(K::Button, "cmdEditPolygonCaption", psum, {2835, 45, 915, 270}, "Rename");
  add(K::Label, "lblPolygonSummary", 2, psum, {45, 2000, 3870, 255});

  add(K::Picture, "pbxSiteExtents", nullptr, {4300, 100, 1000, 1000});
  add(K::Picture, "pbxLayers", nullptr, {4300, 1550, 1000, 1000});
  add(K::Picture, "pbxPolygons", nullptr, {4300, 4200, 1000, 1000});
  addStepHelp(4425, 7725);
}

bool frmStepEmptyFileExtents::PolygonSummariesShouldBeShown(
    const clsLayerDesign *design, long mediumId, long analysisType, long goalId,
    const clsMARSSIMSampleDesign *marssimDesign) const {
  if (mediumId == 10)
    return false;
  if (design && design->Layers()) {
    const colLayer &layers = *design->Layers();
    const long current = layers.CurrentLayerID();
    if (current >= 1 && current <= layers.Count()) {
      const auto &layer = layers.Item(current);
      if (layer && layer->PolygonLevel())
        return layer->PolygonLevel()->Locked();
    }
  }
  if (analysisType == 5)
    return true;
  if (!marssimDesign)
    return false;
  return (goalId == 24 || goalId == 27) && marssimDesign->MARSSIMDesignWasLocked();
}

void frmStepEmptyFileExtents::HalfWayCheckEmptyExtents() {
  using namespace modGlobalVariables;
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  struct Box {
    const char *name;
    const char *message;
  };
  static const Box boxes[] = {{"txtMinEastingExtent", "You must enter a valid minimum easting extent."},
                              {"txtMaxEastingExtent", "You must enter a valid maximum easting extent."},
                              {"txtMinNorthingExtent", "You must enter a valid minimum northing extent."},
                              {"txtMaxNorthingExtent", "You must enter a valid maximum northing extent."}};
  for (int pass = 0; pass < 2; ++pass)
    for (const Box &box : boxes) {
      const QString text = Text(*this, box.name);
      if (pass == 0 ? text.isEmpty() : !Numeric(text)) {
        forms::MsgBox(box.message, forms::vbOKOnly);
        gbStepParametersOK = false;
        return;
      }
    }
}

bool frmStepEmptyFileExtents::FullCheckOfEmptyExtentValues() {
  auto value = [this](const char *name) { return vbrt::CDbl(Text(*this, name).toStdString()); };
  if (value("txtMaxEastingExtent") < value("txtMinEastingExtent")) {
    forms::MsgBox("Minimum easting extent must be less than maximum easting extent.", forms::vbOKOnly);
    return false;
  }
  if (value("txtMaxNorthingExtent") < value("txtMinNorthingExtent")) {
    forms::MsgBox("Minimum northing extent must be less than maximum northing extent.", forms::vbOKOnly);
    return false;
  }
  return true;
}
