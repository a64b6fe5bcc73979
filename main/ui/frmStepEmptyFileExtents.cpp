// The site set-up step: site boundaries, layer designs and polygon levels.
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/StepPanelHost.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <functional>
#include <map>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/model/modGeneralModeling.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/frmEditLayerDesignCaption.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

using K = StepForm::Kind;
using namespace stepformsupport;

// The controls are built frame by frame: add returns the widget it creates, and that pointer is
// the parent of the controls that follow, so a frame or picture has to be created before what it
// holds. Each rectangle reads left, top, width, height and is relative to its parent. Handlers are
// wired at the end, when the controls they look up by name exist.
frmStepEmptyFileExtents::frmStepEmptyFileExtents()
    : StepForm("frmStepEmptyFileExtents", "Setup the site", kStepFormWidthTw, 8295) {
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
  // This picture covers the same part of the frame as the entry boxes above. It shows the boundary
  // as plain labels, where the boxes take it as input.
  QWidget *summary = add(K::Picture, "pbxSiteboundarySummary", site, {15, 210, 4110, 1110});
  // The label index is the contract with FillInEmptyFileExtents: 0 to 3 are fixed headings, while
  // 4 to 7 start empty and later receive minimum easting, minimum northing, maximum easting and
  // maximum northing. Reordering these arrays without changing that method would put numbers under
  // the wrong heading.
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
  // lblClickToEdit is one control array spread over several frames, so its index tells which list
  // a label belongs to. Index 2 belongs to the editable layer list, and cmbLayerDesigns_Click
  // rewrites its text for the design chosen.
  add(K::Label, "lblClickToEdit", 2, layers, {120, 660, 2500, 255}, "Layers (Double click to edit)");
  add(K::List, "IntervaList", layers, {105, 960, 3930, 840});
  add(K::Label, "lblInterpolateCaption", layers, {105, 1905, 3000, 255}, "Interpolate and Place New Samples");
  add(K::Option, "optLayerInterpolatePoint", 0, layers, {105, 2115, 1200, 255}, "At the top");
  add(K::Option, "optLayerInterpolatePoint", 1, layers, {1365, 2115, 1400, 255}, "In the middle");
  // This is the second face of the layering frame, laid over the design list and its buttons.
  // PopulateVerticalLayeringInformation writes a fixed or locked design into the controls of this
  // picture and other designs into the ones beneath.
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
  // Entry 0 is a filler that lets the caption index equal the option index, which starts at 1. The
  // options stand 240 apart: index 1 at 240, index 2 at 480 and index 3 at 720.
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
  // Wiring follows the last control because it finds controls by name and mostly passes over a
  // name that is missing. A button created after this call would stay unconnected without a
  // message.
  wireSiteAndLayerHandlers();
  BuildPolygonLevelFrame();
  WireHelp(*this, "cmdStepHelp", 1059);
}

