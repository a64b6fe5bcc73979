// The options window's controls joined to their handlers. Every handler runs guarded: an
// error is logged and shown, and never leaves the window's event handling.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "platform/forms/DirList.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/UpDownArrows.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"

namespace oxel {

// Each connection made here ties a control's signal to a lambda that calls a method of the window
// or raises an event on mEvents. The lambdas run long after this method has returned, so they
// capture the window pointer, indexes and handler pointers by value. Arrays of controls share one
// handler, told apart by the captured index. Connecting twice would make the handlers run twice
// for one signal, so this should run once, after the widgets have been created.
void frmOptions::connectHandlers() {
  // Joins a button to a method of the window that takes no arguments. The name in where is kept as
  // a bare pointer, so it must outlive the window; the string literals passed below do.
  const auto button = [this](QPushButton *b, const char *where, void (frmOptions::*handler)()) {
    connect(b, &QPushButton::clicked, this,
            [this, where, handler] { guarded(where, [&] { (this->*handler)(); }); });
  };
  // Joins a button straight to an event that takes no arguments. mEvents is looked up at the click
  // and not here, so it may be set, replaced or cleared after the connections are made.
  const auto raise = [this](QPushButton *b, void (IOptionsDialogEvents::*event)()) {
    connect(b, &QPushButton::clicked, this, [this, event] {
      if (mEvents)
        guarded("raise", [&] { (mEvents->*event)(); });
    });
  };
  // Qt sends this signal when code changes the current tab as well as when the user does, so
  // setting the tab in code also runs the handler.
  connect(mTabs, &QTabBar::currentChanged, this,
          [this] { guarded("tabstripOptions_Click", [&] { tabstripOptions_Click(); }); });

  // Commands.
  raise(mCommands.cmdBackgroundColor, &IOptionsDialogEvents::UserWantsToChangeBackgroundColor);
  raise(mCommands.cmdZoomIn, &IOptionsDialogEvents::UserWantsToZoomIn);
  raise(mCommands.cmdZoomOut, &IOptionsDialogEvents::UserWantsToZoomOut);
  raise(mCommands.cmdPrint, &IOptionsDialogEvents::PrintRequested);
  raise(mCommands.cmdCopytoClipBoard, &IOptionsDialogEvents::CopytoClipBoardRequested);
  raise(mCommands.cmdSavetoFile, &IOptionsDialogEvents::SavetoFileRequested);
  // This event takes the window as an argument, so its type does not fit the raise helper.
  connect(mCommands.cmdImageMovementHelp, &QPushButton::clicked, this, [this] {
    if (mEvents)
      mEvents->ToggleImageMovementHelp(*this);
  });
  button(mCommands.cmdNumberDigits, "cmdNumberDigits_Click", &frmOptions::cmdNumberDigits_Click);
  button(mCommands.cmdFontScale, "cmdFontScale_Click", &frmOptions::cmdFontScale_Click);
  button(mCommands.cmdFontColor, "cmdFontColor_Click", &frmOptions::cmdFontColor_Click);
  button(mCommands.cmdTitleFont, "cmdTitleFont_Click", &frmOptions::cmdTitleFont_Click);
  button(mCommands.cmdDefaultView, "cmdDefaultView_Click", &frmOptions::cmdDefaultView_Click);
  button(mCommands.cmdViewofView, "cmdViewofView_Click", &frmOptions::cmdViewofView_Click);
  connect(mCommands.chkShowMirrors, &forms::FormsCheckBox::Click, this,
          [this] { guarded("chkShowMirrors_Click", [&] { chkShowMirrors_Click(); }); });
  // The index is captured by value because the loop variable is gone by the time an option is
  // clicked. It reaches the view as the plane number, 0 to 2.
  for (int i = 0; i < 3; ++i)
    connect(mCommands.optTexture[i], &forms::FormsOptionButton::Click, this,
            [this, i] { guarded("optTexture_Click", [&] { optTexture_Click(i); }); });

  // Views.
  button(mViews.cmdViews_LoadSelectedView, "cmdViews_LoadSelectedView_Click",
         &frmOptions::cmdViews_LoadSelectedView_Click);
  button(mViews.cmdViews_SaveCurrentView, "cmdViews_SaveCurrentView_Click",
         &frmOptions::cmdViews_SaveCurrentView_Click);
  button(mViews.cmdViews_DeleteSelectedView, "cmdViews_DeleteSelectedView_Click",
         &frmOptions::cmdViews_DeleteSelectedView_Click);
  button(mViews.cmd_LoadViewFromFile, "cmd_LoadViewFromFile_Click", &frmOptions::cmd_LoadViewFromFile_Click);
  button(mViews.cmd_ExportViewToFile, "cmd_ExportViewToFile_Click", &frmOptions::cmd_ExportViewToFile_Click);
  // The row number sent with the signal is dropped, so the handler has to find the selection
  // itself. Filling or clearing the list in code can change the current row and so run it too.
  connect(mViews.listAvailableViews, &QListWidget::currentRowChanged, this,
          [this] { guarded("listAvailableViews_Click", [&] { showInfoForSelectedView(true); }); });
  connect(mViews.dirViewsDirectories, &forms::DirList::Change, this,
          [this] { guarded("dirViewsDirectories_Change", [&] { dirViewsDirectories_Change(); }); });
  connect(mViews.driveViews, &forms::DriveList::Change, this,
          [this] { guarded("driveViews_Change", [&] { driveViews_Change(); }); });

  // Points.
  connect(mPoints.listPointGroups, &QListWidget::currentRowChanged, this,
          [this] { guarded("listPointGroups_Click", [&] { updateControlsForCurrentPointGroup(); }); });
  // Setting the index in code sends this signal as well, so loading a point group's size into the
  // box can run the handler.
  connect(mPoints.cmbPointSize, &QComboBox::currentIndexChanged, this,
          [this] { guarded("cmbPointSize_Click", [&] { cmbPointSize_Click(); }); });
  for (int i = 0; i < 4; ++i)
    connect(mPoints.optPointRange[i], &forms::FormsOptionButton::Click, this,
            [this, i] { guarded("optPointRange_Click", [&] { optPointRange_Click(i); }); });
  connect(mPoints.chkPointRange_SyncWithLevel, &forms::FormsCheckBox::Click, this, [this] {
    guarded("chkPointRange_SyncWithLevel_Click", [&] { chkPointRange_SyncWithLevel_Click(); });
  });
  // The four boxes share one handler, which is passed the box itself and can tell from the pointer
  // which limit was typed.
  for (OptionsTextBox *box : {mPoints.txtPointRange_AtLeast, mPoints.txtPointRange_AtMost,
                              mPoints.txtPointRange_Between[0], mPoints.txtPointRange_Between[1]}) {
    onCommit(box, [this, box] { guarded("txtPointRange_Commit", [&] { txtPointRange_Commit(box); }); });
  }
  button(mPoints.cmdUpdatePlot, "cmdUpdatePlot_Click", &frmOptions::cmdUpdatePlot_Click);

  // Shells and cuts.
  button(mShells.cmdApplyShellOptions, "cmdApplyShellOptions_Click", &frmOptions::cmdApplyShellOptions_Click);
  button(mShells.cmdTexture, "cmdTexture_Click", &frmOptions::cmdTexture_Click);
  // The arrows only pass on a request to move the level up or down; the listener behind mEvents
  // decides the new level.
  connect(mShells.upDownIsoLevel, &forms::UpDownArrows::UpClick, this, [this] {
    if (mEvents)
      guarded("upDownIsoLevel_UpClick", [&] { mEvents->UserWantsToBumpUpIsoLevel(); });
  });
  connect(mShells.upDownIsoLevel, &forms::UpDownArrows::DownClick, this, [this] {
    if (mEvents)
      guarded("upDownIsoLevel_DownClick", [&] { mEvents->UserWantsToBumpDownIsoLevel(); });
  });
  // One handler without arguments serves all three choices, so it works from the window's state
  // and not from the button that was clicked.
  for (forms::FormsOptionButton *option :
       {mShells.optionCutsNone, mShells.optionDoBoxCut, mShells.optionDoHingeCut})
    connect(option, &forms::FormsOptionButton::Click, this, [this] {
      guarded("updateFrameBoxCutProperties",
              [&] { updateFrameBoxCutPropertiesEnabledDisabledBasedOnState(); });
    });
  for (int k = 0; k < 3; ++k) {
    const auto fromSlider = [this, k] {
      guarded("sliderBoxChairCut_Length", [&] { updateBoxChairCut_Length_TextBoxFromSlider(k); });
    };
    // Both signals run the same code, so the text box follows the slider during a drag and once
    // more at the release.
    connect(mShells.sliderBoxChairCut_Length[k], &OptionsSlider::mouseUp, this, fromSlider);
    connect(mShells.sliderBoxChairCut_Length[k], &OptionsSlider::scrolled, this, fromSlider);
  }
  // The hinge sliders are numbered from 1, unlike the box cut's, which start at 0. The captured k
  // is also the number passed to the handler.
  for (int k = 1; k <= 2; ++k) {
    const auto fromSlider = [this, k] {
      guarded("sliderHingeCut", [&] { updateHingeTextBoxFromSlider(k); });
    };
    connect(mShells.sliderHingeCut[k], &OptionsSlider::mouseUp, this, fromSlider);
    connect(mShells.sliderHingeCut[k], &OptionsSlider::scrolled, this, fromSlider);
  }

  // Flat grids.
  connect(mGrids.listElevationGrids, &QListWidget::currentRowChanged, this,
          [this] { guarded("listElevationGrids_Click", [&] { listElevationGrids_Click(); }); });
  connect(mGrids.list2DValueGrids, &QListWidget::currentRowChanged, this,
          [this] { guarded("list2DValueGrids_Click", [&] { list2DValueGrids_Click(); }); });
  connect(mGrids.chkDrawElevationGrid, &forms::FormsCheckBox::Click, this,
          [this] { guarded("chkDrawElevationGrid_Click", [&] { chkDrawElevationGrid_Click(); }); });
  connect(mGrids.chkDraw2dValueGrid, &forms::FormsCheckBox::Click, this,
          [this] { guarded("chkDraw2dValueGrid_Click", [&] { chkDraw2dValueGrid_Click(); }); });
  connect(mGrids.chk2DValueGrid_TransparencyBasedOnValue, &forms::FormsCheckBox::Click, this, [this] {
    guarded("chk2DValueGrid_TransparencyBasedOnValue_Click",
            [&] { chk2DValueGrid_TransparencyBasedOnValue_Click(); });
  });
  // The selected grid is noted on entry because the selection may have moved to another row by the
  // time the box is left. The separate flag records that focus was taken, whatever grid was found.
  connect(mGrids.txtElevationGridTransparency, &OptionsTextBox::gotFocus, this, [this] {
    mElevationGridAtTransparencyFocus = getCurrentlySelectedElevationGrid();
    mElevationGridFocusTaken = true;
  });
  // Enter and loss of focus go to different methods, so a change to how the transparency is
  // applied has to consider both.
  connect(mGrids.txtElevationGridTransparency, &OptionsTextBox::enterReleased, this,
          [this] { guarded("updateElevationGridTransparency", [&] { updateElevationGridTransparency(); }); });
  connect(mGrids.txtElevationGridTransparency, &OptionsTextBox::lostFocus, this, [this] {
    guarded("txtElevationGridTransparency_LostFocus", [&] { txtElevationGridTransparency_LostFocus(); });
  });
  button(mGrids.cmdElevationGridColor, "cmdElevationGridColor_Click",
         &frmOptions::cmdElevationGridColor_Click);
  // One method deletes from either list: true means the elevation grids and false the 2D value
  // grids, so swapping the two would delete from the wrong list.
  connect(mGrids.cmdElevationDeleteGrid, &QPushButton::clicked, this,
          [this] { guarded("cmdElevationDeleteGrid_Click", [&] { deleteGrid(true); }); });
  connect(mGrids.cmd2DValueGridDelete, &QPushButton::clicked, this,
          [this] { guarded("cmd2DValueGridDelete_Click", [&] { deleteGrid(false); }); });

  // Slicing.
  for (int i = 0; i < 3; ++i) {
    connect(mClipping.chkClipping[i], &forms::FormsCheckBox::Click, this,
            [this, i] { guarded("chkClipping_Click", [&] { chkClipping_Click(i); }); });
    // The side is passed as -1 for lower and 1 for upper. LoadClippingInfo tests for the same -1
    // when it selects a button, so the two must stay in step.
    connect(mClipping.optClipping_LowerSideOfValue[i], &forms::FormsOptionButton::Click, this, [this, i] {
      guarded("optClipping_LowerSideOfValue_Click", [&] { optClippingSide_Click(i, -1); });
    });
    connect(mClipping.optClipping_UpperSideOfValue[i], &forms::FormsOptionButton::Click, this, [this, i] {
      guarded("optClipping_UpperSideOfValue_Click", [&] { optClippingSide_Click(i, 1); });
    });
    // Unlike the cut sliders, only the release is connected, so the plane does not move during a
    // drag. On an axis that starts at 200 and is 400 wide, a release at 25 gives the value 300,
    // stored as a plane_d of -300.
    connect(mClipping.sliderClipping[i], &OptionsSlider::mouseUp, this,
            [this, i] { guarded("sliderClipping_MouseUp", [&] { sliderClipping_MouseUp(i); }); });
    // Enter commits the typed value. Text that is not a number is replaced by the plane's present
    // value, and an accepted value outside the grid moves the plane but not the slider.
    connect(mClipping.txtClipping[i], &OptionsTextBox::enterReleased, this,
            [this, i] { guarded("txtClipping_KeyUp", [&] { txtClipping_Commit(i); }); });
  }
}

} // namespace oxel
