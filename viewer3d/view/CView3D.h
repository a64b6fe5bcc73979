#pragma once
// Everything that says how the 3D control shows its scene, apart from the scene itself:
// the camera records, lighting and material, the axes around the cube, the clipping
// planes, the value range shown, the isosurface level, shell options, mirrors, background
// and drawing flags. Every change that needs a repaint is told through one notification
// with a code saying what changed. The main view owns a reduced second view that the
// small overview picture draws.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/view/CPerspective.h"
#include "viewer3d/view/CRotation.h"
#include "viewer3d/view/CScaling.h"
#include "viewer3d/view/CTranslation.h"
#include "viewer3d/view/IClippingPlanes.h"
#include "viewer3d/view/IHasDBForSavingViews.h"
#include "viewer3d/view/IPointRange.h"
#include "viewer3d/view/IShellOptions.h"
#include "viewer3d/view/IViewOwner.h"
#include "viewer3d/view/PrefixedSerializable.h"
#include "viewer3d/view/enmPropertiesChangedThatCanBePassed.h"

namespace oxel {

class clsText3DOpenGL;

enum class enmPlane : int { xy = 0, xz = 1, yz = 2 };

// The extent of the block grid, for centring the clipping planes.
struct GridExtent {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
};

class CView3D : public PrefixedSerializable {
public:
  using Code = enmPropertiesChangedThatCanBePassed;
  // Label digits below 1 give no number format; mirror counts beyond this only cost time.
  static constexpr long kMaximumMirrorReflections = 64;

  CView3D();
  ~CView3D() override;
  CView3D(const CView3D &) = delete;
  CView3D &operator=(const CView3D &) = delete;

  std::function<void(CView3D &)> SetViewtoDefault;
  std::function<void(CView3D &, Code)> CView3DChanged;
  std::function<void(double)> NewMinimumViewValue;
  std::function<void(double)> NewMaximumViewValue;

  // --- value range
  double MinimumValuetoView() const { return mMinimumValue; }
  void setMinimumValuetoView(double value);
  double MaximumValuetoView() const { return mMaximumValue; }
  void setMaximumValuetoView(double value);
  void SetMinandMaxValuetoViewQuietly(double minimum, double maximum);
  double MinimumValueAllowedToView() const { return mMinimumAllowed; }
  double MaximumValueAllowedToView() const { return mMaximumAllowed; }

  // --- isosurface
  bool bDrawIsoSurface() const { return mDrawIsoSurface; }
  void setbDrawIsoSurface(bool value);
  void setDrawIsoSurfaceQuietly(bool value) { mDrawIsoSurface = value; }
  double dLevelToHitIfDrawingIsoSurface() const { return mIsoLevel; }
  void setdLevelToHitIfDrawingIsoSurface(double level);
  double badPointCutoffIfDrawingIsoSurface() const { return mBadPointCutoff; }
  void setbadPointCutoffIfDrawingIsoSurface(double cutoff);
  bool bSyncPointRangeWithIsosurfaceLevel() const { return mSyncPointRange; }
  void setbSyncPointRangeWithIsosurfaceLevel(bool value);
  bool bDrawBackToFront() const { return mDrawBackToFront; }
  void setDrawBackToFront(bool value) { mDrawBackToFront = value; }

  // --- look
  long BackgroundColor() const { return mBackgroundColor; }
  void setBackgroundColor(long colour);
  void updateAxesColorFromBackground();
  long NumberDigitsforLabels() const { return mDigits; }
  void setNumberDigitsforLabels(long digits);
  std::string NumberFormatForLabels() const;
  bool bShowMirrors() const { return mShowMirrors; }
  void setbShowMirrors(bool value);
  long NumberTimesMirrorsReflect() const { return mMirrorReflections; }
  void setNumberTimesMirrorsReflect(long count);
  bool bTransparencyDependsonValue() const;
  void setbTransparencyDependsonValue(bool value);
  double getAlpha_for_Transparency() const;
  void setAlpha_for_Transparency(double alpha);
  bool bCullFace() const { return mCullFace; }
  void setCullFace(bool value);
  bool bDrawCubesWhenMoving() const { return mDrawCubesWhenMoving; }
  void setbDrawCubesWhenMoving(bool value);
  bool bDrawGISMapWhenMoving() const { return mDrawMapWhenMoving; }
  void setbDrawGISMapWhenMoving(bool value);
  bool bAutoUpdateZFar() const { return mAutoUpdateZFar; }
  void setbAutoUpdateZFar(bool value);
  bool bDrawNorthArrow() const { return mAxes->bShowNorthArrow(); }
  void setbDrawNorthArrow(bool value) { mAxes->setbShowNorthArrow(value); }

