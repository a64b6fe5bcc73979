/*
 * Shows the session's GIS overlays as rows of controls and carries the user's changes back to the
 * overlay list and the picture. List and rows both count from 1: element 0 of the rows is a hidden
 * template, and row n stands for list entry n. Adding a file appends to the list, recomputes the
 * extent and creates one row, while removing one rebuilds the rows from the list. Both end in
 * ApplyHandling, which updates the picture's flags and redraws. Ticks and colours are stored in
 * the layer at once, without a redraw from their handlers.
 */
#include "main/ui/frmStepSetGISLayers.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureDispatcher.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/site/GisOverlayList.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;
using namespace modGlobalVariables;

namespace {

constexpr long kHelpContext = 1009;
constexpr long kSelectedBack = forms::RGBColor(18, 77, 255);
// The template row, in twips within the row box.
constexpr double kCheckLeft = 3660, kCheckTop = 135, kCheckWidth = 195, kRowHeight = 240;
constexpr double kLabelLeft = 150, kLabelWidth = 3255, kLabelHeight = 195;
constexpr double kColourLeft = 4410, kColourWidth = 240, kColourHeight = 210;

void Paint(QWidget &w, long back, long fore) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::Window, forms::ToQColor(back));
  palette.setColor(QPalette::WindowText, forms::ToQColor(fore));
  w.setPalette(palette);
  // A label does not fill its own background by default, so without this the palette's back colour
  // would not show.
  w.setAutoFillBackground(true);
}

} // namespace