// Decides by precedence, and the first rule that applies gives the answer. Medium 10 refuses
// outright; next the lock of the current layer's polygon level decides, whether it says yes or no;
// analysis type and goal count only when there is no such level. With an unlocked level and
// analysis type 5, for example, the result is false, because the level answers before the analysis
// type is looked at.
bool frmStepEmptyFileExtents::PolygonSummariesShouldBeShown(
    const clsLayerDesign *design, long mediumId, long analysisType, long goalId,
    const clsMARSSIMSampleDesign *marssimDesign) const {
  if (mediumId == 10)
    return false;
  if (design && design->Layers()) {
    const colLayer &layers = *design->Layers();
    const long current = layers.CurrentLayerID();
    // The current layer number is used as a position that starts at 1. A number of 0, or one
    // beyond the count, means there is no layer to ask, and the decision passes to the analysis
    // type and the goal.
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
  // Both conditions are needed: with goal 24 or 27 the summary waits until the MARSSIM design has
  // been locked, and a locked design changes nothing under other goals.
  return (goalId == 24 || goalId == 27) && marssimDesign->MARSSIMDesignWasLocked();
}

// Refuses the first faulty box and reports it through gbStepParametersOK. The flag is lowered here
// but never raised, so the caller has to set it to true beforehand, as cmdApplyExtents_Click does.
// It checks that the texts are usable numbers; comparing them with each other is left to
// FullCheckOfEmptyExtentValues.
void frmStepEmptyFileExtents::HalfWayCheckEmptyExtents() {
  using namespace modGlobalVariables;
  // While a project is being loaded the boxes may be half filled, so nothing is refused and the
  // flag keeps the value it had.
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
  // The first pass looks for empty boxes in all four, the second for text that is not a number, so
  // an empty box is reported ahead of a malformed one. With "abc" as minimum easting and an empty
  // maximum northing, the refusal names the maximum northing.
  for (int pass = 0; pass < 2; ++pass)
    for (const Box &box : boxes) {
      const QString text = Text(*this, box.name);
      if (pass == 0 ? text.isEmpty() : !Numeric(text)) {
        refusedstepbox::Refuse(ctlAs<QLineEdit>(box.name), box.message);
        gbStepParametersOK = false;
        return;
      }
    }
}

// Compares the limits pairwise, easting first, and stops at the first refusal. The texts are
// converted without a test, so the check for empty and non-numeric boxes has to come first. The
// outcome is the return value; gbStepParametersOK is left alone.
bool frmStepEmptyFileExtents::FullCheckOfEmptyExtentValues() {
  auto value = [this](const char *name) { return vbrt::CDbl(Text(*this, name).toStdString()); };
  if (value("txtMaxEastingExtent") < value("txtMinEastingExtent")) {
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtMaxEastingExtent"),
                           "Minimum easting extent must be less than maximum easting extent.");
    return false;
  }
  if (value("txtMaxNorthingExtent") < value("txtMinNorthingExtent")) {
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtMaxNorthingExtent"),
                           "Minimum northing extent must be less than maximum northing extent.");
    return false;
  }
  return true;
}

// ---- site boundary and layer designs ----

