#pragma once
// The site set-up step: site boundaries, layer designs and polygon levels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class clsDataSpatialExtent;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class clsMediaData;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;

class frmStepEmptyFileExtents : public StepForm {
  Q_OBJECT
public:
  frmStepEmptyFileExtents();
  // Whether the polygon group shows its summary instead of its editing controls.
  bool PolygonSummariesShouldBeShown(const clsLayerDesign *design, long mediumId, long analysisType,
                                     long goalId, const clsMARSSIMSampleDesign *marssimDesign) const;
  // Refuses an empty extent box, then one that holds no number (the first failure only,
  // nothing while a project loads); clears the program-wide parameters-valid flag.
  void HalfWayCheckEmptyExtents();
  // The order check of Apply and of the checks before a picture: no maximum below its
  // minimum (equal bounds pass). Gives false after its message.
  bool FullCheckOfEmptyExtentValues();

  // ==== extents and layer designs ====
public:
  // Shows a boundary in the summary labels and, when it is the analyst's own, in the
  // four boxes.
  void FillInEmptyFileExtents(const clsDataSpatialExtent &extent, bool userDefined);
  // Copies the four boxes into the easting and northing bounds of the extent.
  void HalfwayLoadEmptyExtents(clsDataSpatialExtent &extent) const;
  // Whether the analyst has typed in one of the four boxes since they were last filled.
  bool ExtentsTypedByTheAnalyst() const;
  // Refills the layer group, the main window's layer list and the polygon group for the
  // design, and redraws the base picture unless `suppressReturn`.
  void PopulateVerticalLayeringInformation(const std::shared_ptr<clsLayerDesign> &design,
                                           const std::shared_ptr<clsDataSpatialExtent> &siteBoundary,
                                           const clsDataSpatialExtent *dataExtent, bool showOnlyIncluded,
                                           long goalId, bool suppressReturn);

  // The handlers of the boundary and layer groups.
  void cmdApplyExtents_Click();
  void cmdSnap_Click();
  void cmdDrawExtent_Click();
  void cmbLayerDesigns_Click();
  void cmdAddLayer_Click();
  void cmdDeleteLayer_Click();
  void cmdEditLayerDesignCaption_Click();
  void IntervaList_DblClick();
  void lstVerticalLayerSummary_DblClick();

  // The design the list showed at the end of the last layering refill; a design refused
  // in goal 27 puts the list back to it.
  const std::string &RememberedDesignName() const { return mRememberedDesignName; }
  // Set by callers that refill the step without wanting the base picture redrawn.
  bool SuppressReturn = false;

  // What this step asks of the step panel, the main window, the site-space dialogs and
  // the modelling core. Each defaults to the program's own service; a window test may
  // replace them.
  struct Services {
    std::function<void()> HalfwayCheck;
    std::function<void()> HalfwayLoad;
    std::function<void()> ReturnToBasePicture;
    std::function<void(long position)> ClickStep;
    std::function<void()> AttemptToReturnToStep;
    std::function<void()> ApplyCommandState;
    std::function<void(colLayerDesigns &, colPolygonLevels &, std::shared_ptr<clsDataSpatialExtent>,
                       long option, bool &added, std::string &name)>
        ShowNewLayerDesignForm;
    std::function<void(colLayerDesigns &, const std::string &name, colPolygonLevels &, clsMediaData &)>
        ShowEditLayerDesignForm;
    std::function<void(const clsDataSpatialExtent &dataExtent, const colLayer &layers)>
        WarnAboutDataOutsideLayering;
    std::function<void(const std::shared_ptr<clsLayerDesign> &design, bool showOnlyIncluded, long goalId)>
        SetPolygonFrameValues;
  };
  Services services;

private:
  void wireSiteAndLayerHandlers();
  // Refills the design list without running its handler, then selects the named entry
  // (the first one when the name is not listed), which runs the handler once.
  void refillDesignList(const std::string &nameToSelect);
  // After a deletion in goal 27: a listed surface-only design, made anew when none is left.
  std::string surfaceOnlyDesignToShow();
  void redrawThroughStepPanel();

  std::string mRememberedDesignName;
  // ==== end extents and layer designs ====

  // ==== polygon levels ====
public:
  // Refills the polygon group for the current layer of the design: the summary face or
  // the level list and shape list, the layer range caption and the group's title.
  void SetPolygonFrameValues(const clsLayerDesign *design, bool showOnlyIncluded, bool useOnlySelectedData,
                             long analysisType, long goalId, long mediumId,
                             const clsMARSSIMSampleDesign *marssimDesign);
  // Runs the new-level dialog (with `basedOn` offered as the level to copy, locked or not);
  // when a level was added, lists it and selects it, which gives it to the current layer
  // or to all layers.
  void AddANewPolygon(class colPolygonLevels &levels, std::string &newName, const std::string &basedOn);

  // The handlers of the polygon group.
  void cmbPolygonLevels_Click();
  void cmdAddPolygonLevel_Click();
  void cmdDeletePolygonLevel_Click();
  void cmdEditSpaceDefinitions_Click();
  void chkShowOnlyActivePolygons_Click();
  void optDrawingTools_Click(int index);
  void lstPolygonsOnThisLayer_DblClick();
  void lstPolygonSummary_DblClick();
  void cmdEditPolygonCaption_Click();

private:
  // Places the polygon group's controls, gives them their captions and connects them.
  void BuildPolygonLevelFrame();
  // Lists the levels ("(None)" first) without running the list's handler, then selects
  // the named level ("(None)" when it is not listed), which runs the handler once.
  void refillPolygonLevelList(const std::string &nameToSelect);
  // The shape list from the current layer's level and the layer list from the layers.
  void refillPolygonAndLayerLists();
  // Recomputes which points and blocks are included, in a project with data.
  void refreshInclusion();
  // ==== end polygon levels ====
};