frmStepSetGISLayers::frmStepSetGISLayers()
    : StepForm("frmStepSetGISLayers", "GIS Overlays", kStepFormWidthTw, 8295) {
  Paint(*this, 0xFFFFFF, 0);
  QWidget *frame = add(K::Frame, "GISLayersFrame", nullptr, {-15, 0, 5355, 2535}, "GIS Overlays");
  Paint(*frame, 0xFFFFFF, 0);
  chkHideLayers = static_cast<forms::FormsCheckBox *>(
      add(K::Check, "chkHideLayers", frame, {120, 2160, 1140, 240}, "Hide layers"));
  cmdApplyGISLayers =
      static_cast<QPushButton *>(add(K::Button, "cmdApplyGISLayers", frame, {2775, 2160, 750, 285}, "Apply"));
  cmdRemoveGISLayer = static_cast<QPushButton *>(
      add(K::Button, "cmdRemoveGISLayer", frame, {3570, 2160, 810, 285}, "Remove"));
  cmdAddGISLayer =
      static_cast<QPushButton *>(add(K::Button, "cmdAddGISLayer", frame, {4440, 2160, 810, 285}, "Add"));
  LayerPictureBox = add(K::Picture, "LayerPictureBox", frame, {75, 270, 5190, 1740});
  VScroll1 = static_cast<QScrollBar *>(add(K::Scroll, "VScroll1", LayerPictureBox, {4905, 75, 225, 1725}));
  add(K::Label, "Label1", 0, LayerPictureBox, {75, 75, 3255, 195}, "Layer Name");
  // The templates of a row (element 0), hidden; the rows themselves are made from the list.
  Row templ;
  templ.label = static_cast<QLabel *>(
      add(K::Label, "LayerLabel", 0, LayerPictureBox, {kLabelLeft, 75, kLabelWidth, kLabelHeight}));
  templ.check = static_cast<forms::FormsCheckBox *>(
      add(K::Check, "LayerCheckBox", 0, LayerPictureBox, {kCheckLeft, kCheckTop, kCheckWidth, kRowHeight}));
  templ.colour = static_cast<QLabel *>(
      add(K::Label, "ColorLabel", 0, LayerPictureBox, {kColourLeft, 150, kColourWidth, kColourHeight}));
  for (QWidget *w : std::initializer_list<QWidget *>{templ.label, templ.check, templ.colour})
    w->hide();
  // One element, the template, makes RowCount() 0. The template has to stay in place because
  // CreateRow stacks row 1 under it and ShiftTheControlBoxes takes the row height from it.
  mRows.assign(1, templ);
  for (const auto &[name, left, caption] :
       {std::tuple{"lblGISLayerOn", 3495.0, "Show"}, std::tuple{"lblGISColorChoice", 4335.0, "Color"}}) {
    auto *label = static_cast<QLabel *>(add(K::Label, name, LayerPictureBox, {left, 60, 600, 195}, caption));
    label->adjustSize(); // sized to its text
  }
  addStepHelp(30, 2640);
  CommonDialog1 = new forms::CommonDialog(this);
  CommonDialog1->setObjectName("CommonDialog1");
  // Both buttons act on an existing layer, so they stay off until a row is added or the frame is
  // set up from a list that has layers.
  cmdApplyGISLayers->setEnabled(false);
  cmdRemoveGISLayer->setEnabled(false);
  RedrawThePicture = [] { plot::CurrentPictureDispatcher().MasterGraphControl(); };
  GISViewWasZoomed = [] {
    StepPanelHost &host = CurrentStepPanelHost();
    // The loaded test comes first, so the host is not asked for the zoom while there is no main
    // window.
    return host.MainFormIsLoaded() && host.GISViewWasZoomed();
  };

  // Wraps a member handler so that a run-time error raised in it ends that handler quietly instead
  // of passing out through the Qt signal. Whatever the handler did before the error stays done.
  auto guarded = [this](void (frmStepSetGISLayers::*handler)()) {
    return [this, handler] { vbrt::IgnoreErrors([this, handler] { (this->*handler)(); }); };
  };
  connect(cmdAddGISLayer, &QPushButton::clicked, this, guarded(&frmStepSetGISLayers::cmdAddGISLayer_Click));
  connect(cmdApplyGISLayers, &QPushButton::clicked, this,
          guarded(&frmStepSetGISLayers::cmdApplyGISLayers_Click));
  connect(cmdRemoveGISLayer, &QPushButton::clicked, this,
          guarded(&frmStepSetGISLayers::cmdRemoveGISLayer_Click));
  connect(chkHideLayers, &forms::FormsCheckBox::Click, this,
          guarded(&frmStepSetGISLayers::chkHideLayers_Click));
  connect(VScroll1, &QScrollBar::valueChanged, this, guarded(&frmStepSetGISLayers::VScroll1_Change));
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

std::string frmStepSetGISLayers::LayerLabelCaption(const std::string &path) {
  return site::LayerLabelCaption(path);
}

// Row 0 is valid here and gives the template. A row past the end makes at() throw
// std::out_of_range, unlike LayerOfRow, which answers nullptr.
forms::FormsCheckBox *frmStepSetGISLayers::LayerCheckBox(long row) const {
  return mRows.at(static_cast<size_t>(row)).check;
}
QLabel *frmStepSetGISLayers::LayerLabel(long row) const {
  return mRows.at(static_cast<size_t>(row)).label;
}
QLabel *frmStepSetGISLayers::ColorLabel(long row) const {
  return mRows.at(static_cast<size_t>(row)).colour;
}
double frmStepSetGISLayers::RowTopTw(long row) const {
  return TopTw(LayerCheckBox(row));
}

// Gives the layer behind a row, or nullptr for the template row, a row beyond the layer count or
// one beyond the list's storage. Count and vector size are both tested because they are kept
// separately. The list keeps ownership, so the pointer must not be held across a removal.
clsGISDraw *frmStepSetGISLayers::LayerOfRow(long row) const {
  if (row < 1 || row > kova::CurrentSession().Records().numberOfGISLayers ||
      row >= static_cast<long>(kova::CurrentSession().Records().gisDraw.size()))
    return nullptr;
  return kova::CurrentSession().Records().gisDraw[static_cast<size_t>(row)].get();
}

// --- rows ---

void frmStepSetGISLayers::PlaceRow(long row, double top) {
  const Row &r = mRows[static_cast<size_t>(row)];
  for (QWidget *w : std::initializer_list<QWidget *>{r.check, r.label, r.colour})
    SetTopTw(w, top);
}

// Creates the three controls of one row and fills them from the layer. Rows have to be created in
// ascending order, since each takes its position from the row before. The controls are left for
// the caller to show.
void frmStepSetGISLayers::CreateRow(long row, const clsGISDraw &layer) {
  // Loaded as copies of the template row, so each control starts at its template's left.
  Row r;
  r.check = qobject_cast<forms::FormsCheckBox *>(LoadMember("LayerCheckBox", static_cast<int>(row)));
  r.label = qobject_cast<QLabel *>(LoadMember("LayerLabel", static_cast<int>(row)));
  r.colour = qobject_cast<QLabel *>(LoadMember("ColorLabel", static_cast<int>(row)));
  if (!r.check || !r.label || !r.colour)
    vbrt::Raise(360, "Object already loaded");
  // Labels have no click signal, so their clicks arrive through eventFilter. The check box has one
  // and is connected at the end.
  r.label->installEventFilter(this);
  r.colour->installEventFilter(this);
  r.colour->setFrameShape(QFrame::Box);
  r.colour->setCursor(Qt::PointingHandCursor);
  if (static_cast<long>(mRows.size()) <= row)
    mRows.resize(static_cast<size_t>(row + 1));
  mRows[static_cast<size_t>(row)] = r;
  // Rows stack one check-box height apart under the row before.
  const forms::FormsCheckBox *above = LayerCheckBox(row - 1);
  // With the template at 135 twips and 240 high, row 1 goes to 375 and row 2 to 615.
  PlaceRow(row, TopTw(above) + HeightTw(above));
  const std::string path = site::LayerFileName(layer);
  Paint(*r.colour, site::LayerColour(layer), 0);
  r.label->setText(QString::fromStdString(LayerLabelCaption(path)));
  r.label->setToolTip(QString::fromStdString(path));
  // The row number is captured by value, so the handler keeps the number the row was created with.
  // Rows are therefore not renumbered after a removal but unloaded and created again.
  connect(r.check, &forms::FormsCheckBox::Click, this,
          [this, row] { vbrt::IgnoreErrors([this, row] { LayerCheckBox_Click(row); }); });
}

bool frmStepSetGISLayers::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto *label = qobject_cast<QLabel *>(watched);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A click counts on release and only while the pointer is still over the label, so dragging
    // off it cancels the click. The "Index" property gives the row, and the object name tells the
    // colour swatch from the layer name.
    if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      const long row = label->property("Index").toInt();
      vbrt::IgnoreErrors([this, label, row] {
        if (label->objectName() == "ColorLabel")
          ColorLabel_Click(row);
        else
          LayerLabel_Click(row);
      });
    }
  }
  // The event is passed on even after a click was handled, so the label and the base form still
  // get it.
  return StepForm::eventFilter(watched, event);
}

