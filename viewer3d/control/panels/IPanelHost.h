#pragma once
// What the control's own panels (the basic options frame, the lighting frame, the tool bar
// and the first showing) need of the control around them. The panels write the analyst's
// choices into the control's view and grid and ask the control to lay itself out and
// repaint; everything else (printing, the options dialog, the titles) stays the control's.
#include <string>

namespace oxel {

class CView3D;
class CMorvelGrid;

class IPanelHost {
public:
  virtual ~IPanelHost() = default;

  // --- the control's state; null while the control has none
  virtual CView3D *getCView3D() = 0;
  virtual CMorvelGrid *getCMorvelGrid() = 0;
  virtual bool bDrawRemediationBlocks() const = 0;
  // True once setupGrid has started for the first time.
  virtual bool bSetupGridCalled() const = 0;
  // Developer switches (the "Fancy Norms" and "Cull Face" boxes) are shown only then.
  virtual bool bRunningInIDE() const = 0;

  // --- painting: the drawing box paints at once unless painting is suspended
  virtual bool bSuspendPainting() const = 0;
  virtual void setSuspendPainting(bool value) = 0;
  virtual void setRedrawNeeded(bool value) = 0;
  virtual void paintDrawBox() = 0;
  // Gives the drawing box the keyboard focus when it is visible.
  virtual void focusDrawBox() = 0;
  virtual void arrangeControls() = 0;
  virtual void Refresh() = 0;

  // --- steps the panel's buttons share with the keys of the drawing box
  virtual void bumpIsoLevel(bool bUp) = 0;
  virtual void zoomInOrOut(bool bIn) = 0;
  virtual void chooseBackgroundColor() = 0;

  // --- the tool bar's actions
  virtual void printImage() = 0;
  virtual void copyImageToClipboard() = 0;
  virtual void saveImageToFile() = 0;
  virtual void UpdateViewToDefault(bool bGetMinMaxViewValues) = 0;
  virtual void redrawAll_IgnoreIfSceneIsMovingOrNot() = 0;
  // Shows the options dialog modeless and without an owner, or hides it.
  virtual void showOptionsDialog(bool bShow) = 0;
  // Shows the options dialog on its shells tab and refreshes it.
  virtual void showOptionsDialogOnShellsTab() = 0;

  // --- the control's share of its first showing, in the order the panels call them
  // Hides the sizing shape and puts the stored main title and subtitle into the title boxes.
  virtual void showStoredTitles() = 0;
  // Hides the behind-the-scenes and legend boxes, places the overview picture, creates the
  // image texture and hands it to the grid and the options dialog.
  virtual void prepareDrawingBoxes() = 0;
  // The background colour without a repaint (title colours follow it).
  virtual void applyBackgroundColor(long colour, bool bRepaint) = 0;
  virtual void setbUseLighting(bool value) = 0;
  // Moves the wrong-resolution label to the control's left edge.
  virtual void placeResolutionLabel() = 0;
  // The font scale factor of both 3D text objects (moving and still).
  virtual void setText3DScaleFactor(double factor) = 0;
  virtual void RefreshMainPictureandView(bool bRedrawAll) = 0;

  // --- the control's trace log: entry and exit lines (exits are also announced)
  virtual void logEnter(const std::string &text) = 0;
  virtual void logLeave(const std::string &text) = 0;
};

} // namespace oxel
