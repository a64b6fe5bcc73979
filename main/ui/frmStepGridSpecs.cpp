/*
 * Builds the grid step's panel and answers its button. The constructor adds the controls and
 * connects the click through a wrapper that reports a failed store; the handler has the dispatcher
 * draw, then lets a loaded step panel update its format commands.
 */
#include "main/ui/frmStepGridSpecs.h"

#include <QAbstractButton>

#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;

frmStepGridSpecs::frmStepGridSpecs() : StepForm("frmStepGridSpecs", "Grid Specifications", 5500, 8295) {
  QWidget *frame = add(K::Frame, "frameGridSpec", nullptr, {75, 120, 5235, 1380}, "Grid Specifications");
  addGridBoxes(frame);
  add(K::Button, "cmdShowGrid", nullptr, {120, 1620, 1200, 315}, "Show Grid");
  addStepHelp(4425, 7725);
  stepformsupport::WireHelp(*this, "cmdStepHelp", 3502);
  // Number 1 is the choice a new form starts with; without such a button this is passed over.
  if (auto *byNumber = ctlAs<forms::FormsOptionButton>("optGridSpec", 1))
    byNumber->setChecked(true);
  // These four lookups are used without a null test, so the boxes must already exist under exactly
  // these names.
  ctl("txtNumberEasting")->setToolTip("Number of cells in the easting direction.");
  ctl("txtNumberNorthing")->setToolTip("Number of cells in the northing direction.");
  ctl("txtSizeEasting")->setToolTip("Size of grid cell in the easting direction");
  ctl("txtSizeNorthing")->setToolTip("Size of grid cell in the northing direction");
  // Drawing the grid stores the step settings: a failed store ends the click and is told.
  connect(ctlAs<QAbstractButton>("cmdShowGrid"), &QAbstractButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { cmdShowGrid_Click(); }); });
}

void frmStepGridSpecs::cmdShowGrid_Click() {
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  // Drawing comes first because the refresh below reads the picture globals as they stand
  // afterwards; an exception here skips that refresh.
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(7);
  if (StepPanelHost &host = CurrentStepPanelHost(); host.StepPanelIsLoaded())
    host.SetDocumentFormatEnabledProperties(modGlobalVariables::glPictureContent,
                                            modGlobalVariables::gbNullPictureShown);
}