void frmStepSetGISLayers::UnloadRows() {
  // Goes from the last row down to 1 and leaves the template loaded, because LoadMember copies it
  // for later rows.
  for (long i = RowCount(); i >= 1; --i)
    for (const char *name : {"LayerCheckBox", "LayerLabel", "ColorLabel"})
      UnloadMember(name, static_cast<int>(i));
  mRows.resize(1);
}

void frmStepSetGISLayers::EnableLayerButtons() {
  cmdApplyGISLayers->setEnabled(kova::CurrentSession().Records().numberOfGISLayers > 0);
  cmdRemoveGISLayer->setEnabled(kova::CurrentSession().Records().numberOfGISLayers > 0);
}

// Creates the row for a layer that is already in the list, ticks it and makes it the selected one.
// ApplyHandling comes last so that the redraw happens with the new row complete.
void frmStepSetGISLayers::AddToTheLayerControlPanel(long row, clsGISDraw &layer, long count) {
  CreateRow(row, layer);
  const Row &r = mRows[static_cast<size_t>(row)];
  r.check->SetValue(forms::vbChecked);
  for (QWidget *w : std::initializer_list<QWidget *>{r.check, r.label, r.colour})
    w->show();
  mSelectedRow = row;
  LayerHighLighter();
  cmdApplyGISLayers->setEnabled(count > 0);
  cmdRemoveGISLayer->setEnabled(count > 0);
  ApplyHandling();
}