  // --- texture placement
  double NumberTimesTextureHeightFitsinBoundingCube() const { return mTextureHeightFits; }
  void setNumberTimesTextureHeightFitsinBoundingCube(double value) { mTextureHeightFits = value; }
  double NumberTimesTextureWidthFitsinBoundingCube() const { return mTextureWidthFits; }
  void setNumberTimesTextureWidthFitsinBoundingCube(double value) { mTextureWidthFits = value; }
  enmPlane getWhichPlaneToPasteTextureOn() const { return mTexturePlane; }
  void setWhichPlaneToPasteTextureOn(enmPlane plane);

  // --- axes
  double XAxisMinimum() const { return mAxes->getAxisMinimum(1); }
  void setXAxisMinimum(double value) { mAxes->setAxisMinimum(1, value); }
  double YAxisMinimum() const { return mAxes->getAxisMinimum(2); }
  void setYAxisMinimum(double value) { mAxes->setAxisMinimum(2, value); }
  double ZAxisMinimum() const { return mAxes->getAxisMinimum(3); }
  void setZAxisMinimum(double value) { mAxes->setAxisMinimum(3, value); }
  long XAxisNumberTicks() const { return mAxes->getAxisNumberTicks(1); }
  void setXAxisNumberTicks(long ticks) { mAxes->setAxisNumberTicks(1, ticks); }
  long YAxisNumberTicks() const { return mAxes->getAxisNumberTicks(2); }
  void setYAxisNumberTicks(long ticks) { mAxes->setAxisNumberTicks(2, ticks); }
  long ZAxisNumberTicks() const { return mAxes->getAxisNumberTicks(3); }
  void setZAxisNumberTicks(long ticks) { mAxes->setAxisNumberTicks(3, ticks); }

  // --- the owner control's settings
  void setOwnerControl(IViewOwner *owner) { mOwner = owner; }
  IViewOwner *ownerControl() const { return mOwner; }
  bool bDrawIsosurfaceBoundary() const { return mOwner && mOwner->bDrawIsosurfaceBoundary(); }
  void setbDrawIsosurfaceBoundary(bool value);
  // Without an owner: the single shell and no shells.
  enmShellMode currentShellMode() const;
  void setCurrentShellMode(enmShellMode mode);
  long getMaximumNumberOfShells() const { return mOwner ? mOwner->maximumNumberOfShells() : 0; }
  void setMaximumNumberOfShells(long value);

  // --- parts
  clsAxesForCube &clsAxesforCube() { return *mAxes; }
  CLighting &LightingProperties() { return *mLighting; }
  const CLighting &LightingProperties() const { return *mLighting; }
  CRotation &Rotation() { return mRotation; }
  CRotation &clsOrientationOfObject() { return mOrientation; }
  CPerspective &Perspective() { return mPerspective; }
  CTranslation &Translation() { return mTranslation; }
  CScaling &Scaling() { return mScaling; }
  const std::shared_ptr<clsText3DOpenGL> &Text3D() const { return mText3D; }
  void setText3D(std::shared_ptr<clsText3DOpenGL> text) { mText3D = std::move(text); }
  IPointRange *PointRange() const { return mPointRange.get(); }
  void setPointRange(std::shared_ptr<IPointRange> range);
  IClippingPlanes *ClipPlaneInfo() const { return mClipPlanes.get(); }
  // New planes 0, 1 and 2 are set to x = 1, y = 1 and z = 1.
  void setClipPlaneInfo(std::shared_ptr<IClippingPlanes> planes);
  void setClippingPlanesToGridCentre(const GridExtent &grid);