namespace {
using namespace modGlobalVariables;

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// The step panel when it is loaded.
StepPanelHost *LoadedStepPanel() {
  StepPanelHost &host = CurrentStepPanelHost();
  return host.StepPanelIsLoaded() ? &host : nullptr;
}

// Null while the main form is not loaded, so callers test the result before filling the list.
QComboBox *MainWindowLayerList() {
  StepPanelHost &host = CurrentStepPanelHost();
  return host.MainFormIsLoaded() ? host.LayerList() : nullptr;
}

// The busy flag (a project load in progress) set for a scope.
class BusyOn {
public:
  // The destructor sets the flag to false and does not bring back an earlier value. The guard must
  // therefore not be created while a load is already in progress, or the rest of that load would
  // run with the flag off. Its user here first returns when Busy() is true.
  BusyOn() {
    if (gclsEventSuppression)
      gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  }
  ~BusyOn() {
    if (gclsEventSuppression)
      gclsEventSuppression->setControlledLoadOfKOVAFile(false);
  }
  // A copy would clear the flag when it was destroyed, while the first guard was still in scope.
  BusyOn(const BusyOn &) = delete;
  BusyOn &operator=(const BusyOn &) = delete;
};

bool Busy() {
  return gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile();
}

// Without a selection the goal is 0, which matches none of the goals tested in this form, so the
// special rules of goal 27 stay out of play.
long CurrentGoal() {
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  return selection ? selection->interview() : 0;
}

// Goal 27 works on the surface alone: the first layer's bottom and the last layer's top at z = 0.
bool IsSurfaceOnly(const clsLayerDesign &design) {
  const auto &layers = design.Layers();
  // The count comes first, so a design without layers is not surface only and its limits are never
  // asked for. The comparison with 0 is exact: a single layer from 0 to 0.5 does not qualify.
  return layers && layers->Count() > 0 && layers->VerticalMinimum() == 0 && layers->VerticalMaximum() == 0;
}

// Upper and lower case are treated as equal, so "surface only" already takes the name "Surface
// Only". This matches the list lookup in refillDesignList, which ignores case too; two names
// differing in case alone could not be told apart there.
bool DesignExists(const colLayerDesigns &designs, const std::string &name) {
  for (const auto &design : designs)
    if (Q(design->Name()).compare(Q(name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

void SetGrey(QWidget *box) {
  if (!box)
    return;
  // A Qt child widget normally lets its parent's background show through, so the palette colour
  // would have no effect without this switch.
  box->setAutoFillBackground(true);
  QPalette p = box->palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  box->setPalette(p);
}
} // namespace

// Fills the services table with its default functions and then connects the controls. The form's
// handlers reach the step panel and the main window through that table. Each function looks up the
// host when it is called, not when it is wired, so the form can be built before the panel is
// loaded; most of them then do nothing.
void frmStepEmptyFileExtents::wireSiteAndLayerHandlers() {
  if (auto *middle = ctlAs<forms::FormsOptionButton>("optLayerInterpolatePoint", 1))
    middle->setChecked(true);
  SetGrey(ctl("pbxSiteboundarySummary"));
  SetGrey(ctl("pbxVerticalSummary"));

  // With no panel loaded the form checks its own boxes, so cmdApplyExtents_Click gets its answer
  // in gbStepParametersOK either way.
  services.HalfwayCheck = [this] {
    if (StepPanelHost *panel = LoadedStepPanel())
      panel->HalfwayCheck();
    else
      HalfWayCheckEmptyExtents();
  };
  services.HalfwayLoad = [] {
    if (StepPanelHost *panel = LoadedStepPanel())
      panel->HalfwayLoad();
  };
  services.ReturnToBasePicture = [] {
    if (StepPanelHost *panel = LoadedStepPanel())
      panel->ReturnToBasePicture();
  };
  services.ClickStep = [](long position) {
    if (StepPanelHost *panel = LoadedStepPanel())
      panel->ClickStep(position);
  };
  services.AttemptToReturnToStep = [] {
    if (StepPanelHost *panel = LoadedStepPanel())
      panel->AttemptToReturnToStep();
  };
  services.ApplyCommandState = [] {
    if (CurrentStepPanelHost().MainFormIsLoaded())
      CurrentStepPanelHost().ApplyCommandState();
  };
  services.ShowNewLayerDesignForm = [](colLayerDesigns &designs, colPolygonLevels &levels,
                                       std::shared_ptr<clsDataSpatialExtent> site, long option, bool &added,
                                       std::string &name) {
    CurrentStepPanelHost().ShowNewLayerDesignForm(designs, levels, std::move(site), option, added, name);
  };
  services.ShowEditLayerDesignForm = [](colLayerDesigns &designs, const std::string &name,
                                        colPolygonLevels &levels, clsMediaData &media) {
    CurrentStepPanelHost().ShowEditLayerDesignForm(designs, name, levels, media);
  };
  services.WarnAboutDataOutsideLayering = modGeneralModeling::WarnAboutDataOutsideLayering;
  // The settings, analysis type, medium and MARSSIM design are read from the session at each call,
  // so the polygon frame follows their present state. A missing record is passed on as 0, or as
  // null for the MARSSIM design.
  services.SetPolygonFrameValues = [this](const std::shared_ptr<clsLayerDesign> &design,
                                          bool showOnlyIncluded, long goalId) {
    SetPolygonFrameValues(
        design.get(), showOnlyIncluded, kova::CurrentSession().Settings().useOnlySelectedData,
        kova::CurrentSession().Records().analysisTypes
            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
            : 0,
        goalId,
        kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                   : 0,
        kova::CurrentSession().Records().marssimSampleDesign.get());
  };

  // A failure inside a handler must not leave through the event loop. The handlers that
  // store the step settings (applying the extents, a redraw through the steps, the layer
  // design chosen) tell a failed store once; the others only change the step's own values.
  auto guarded = [](auto handler) { return [handler] { vbrt::IgnoreErrors(handler); }; };
  auto storing = [](auto handler) { return [handler] { ui::RunTellingAFailedStore(handler); }; };
  // The capture by reference is used just while this method runs. Each connection keeps its own
  // copy of the handler, which therefore outlives the local helpers.
  auto onClick = [&](const char *name, auto handler) {
    if (auto *button = ctlAs<QAbstractButton>(name))
      connect(button, &QAbstractButton::clicked, this, handler);
  };
  onClick("cmdApplyExtents", storing([this] { cmdApplyExtents_Click(); }));
  onClick("cmdSnap", storing([this] { cmdSnap_Click(); }));
  onClick("cmdDrawExtent", guarded([this] { cmdDrawExtent_Click(); }));
  onClick("cmdAddLayer", guarded([this] { cmdAddLayer_Click(); }));
  onClick("cmdDeleteLayer", guarded([this] { cmdDeleteLayer_Click(); }));
  onClick("cmdEditLayerDesignCaption", guarded([this] { cmdEditLayerDesignCaption_Click(); }));
  if (auto *designs = ctlAs<forms::FormsComboBox>("cmbLayerDesigns"))
    connect(designs, &forms::FormsComboBox::Click, this, storing([this] { cmbLayerDesigns_Click(); }));
  if (auto *list = ctlAs<QListWidget>("IntervaList"))
    connect(list, &QListWidget::itemDoubleClicked, this, storing([this] { IntervaList_DblClick(); }));
  if (auto *list = ctlAs<QListWidget>("lstVerticalLayerSummary"))
    connect(list, &QListWidget::itemDoubleClicked, this,
            storing([this] { lstVerticalLayerSummary_DblClick(); }));
}

// The summary labels are refreshed on every call, but the entry boxes change only for a
// user-defined boundary, so otherwise what stands in them is kept. Setting the text also clears a
// box's modified mark, so ExtentsTypedByTheAnalyst does not take filled-in values for typed ones.
void frmStepEmptyFileExtents::FillInEmptyFileExtents(const clsDataSpatialExtent &extent, bool userDefined) {
  // Exactly the boundary: what the boxes show is what the next store reads back.
  auto number = [](double value) { return Q(vbrt::ShortestNumber(value)); };
  auto setBox = [&](const char *name, double value) {
    if (auto *box = ctlAs<QLineEdit>(name))
      box->setText(number(value));
  };
  if (userDefined) {
    setBox("txtMaxEastingExtent", extent.EastingMaximum());
    setBox("txtMinEastingExtent", extent.EastingMinimum());
    setBox("txtMaxNorthingExtent", extent.NorthingMaximum());
    setBox("txtMinNorthingExtent", extent.NorthingMinimum());
  }
  // The numbers are label indexes and must agree with the places the constructor gave them: 4 and
  // 5 form the minimum column, 6 and 7 the maximum column.
  const std::pair<int, double> summary[] = {{4, extent.EastingMinimum()},
                                            {5, extent.NorthingMinimum()},
                                            {6, extent.EastingMaximum()},
                                            {7, extent.NorthingMaximum()}};
  for (auto [index, value] : summary)
    if (auto *label = ctlAs<QLabel>("lblSiteBoundariesCoordinates", index))
      label->setText(number(value));
}

// Only the horizontal limits come from the boxes; the vertical limits of the extent stay as they
// were. The caller should have had the texts checked already.
void frmStepEmptyFileExtents::HalfwayLoadEmptyExtents(clsDataSpatialExtent &extent) const {
  auto value = [this](const char *name) { return vbrt::CDbl(Text(*this, name).toStdString()); };
  // All four are read before any is stored, so a box that is no number stores nothing.
  const double maxEasting = value("txtMaxEastingExtent");
  const double minEasting = value("txtMinEastingExtent");
  const double maxNorthing = value("txtMaxNorthingExtent");
  const double minNorthing = value("txtMinNorthingExtent");
  extent.setEastingMaximum(maxEasting);
  extent.setEastingMinimum(minEasting);
  extent.setNorthingMaximum(maxNorthing);
  extent.setNorthingMinimum(minNorthing);
}

// Relies on Qt's modified mark, which an edit by the user sets and setText clears. One edited box
// out of the four is enough, even if the text typed equals the former value.
bool frmStepEmptyFileExtents::ExtentsTypedByTheAnalyst() const {
  for (const char *name :
       {"txtMinEastingExtent", "txtMaxEastingExtent", "txtMinNorthingExtent", "txtMaxNorthingExtent"})
    if (const auto *box = ctlAs<QLineEdit>(name); box && box->isModified())
      return true;
  return false;
}

// Shows a design in this form, then in the main window's layer list and the polygon frame, then
// warns and redraws. When the design list shows another name, setting it runs
// cmbLayerDesigns_Click, which comes back here for the same design; the names now agree, so the
// nesting stops after one round. A null design raises error 91, Visual Basic's error for an object
// that is not set, and the design must have a layer collection.
void frmStepEmptyFileExtents::PopulateVerticalLayeringInformation(
    const std::shared_ptr<clsLayerDesign> &design, const std::shared_ptr<clsDataSpatialExtent> &siteBoundary,
    const clsDataSpatialExtent *dataExtent, bool showOnlyIncluded, long goalId, bool suppressReturn) {
  if (!design)
    vbrt::Raise(91);
  const std::shared_ptr<colLayer> layers = design->Layers();
  auto *designList = ctlAs<forms::FormsComboBox>("cmbLayerDesigns");
  if (design->FixedOrLocked()) {
    if (auto *name = ctlAs<QLabel>("lblVerticalLayerSummaries", 0))
      name->setText(Q("Name: " + design->Caption() + " (Fixed Design)"));
    if (auto *where = ctlAs<QLabel>("lblVerticalLayerSummaries", 1))
      where->setText(design->VerticalInterpolationOptionForAllLayers() == 0
                         ? "Interpolate on the top of the layer."
                         : "Interpolate in the middle of the layer.");
    if (auto *list = ctlAs<QListWidget>("lstVerticalLayerSummary"))
      modDatabaseOperations::DescribeLayersInList(*layers, *list);
  } else {
    // Showing the design in the list runs the list's handler once more for it.
    if (designList && designList->Text() != Q(design->Name()))
      designList->SetText(Q(design->Name()));
    if (auto *option = ctlAs<forms::FormsOptionButton>(
            "optLayerInterpolatePoint", int(design->VerticalInterpolationOptionForAllLayers())))
      option->SetValue(true);
    if (auto *list = ctlAs<QListWidget>("IntervaList"))
      modDatabaseOperations::DescribeLayersInList(*layers, *list);
  }
  {
    // The flag is held for this block so that refilling the main window's layer list is not taken
    // for a click by the user. The warnings and the redraw come after the block, when clicks count
    // again.
    FlagOn filling(gbSuppressClickEvent);
    if (QComboBox *mainLayers = MainWindowLayerList())
      modDatabaseOperations::FillLayerCombo(*layers, *mainLayers);
    layers->setSiteBoundary(siteBoundary);
    services.SetPolygonFrameValues(design, showOnlyIncluded, goalId);
    // Remembers the entry in view as the one cmbLayerDesigns_Click goes back to when it refuses a
    // choice. It is recorded once the design has been shown, so a refused design never gets here.
    mRememberedDesignName = designList ? designList->Text().toStdString() : std::string();
  }
  if (dataExtent)
    services.WarnAboutDataOutsideLayering(*dataExtent, *layers);
  if (!suppressReturn)
    services.ReturnToBasePicture();
  services.ApplyCommandState();
}

// Makes the chosen design the session's current one and shows it. The handler also runs when code
// changes the selection, which is why it has to recognise changes that are not a choice by the
// analyst.
void frmStepEmptyFileExtents::cmbLayerDesigns_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbLayerDesigns");
  list->setToolTip(list->Text());
  // The busy test also catches the nested run that the reset of a refused choice sets off further
  // down: that run updates the tooltip and goes no further.
  if (Busy() || !kova::CurrentSession().Records().layerDesigns || list->ListIndex() < 0)
    return;
  const long goal = CurrentGoal();
  if (goal == 27) {
    const auto &chosen = kova::CurrentSession().Records().layerDesigns->Item(list->Text().toStdString());
    if (!IsSurfaceOnly(*chosen)) {
      forms::MsgBox(Q(chosen->Name() +
                      " is not a surface only layer design. It has multiple layers or has a single layer not "
                      "found exclusively at the surface. MARSSIM only permits a surface analysis."),
                    forms::vbOKOnly);
      // The list goes back to the last design shown, and the method carries on instead of
      // returning. If "Surface Only" was in view and a design of three layers is picked, the
      // message appears, the list returns to "Surface Only", and the name read next is "Surface
      // Only", so that design is shown again.
      BusyOn busy;
      list->SetText(Q(mRememberedDesignName));
    }
  }
  const std::string name = list->Text().toStdString();
  const long medium =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  const long analysis = kova::CurrentSession().Records().analysisTypes
                            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                            : 0;
  const bool lockedDesign = kova::CurrentSession().Records().marssimSampleDesign &&
                            kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked();
  // Records the design to return to once a goal that imposes its own layering is left. Media 8 and
  // 10, analysis type 5, and goal 27 with a locked MARSSIM design are passed over, so their
  // designs do not replace the remembered one. Goal 27 with an unlocked design is still recorded,
  // and so is goal 24 with a locked one.
  if (medium != 10 && medium != 8 && analysis != 5 && (goal != 27 || !lockedDesign))
    kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign(name);
  kova::CurrentSession().Records().layers =
      kova::CurrentSession().Records().layerDesigns->Item(name)->Layers();
  // The name has to be set before the next line, which asks the collection for its current design.
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(name);
  const auto current = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign();
  PopulateVerticalLayeringInformation(current, kova::CurrentSession().Records().siteBoundaries,
                                      kova::CurrentSession().Records().dataExtent.get(),
                                      gbShowOnlyActivePolygons, goal, SuppressReturn);
  // The caption follows the same Editable test that IntervaList_DblClick makes, so it promises
  // editing just where a double click opens the editor.
  if (auto *label = ctlAs<QLabel>("lblClickToEdit", 2))
    label->setText(current->Editable() ? "Double click to edit" : "Layer design is fixed.");
}

// Takes the typed boundary in stages: usable numbers, then limits in the right order, then
// storing. Nothing is stored before both checks have passed. The flag is raised first because the
// halfway check reports a fault by lowering it, and a refusal left from an earlier attempt would
// otherwise block this one.
void frmStepEmptyFileExtents::cmdApplyExtents_Click() {
  gbStepParametersOK = true;
  services.HalfwayCheck();
  if (!gbStepParametersOK)
    return;
  if (!FullCheckOfEmptyExtentValues())
    return;
  services.HalfwayLoad();
  // Applied, the boundary is the analyst's: it no longer moves with the samples shown.
  modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  // The zoom mark is cleared before the picture is drawn again, so the redraw does not start from
  // a view zoomed into the former boundary.
  if (kova::CurrentSession().Records().pictureProperties)
    kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(false);
  services.ReturnToBasePicture();
  services.ApplyCommandState();
}

void frmStepEmptyFileExtents::cmdSnap_Click() {
  if (!kova::CurrentSession().Records().userDefinedSite || !kova::CurrentSession().Records().dataExtent)
    return;
  clsDataSpatialExtent &site = *kova::CurrentSession().Records().userDefinedSite;
  const clsDataSpatialExtent &data = *kova::CurrentSession().Records().dataExtent;
  site.setEastingMinimum(data.EastingMinimum());
  site.setEastingMaximum(data.EastingMaximum());
  site.setNorthingMinimum(data.NorthingMinimum());
  site.setNorthingMaximum(data.NorthingMaximum());
  // The vertical limits are copied here because the form has no boxes for them, so applying the
  // boxes could not bring them over.
  site.setVerticalMinimum(data.VerticalMinimum());
  site.setVerticalMaximum(data.VerticalMaximum());
  // Snapped, the boundary is the analyst's: it no longer moves with the samples shown.
  modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  // The boxes must show the snapped limits before they are applied, because applying reads the
  // boundary back from them. In the other order the former texts would overwrite the limits just
  // copied.
  FillInEmptyFileExtents(site, true);
  cmdApplyExtents_Click();
}

// The click stores and draws nothing itself. It raises the shared flag that marks a site boundary
// as being drawn, and this form does not lower it here.
void frmStepEmptyFileExtents::cmdDrawExtent_Click() {
  gbDrawingSiteExtent = true;
}

// Rebuilds the design list after an addition or a deletion and leaves the rest to
// cmbLayerDesigns_Click, which runs for the entry selected at the end and makes it the current
// design. The session must hold a layer design collection.
void frmStepEmptyFileExtents::refillDesignList(const std::string &nameToSelect) {
  auto *list = ctlAs<forms::FormsComboBox>("cmbLayerDesigns");
  {
    // The list's own handler must run once, for the entry chosen below, and not for the
    // clearing and the first entry added.
    const QSignalBlocker quiet(list);
    modDatabaseOperations::FillLayerDesignCombo(*kova::CurrentSession().Records().layerDesigns, *list, false,
                                                nameToSelect);
    // With nothing selected, choosing entry 0 below is a real change too. Had the filling left
    // entry 0 selected, choosing it again would be no change of index.
    list->setCurrentIndex(-1);
  }
  if (list->ListCount() == 0)
    return;
  // This kind of match ignores case. A name that is not in the list gives -1 and the first entry
  // is taken, so a list with entries always ends up with a selection.
  const int found = list->findText(Q(nameToSelect), Qt::MatchFixedString);
  list->SetListIndex(found >= 0 ? found : 0);
}

void frmStepEmptyFileExtents::cmdAddLayer_Click() {
  if (!kova::CurrentSession().Records().layerDesigns || !kova::CurrentSession().Records().polygonLevels ||
      !kova::CurrentSession().Records().userDefinedSite)
    return;
  // A new design starts with the interpolation place of the first design in the collection, whose
  // positions begin at 1. An empty collection gives 0, the top of the layer.
  const long option =
      kova::CurrentSession().Records().layerDesigns->Count() > 0
          ? kova::CurrentSession().Records().layerDesigns->Item(1)->VerticalInterpolationOptionForAllLayers()
          : 0;
  // The editor's OK warns of samples outside the new layering, and so does the list that
  // shows it: one change, told once.
  const modGeneralModeling::LayeringWarnedOnce warnedOnce;
  bool added = false;
  std::string name;
  services.ShowNewLayerDesignForm(*kova::CurrentSession().Records().layerDesigns,
                                  *kova::CurrentSession().Records().polygonLevels,
                                  kova::CurrentSession().Records().userDefinedSite, option, added, name);
  // When no design was added, the list and its selection are left untouched, so the current design
  // is not loaded again.
  if (added)
    refillDesignList(name);
}

// Returns the name of a design that goal 27 accepts, and may add one to the collection to do so.
// It therefore has to run before the design list is refilled, or the new design would be missing
// from it.
std::string frmStepEmptyFileExtents::surfaceOnlyDesignToShow() {
  for (const auto &design : *kova::CurrentSession().Records().layerDesigns)
    if (!design->HideFromList() && IsSurfaceOnly(*design))
      return design->Name();
  // None is left to offer: the default surface design is made again, under a free name.
  const std::string base = kova::CurrentSession().Settings().defaultLayerDesignName.empty()
                               ? "Surface Only"
                               : kova::CurrentSession().Settings().defaultLayerDesignName;
  std::string name = base;
  // Numbers are tried from 1 upward until one is free. If "Surface Only" and "Surface Only 1" are
  // both taken, the name becomes "Surface Only 2".
  for (long n = 1; DesignExists(*kova::CurrentSession().Records().layerDesigns, name); ++n)
    name = base + " " + std::to_string(n);
  // No top or bottom is set, so the layer keeps the limits clslayer starts with. They have to be
  // 0, or cmbLayerDesigns_Click would refuse this design under goal 27.
  auto layer = std::make_shared<clslayer>();
  layer->setZOrder(1);
  layer->setInterpolate(true);
  auto layers = std::make_shared<colLayer>();
  layers->Add(layer);
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCaption(name);
  design->setEditable(false);
  design->AddExistingCollectionOfLayers(layers);
  kova::CurrentSession().Records().layerDesigns->Add(design);
  return name;
}

void frmStepEmptyFileExtents::cmdDeleteLayer_Click() {
  if (!kova::CurrentSession().Records().layerDesigns)
    return;
  // The count runs over the whole collection, whichever design is selected. With two fixed designs
  // and one editable design it is 1, and the deletion is refused before the selection is looked
  // at.
  long editable = 0;
  for (const auto &design : *kova::CurrentSession().Records().layerDesigns)
    if (!design->FixedOrLocked())
      ++editable;
  if (editable == 1) {
    forms::MsgBox("You must have one editable layer design available at all times. Since this is your only "
                  "editable layer design, you cannot delete it.",
                  forms::vbOKOnly);
    return;
  }
  auto *list = ctlAs<forms::FormsComboBox>("cmbLayerDesigns");
  if (list->ListIndex() < 0)
    return;
  // The routine reports through this flag whether the design really went. If it stays false, the
  // list and the current design are left as they are.
  bool deleted = false;
  modMiscellaneousCode::DeleteLayerDesign(*kova::CurrentSession().Records().layerDesigns,
                                          list->Text().toStdString(), deleted);
  if (!deleted)
    return;
  // Under goal 27 the next selection has to be a surface-only design. Falling back to the first
  // entry could pick one that cmbLayerDesigns_Click refuses, and the name it would go back to may
  // be that of the design just deleted. Under other goals no particular design is asked for.
  refillDesignList(CurrentGoal() == 27 ? surfaceOnlyDesignToShow() : std::string());
  // The design later goals return to may have been the deleted one.
  if (kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign().empty() &&
      list->ListIndex() >= 0)
    kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign(list->Text().toStdString());
}

void frmStepEmptyFileExtents::cmdEditLayerDesignCaption_Click() {
  if (!kova::CurrentSession().Records().layerDesigns)
    return;
  const auto design = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign();
  if (!design)
    return;
  {
    frmEditLayerDesignCaption dialog;
    dialog.ShowTheFrom(*design);
    dialog.Unload();
  }
  // The caption is read after the dialog has closed, so a new one shows at once. The wording
  // repeats the one in PopulateVerticalLayeringInformation, and the two should be changed
  // together.
  if (auto *name = ctlAs<QLabel>("lblVerticalLayerSummaries", 0))
    name->setText(Q("Name: " + design->Caption() + " (Fixed Design)"));
}

// Redraws by going through step 1 and then back to the step in view. At step 4, for example, step
// 1 is clicked, 4 is put back into both the global and the session's selection, and the panel is
// asked to return there. Both places must be restored before that last call, or they could
// disagree about which step is current.
void frmStepEmptyFileExtents::redrawThroughStepPanel() {
  const long remembered = glCurrentStep;
  services.ClickStep(1);
  glCurrentStep = remembered;
  if (clsSelectionState *selection = kova::CurrentSession().Selection())
    selection->setStep(remembered);
  services.AttemptToReturnToStep();
}

void frmStepEmptyFileExtents::IntervaList_DblClick() {
  if (!kova::CurrentSession().Records().layerDesigns || !kova::CurrentSession().Records().polygonLevels ||
      !kova::CurrentSession().Records().mediaData)
    return;
  const auto current = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign();
  if (!current || !current->Editable())
    return;
  // The design is identified by the name in view when the editor opens, and its layers are fetched
  // under that same name afterwards.
  const std::string name = ctlAs<forms::FormsComboBox>("cmbLayerDesigns")->Text().toStdString();
  // The editor's OK and the redrawn layering warn once of samples outside it.
  const modGeneralModeling::LayeringWarnedOnce warnedOnce;
  services.ShowEditLayerDesignForm(*kova::CurrentSession().Records().layerDesigns, name,
                                   *kova::CurrentSession().Records().polygonLevels,
                                   *kova::CurrentSession().Records().mediaData);
  // The layers are fetched again because the session should hold the collection the design has
  // after editing. This form's list, the main window's list and the redraw that follow then show
  // the same layers.
  kova::CurrentSession().Records().layers =
      kova::CurrentSession().Records().layerDesigns->Item(name)->Layers();
  modDatabaseOperations::DescribeLayersInList(*kova::CurrentSession().Records().layers,
                                              *ctlAs<QListWidget>("IntervaList"));
  if (QComboBox *mainLayers = MainWindowLayerList())
    modDatabaseOperations::FillLayerCombo(*kova::CurrentSession().Records().layers, *mainLayers);
  redrawThroughStepPanel();
}

// The counterpart of IntervaList_DblClick for the summary picture. The name comes from the
// collection instead of the design list, because a fixed design is shown here without being
// selected in that list. The edited layers are written to the summary list, the one in view for
// such a design.
void frmStepEmptyFileExtents::lstVerticalLayerSummary_DblClick() {
  if (!kova::CurrentSession().Records().layerDesigns || !kova::CurrentSession().Records().polygonLevels ||
      !kova::CurrentSession().Records().mediaData)
    return;
  const std::string name = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName();
  // The editor's OK and the redrawn layering warn once of samples outside it.
  const modGeneralModeling::LayeringWarnedOnce warnedOnce;
  services.ShowEditLayerDesignForm(*kova::CurrentSession().Records().layerDesigns, name,
                                   *kova::CurrentSession().Records().polygonLevels,
                                   *kova::CurrentSession().Records().mediaData);
  kova::CurrentSession().Records().layers =
      kova::CurrentSession().Records().layerDesigns->Item(name)->Layers();
  modDatabaseOperations::DescribeLayersInList(*kova::CurrentSession().Records().layers,
                                              *ctlAs<QListWidget>("lstVerticalLayerSummary"));
  if (QComboBox *mainLayers = MainWindowLayerList())
    modDatabaseOperations::FillLayerCombo(*kova::CurrentSession().Records().layers, *mainLayers);
  // The redraw comes last, when the session and both lists already hold the edited layers.
  redrawThroughStepPanel();
}