void frmStepSetGISLayers::SetupGISLayerFrame() {
  LayerPictureBox->setEnabled(true);
  VScroll1->setMinimum(1);
  // The scroll value is the number of the top row, so the range starts at 1. The maximum is held
  // at 1 or more, which gives an empty list the range 1 to 1.
  VScroll1->setMaximum(static_cast<int>(std::max(1L, kova::CurrentSession().Records().numberOfGISLayers)));
  VScroll1->setEnabled(true);
  UnloadRows();
  for (long i = 1; i <= kova::CurrentSession().Records().numberOfGISLayers; ++i) {
    clsGISDraw *layer = LayerOfRow(i);
    if (!layer)
      continue;
    CreateRow(i, *layer);
    const Row &r = mRows[static_cast<size_t>(i)];
    if (site::LayerIsShown(*layer))
      r.check->SetValue(forms::vbChecked);
    for (QWidget *w : std::initializer_list<QWidget *>{r.check, r.label, r.colour})
      w->show();
  }
  // Any earlier selection is dropped here: row 1 is selected, or 0 when there are no layers.
  // CloseDXF relies on this when it settles the selection after a removal.
  mSelectedRow = kova::CurrentSession().Records().numberOfGISLayers > 0 ? 1 : 0;
  cmdRemoveGISLayer->setEnabled(kova::CurrentSession().Records().numberOfGISLayers > 0);
  LayerHighLighter();
}

void frmStepSetGISLayers::ShiftTheControlBoxes(long position) {
  vbrt::IgnoreErrors([this, position] {
    for (long i = 1; i <= RowCount(); ++i) {
      const Row &r = mRows[static_cast<size_t>(i)];
      const bool shown = i >= position;
      if (shown)
        PlaceRow(i, HeightTw(LayerCheckBox(0)) * static_cast<double>(i - position + 1));
      for (QWidget *w : std::initializer_list<QWidget *>{r.check, r.label, r.colour})
        w->setVisible(shown);
    }
  });
}

void frmStepSetGISLayers::LayerHighLighter() {
  for (long i = 1; i <= RowCount(); ++i) {
    QLabel &label = *mRows[static_cast<size_t>(i)].label;
    // A selection of 0 matches no row, so every name is painted plain.
    const bool selected = i == mSelectedRow;
    Paint(label, selected ? kSelectedBack : 0xFFFFFF, selected ? 0xFFFFFF : 0);
    label.setFrameShape(selected ? QFrame::Box : QFrame::NoFrame);
  }
}

// --- the analyst's actions ---