  enum class ShellKind { BorderShellLevels, MultipleShells, SingleIsosurfaceBoundary };
  IShellOptions *ShellOptions(ShellKind kind) const { return mShells[static_cast<int>(kind)].get(); }
  void setShellOptions(ShellKind kind, std::shared_ptr<IShellOptions> options);

  // --- the overview's view
  bool bCanHaveViewofView() const { return mCanHaveViewofView; }
  void setbCanHaveViewofView(bool value) { mCanHaveViewofView = value; }
  CView3D *ViewofView() const { return mViewofView.get(); }
  void createViewofView();
  void RaiseSetViewtoDefault();

  // --- saved views in the host's database
  // The holder stays when the mode goes back to files; it is the host's and outlives the
  // view's use of it (the control lets it go at tearDown).
  SaveViewMode currentSaveViewMode() const { return mSaveViewMode; }
  void setSaveViewMode(SaveViewMode mode) { mSaveViewMode = mode; }
  IHasDBForSavingViews *DBHolder() const { return mDBHolder; }
  void setToViewDBMode(IHasDBForSavingViews *holder, bool ensureTableAndColumnsExist);
  void releaseDBHolder() { mDBHolder = nullptr; }
  // Creates the holder's table with its two memo fields when it is missing.
  bool ensureViewTableExists();
  // Without a holder or a database these tell the analyst once and find, list and change
  // nothing; a failed write changes nothing and says so.
  bool bViewExistsInDatabase(const std::string &strViewName);
  // Element 0 is empty; the names follow in the order the database gives them.
  std::vector<std::string> loadViewNamesFromDatabase();
  bool saveViewDataToDatabase(const std::string &strViewName, const std::string &strData);
  bool deleteViewFromDatabase(const std::string &strViewName);
  // The stored text of the view; empty when there is none.
  std::string loadViewDataFromDatabase(const std::string &strViewName);

  // --- saving
  // The parts in saving order, each given its prefix.
  std::vector<ISerializable *> getThingsThatCanSave_BesidesMe();
  void saveProperties(CViewSaver &saver) override;
  // Settings are taken as saved (no setter side effects); label digits and mirror counts
  // are brought into range, since a hand-edited view must not break every later picture.
  void loadProperties(CViewSaver &saver) override;

private:
  void raise(Code code);
  std::string key(const char *name) const;
  template <class Record> void listen(Record &record, Code code);

  IViewOwner *mOwner = nullptr;
  IHasDBForSavingViews *mDBHolder = nullptr;
  SaveViewMode mSaveViewMode = SaveViewMode::saveToFile;
  std::unique_ptr<CView3D> mViewofView;
  std::shared_ptr<clsText3DOpenGL> mText3D;
  std::shared_ptr<IShellOptions> mShells[3];
  std::shared_ptr<IPointRange> mPointRange;
  std::shared_ptr<IClippingPlanes> mClipPlanes;
  std::unique_ptr<clsAxesForCube> mAxes;
  std::unique_ptr<CLighting> mLighting;
  CRotation mRotation;
  CPerspective mPerspective;
  CTranslation mTranslation;
  CScaling mScaling;
  CRotation mOrientation;

  bool mCullFace = false;
  double mMinimumValue = 0, mMaximumValue = 0, mMinimumAllowed = 0, mMaximumAllowed = 0;
  bool mCanHaveViewofView = true;
  bool mDrawBackToFront = true;
  long mBackgroundColor = 0;
  double mTextureHeightFits = 1.0, mTextureWidthFits = 1.0;
  enmPlane mTexturePlane = enmPlane::xy;
  bool mShowMirrors = false;
  long mMirrorReflections = 1;
  long mDigits = 3;
  bool mSyncPointRange = false;
  bool mDrawIsoSurface = false;
  double mIsoLevel = 0;
  double mBadPointCutoff = -1e20;
  bool mAutoUpdateZFar = true;
  bool mDrawMapWhenMoving = true;
  bool mDrawCubesWhenMoving = true;
};

} // namespace oxel