void frmStepSetGISLayers::LoadGISFile() {
  // Cleared first, so each early return below leaves Success() false and cmdAddGISLayer_Click adds
  // no row.
  mSuccess = false;
  CommonDialog1->CancelError = true;
  CommonDialog1->FileName = "*.shp";
  CommonDialog1->Filter = "Arc View Shape Files (*.shp)|*.shp|Data eXchange Format (*.dxf)|*.dxf";
  CommonDialog1->FilterIndex = 1;
  CommonDialog1->DialogTitle.clear();
  // With CancelError set, cancelling the dialog raises an error; IgnoreErrors then returns false
  // and the method ends without a message.
  if (!vbrt::IgnoreErrors([this] { CommonDialog1->ShowOpen(); }) || CommonDialog1->FileName.isEmpty())
    return;
  const std::string path = CommonDialog1->FileName.toStdString();
  const std::string openFailure = site::OpenForReadingFailure(path);
  if (!openFailure.empty())
    forms::MsgBox(QString::fromStdString(openFailure), forms::vbOKOnly);
  // The analyst's last folder follows the chosen file; the process keeps its own.
  gsUserFolder = QFileInfo(CommonDialog1->FileName).absolutePath().toStdString();
  // A folder of "C:/maps" gives the drive "C". Folder and drive are updated even when the file
  // could not be opened, which is why the return for that case comes after them.
  gsUserDrive = gsUserFolder.substr(0, 1);
  if (!openFailure.empty())
    return;
  forms::Hourglass hourglass;
  std::string failure;
  std::shared_ptr<clsGISDraw> layer = site::ReadOverlayFile(path, 0, true, failure);
  // The normal pointer is back before a failure message can appear.
  hourglass.restore();
  if (!layer) {
    forms::MsgBox(QString::fromStdString(failure), forms::vbOKOnly);
    return;
  }
  // Sizing the vector to the count plus 1 makes push_back land on the index of the new row. With 2
  // layers the size becomes 3, the layer goes to index 3 and the count to 3. For the first layer
  // this also creates the unused element 0.
  kova::CurrentSession().Records().gisDraw.resize(
      static_cast<size_t>(kova::CurrentSession().Records().numberOfGISLayers + 1));
  kova::CurrentSession().Records().gisDraw.push_back(std::move(layer));
  ++kova::CurrentSession().Records().numberOfGISLayers;
  mSuccess = true;
}

void frmStepSetGISLayers::cmdAddGISLayer_Click() {
  LoadGISFile();
  if (mSuccess) {
    site::RecomputeGisExtent();
    AddToTheLayerControlPanel(kova::CurrentSession().Records().numberOfGISLayers,
                              *LayerOfRow(kova::CurrentSession().Records().numberOfGISLayers),
                              kova::CurrentSession().Records().numberOfGISLayers);
  }
  // From here on the steps run whether or not a layer was added, so a cancelled dialog also ends
  // with "Hide layers" unticked.
  VScroll1->setMaximum(static_cast<int>(std::max(1L, kova::CurrentSession().Records().numberOfGISLayers)));
  chkHideLayers->SetValue(forms::vbUnchecked);
  if (StepPanelHost &host = CurrentStepPanelHost(); host.MainFormIsLoaded())
    host.ApplyCommandState();
}

void frmStepSetGISLayers::LayerCheckBox_Click(long row) {
  clsGISDraw *layer = LayerOfRow(row);
  if (!layer)
    return;
  const bool checked = LayerCheckBox(row)->Value() == forms::vbChecked;
  // Looks for a tick on any other row. The last visible layer cannot be switched off here: its box
  // is ticked again and the layer keeps its state.
  bool otherChecked = false;
  for (long i = 1; i <= RowCount(); ++i)
    otherChecked = otherChecked || (i != row && LayerCheckBox(i)->Value() == forms::vbChecked);
  if (!otherChecked && !checked) {
    forms::MsgBox(
        "You must have at least one layer visible. If you want to hide all layers, check hide layers "
        "checkbox.",
        forms::vbOKOnly);
    LayerCheckBox(row)->SetValue(forms::vbChecked);
    return;
  }
  site::SetLayerShown(*layer, checked);
  site::RecomputeGisExtent();
  // While a project loads, or before the site has boundaries, there is nothing to compare with the
  // overlays, so the check stops after the layer and the GIS extent are updated.
  if (modGlobalizedRoutines::gbProjectIsLoading || !kova::CurrentSession().Records().siteBoundaries)
    return;
  // The order is west, east, south, north, as minimum and maximum easting and then northing.
  const double extent[4] = {kova::CurrentSession().Records().gisExtent.MinimumEasting,
                            kova::CurrentSession().Records().gisExtent.MaximumEasting,
                            kova::CurrentSession().Records().gisExtent.MinimumNorthing,
                            kova::CurrentSession().Records().gisExtent.MaximumNorthing};
  bool replaced = false;
  modMiscellaneousCode::CheckGISLayerAgainstExtent(kova::CurrentSession().ProjectKind(), extent,
                                                   *kova::CurrentSession().Records().siteBoundaries,
                                                   site::LayerFileName(*layer), replaced);
  // The site step is refilled only when the check reports that the boundaries were replaced, so
  // that its fields show the new values.
  if (!replaced || !gcolStepForms)
    return;
  if (auto *siteStep = gcolStepForms->Get<frmStepEmptyFileExtents>(23))
    siteStep->FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries,
                                     gbUserBoundariesAreDefined);
}

void frmStepSetGISLayers::LayerLabel_Click(long row) {
  mSelectedRow = row;
  LayerHighLighter();
}

void frmStepSetGISLayers::ColorLabel_Click(long row) {
  clsGISDraw *layer = LayerOfRow(row);
  if (!layer)
    return;
  CommonDialog1->CancelError = true;
  if (!vbrt::IgnoreErrors([this] { CommonDialog1->ShowColor(); }))
    return;
  const long colour = CommonDialog1->Color;
  // Swatch and layer are changed together after the dialog succeeds; a cancelled dialog leaves
  // both as they were.
  Paint(*ColorLabel(row), colour, 0);
  site::SetLayerColour(*layer, colour);
}

void frmStepSetGISLayers::chkHideLayers_Click() {
  // Unticking the box does not show overlays by itself: at least one layer must also be switched
  // on.
  if (kova::CurrentSession().Records().pictureProperties)
    kova::CurrentSession().Records().pictureProperties->setShowingGIS(
        chkHideLayers->Value() != forms::vbChecked && modGraphicFunctionsLibrary::AnyGISLayerIsOn());
  RedrawThePicture();
}

void frmStepSetGISLayers::ApplyHandling() {
  chkHideLayers->SetValue(forms::vbUnchecked);
  if (kova::CurrentSession().Records().pictureProperties) {
    kova::CurrentSession().Records().pictureProperties->setShowingGIS(
        modGraphicFunctionsLibrary::AnyGISLayerIsOn());
    // ShowingGIS is set above and read back here, so the order matters. In the XY view the picture
    // counts as zoomed only if overlays are showing and the GIS view was zoomed; with no visible
    // layer it returns to unzoomed. Other views keep their zoom flag.
    if (kova::CurrentSession().Records().pictureProperties->ShowingXY())
      kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(
          kova::CurrentSession().Records().pictureProperties->ShowingGIS() && GISViewWasZoomed());
  }
  RedrawThePicture();
}

void frmStepSetGISLayers::cmdApplyGISLayers_Click() {
  ApplyHandling();
}

void frmStepSetGISLayers::CloseDXF() {
  site::RemoveLayer(kova::CurrentSession().Records().gisDraw,
                    kova::CurrentSession().Records().numberOfGISLayers, mSelectedRow);
  const long selected = mSelectedRow;
  SetupGISLayerFrame();
  EnableLayerButtons();
  if (kova::CurrentSession().Records().numberOfGISLayers == 0 &&
      kova::CurrentSession().Records().pictureProperties)
    kova::CurrentSession().Records().pictureProperties->setShowingGIS(false);
  // SetupGISLayerFrame has already set the selection to 1 or 0, so the smallest value wins.
  // Removing row 3 of 3 gives min(2, min(3, 1)) = 1, and removing the last remaining layer gives
  // 0.
  mSelectedRow =
      std::min(kova::CurrentSession().Records().numberOfGISLayers, std::min(selected, mSelectedRow));
  VScroll1->setMaximum(static_cast<int>(std::max(1L, kova::CurrentSession().Records().numberOfGISLayers)));
  LayerHighLighter();
}

void frmStepSetGISLayers::cmdRemoveGISLayer_Click() {
  CloseDXF();
  ApplyHandling();
}

void frmStepSetGISLayers::VScroll1_Change() {
  ShiftTheControlBoxes(VScroll1->value());
}
