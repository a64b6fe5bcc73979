/*
 * Keeps the view's settings and turns changes to them into CView3DChanged calls that carry a code.
 * A typical setter returns early on an equal value, otherwise stores it and calls raise(). The
 * constructor ties axes, lighting and camera records to the same path, while the point range and
 * clipping planes are hooked when they are set. The shown minimum and maximum are reported through
 * NewMinimumViewValue and NewMaximumViewValue instead, and need SetMinandMaxValuetoViewQuietly
 * first, because the allowed range starts as 0 to 0. Saving and loading handle the view's own
 * keys, then walk one common list of parts.
 */
#include "viewer3d/view/CView3D.h"

#include <algorithm>

#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modColorUtilities.h"

namespace oxel {

namespace {
// NumberFormatForLabels repeats a zero digits - 1 times; a negative count cast to size_t would be
// huge.
long saneDigits(long digits) {
  return std::max(digits, 1L);
}
// Brings the count into 0 to 64: -5 becomes 0 and 100 becomes 64.
long saneMirrorCount(long count) {
  return std::clamp(count, 0L, CView3D::kMaximumMirrorReflections);
}

// By shell kind: border shell levels, multiple shells, single isosurface boundary.
constexpr enmPropertiesChangedThatCanBePassed kShellCodes[3] = {
    enmPropertiesChangedThatCanBePassed::ShellOptions_BorderShellLevels,
    enmPropertiesChangedThatCanBePassed::ShellOptions_MultipleShells,
    enmPropertiesChangedThatCanBePassed::ShellOptions_SingleIsosurfaceBoundary};

// Planes 0, 1 and 2 square to the x, y and z axes at -d.
void setAxisPlanes(IClippingPlanes &planes, const double (&d)[3]) {
  // A plane is a*x + b*y + c*z + d = 0, so plane 0 with a = 1 and d = -20 lies at x = 20.
  for (int plane = 0; plane < 3; ++plane) {
    planes.setPlane_a(plane, plane == 0 ? 1 : 0);
    planes.setPlane_b(plane, plane == 1 ? 1 : 0);
    planes.setPlane_c(plane, plane == 2 ? 1 : 0);
    planes.setPlane_d(plane, d[plane]);
  }
}
} // namespace

// Passes a record's own notification on under the given code. The lambda keeps a bare this; the
// records are members of the view and do not outlive it.
template <class Record> void CView3D::listen(Record &record, Code code) {
  record.ValuesChanged.connect([this, code](auto &) { raise(code); });
}

CView3D::CView3D() : mAxes(std::make_unique<clsAxesForCube>()), mLighting(std::make_unique<CLighting>()) {
  // Axes and lighting take one assigned handler each; assigning another from outside would cut the
  // view off from their changes.
  mAxes->DrawingNumbersOptionsChanged = [this](clsAxesForCube &) {
    raise(Code::DrawingNumbersOptionsChanged);
  };
  mAxes->NorthArrowOptionsChanged = [this](clsAxesForCube &) { raise(Code::NorthArrowOptionsChanged); };
  mLighting->LightingPropertiesChanged = [this](CLighting &) { raise(Code::LightingProperty); };
  listen(mOrientation, Code::OrientationOfObject_ValuesChanged);
  listen(mPerspective, Code::Perspective_ValuesChanged);
  listen(mRotation, Code::Rotation_ValuesChanged);
  listen(mScaling, Code::Scaling_ValuesChanged);
  listen(mTranslation, Code::Translation_ValuesChanged);
  // The background starts as 0, so the axes start at 1, 1, 1. CView3DChanged is still empty here,
  // so no listener hears of it.
  updateAxesColorFromBackground();
}

CView3D::~CView3D() {
  // Parts handed to others must not call back into a view that is gone.
  if (mPointRange)
    mPointRange->Changed = nullptr;
  if (mClipPlanes)
    mClipPlanes->valuesChanged = nullptr;
}

void CView3D::raise(Code code) {
  if (CView3DChanged)
    CView3DChanged(*this, code);
}

// --- value range

void CView3D::setMaximumValuetoView(double value) {
  // The comparison is with the clamped value of the last call: with a limit of 9, asking for 12
  // twice stores 9 and calls NewMaximumViewValue(9) both times.
  if (value == mMaximumValue)
    return;
  mMaximumValue = value;
  // The overview's view gets the value as asked for and cuts it to its own limit.
  if (mViewofView)
    mViewofView->setMaximumValuetoView(value);
  if (mMaximumValue > mMaximumAllowed)
    mMaximumValue = mMaximumAllowed;
  if (NewMaximumViewValue)
    NewMaximumViewValue(mMaximumValue);
}

// Works like the maximum at the other end: with an allowed minimum of 2, a request for 1 gives 2.
void CView3D::setMinimumValuetoView(double value) {
  if (value == mMinimumValue)
    return;
  mMinimumValue = value;
  if (mViewofView)
    mViewofView->setMinimumValuetoView(value);
  if (mMinimumValue < mMinimumAllowed)
    mMinimumValue = mMinimumAllowed;
  if (NewMinimumViewValue)
    NewMinimumViewValue(mMinimumValue);
}

// Sets the allowed limits along with the shown range, so later setters cannot go below this
// minimum or above this maximum. No notification of the view is called, and the point range is
// moved through its quiet setters.
void CView3D::SetMinandMaxValuetoViewQuietly(double minimum, double maximum) {
  mMinimumAllowed = mMinimumValue = minimum;
  mMaximumAllowed = mMaximumValue = maximum;
  if (mViewofView)
    mViewofView->SetMinandMaxValuetoViewQuietly(minimum, maximum);
  if (mPointRange) {
    mPointRange->setCurrentPointRangeBetween_Lower_Quietly(minimum);
    mPointRange->setCurrentPointRangeBetween_Upper_Quietly(maximum);
    mPointRange->setCurrentPointRangeAtLeast_Quietly(minimum);
    mPointRange->setCurrentPointRangeAtMost_Quietly(maximum);
  }
}

// --- isosurface

void CView3D::setbDrawIsoSurface(bool value) {
  if (value == mDrawIsoSurface)
    return;
  mDrawIsoSurface = value;
  raise(Code::bDrawIsoSurface);
}

void CView3D::setdLevelToHitIfDrawingIsoSurface(double level) {
  if (level == mIsoLevel)
    return;
  mIsoLevel = level;
  // The range follows before raise(), so a listener told of the new level finds both in step.
  if (mSyncPointRange && mPointRange)
    mPointRange->setCurrentPointRangeAtLeast(level);
  raise(Code::dLevelToHitIfDrawingIsoSurface);
}

void CView3D::setbadPointCutoffIfDrawingIsoSurface(double cutoff) {
  if (cutoff == mBadPointCutoff)
    return;
  mBadPointCutoff = cutoff;
  // The cutoff shares the level's code, so a listener cannot tell the two changes apart.
  raise(Code::dLevelToHitIfDrawingIsoSurface);
}

// Turning the tie on moves the lower bound to the current level at once, without waiting for the
// next level change. Turning it off leaves the range where it is.
void CView3D::setbSyncPointRangeWithIsosurfaceLevel(bool value) {
  mSyncPointRange = value;
  if (value && mPointRange && mPointRange->setPointRangeAtLeast_ReturnsTrueIfChanged(mIsoLevel))
    raise(Code::PointRange);
}

// --- look

void CView3D::setBackgroundColor(long colour) {
  // The overview gets a contrasting colour even when this view's own colour is unchanged; the
  // notification below is likewise sent on each call.
  if (mViewofView)
    mViewofView->setBackgroundColor(modColorUtilities::getContrastingColor(colour));
  if (colour != mBackgroundColor) {
    mBackgroundColor = colour;
    updateAxesColorFromBackground();
  }
  raise(Code::bBackgroundColorChange);
}

void CView3D::updateAxesColorFromBackground() {
  // Each colour byte is inverted and scaled to 0..1, lowest byte first: 0x0000FF gives 0, 1, 1.
  const auto complement = [this](int shift) { return 1.0 - ((mBackgroundColor >> shift) & 0xFF) / 255.0; };
  mAxes->SetColor(complement(0), complement(8), complement(16), 1.0);
}

void CView3D::setNumberDigitsforLabels(long digits) {
  digits = saneDigits(digits);
  if (digits == mDigits)
    return;
  mDigits = digits;
  raise(Code::DrawingNumbersOptionsChanged);
}

std::string CView3D::NumberFormatForLabels() const {
  // One digit stands before the point and the rest become zeros: 3 digits give 0.00E+0, 1 digit
  // gives 0.E+0.
  return "0." + std::string(static_cast<size_t>(saneDigits(mDigits) - 1), '0') + "E+0";
}

void CView3D::setbShowMirrors(bool value) {
  if (value == mShowMirrors)
    return;
  mShowMirrors = value;
  raise(Code::bShowMirrors);
}

void CView3D::setNumberTimesMirrorsReflect(long count) {
  mMirrorReflections = saneMirrorCount(count);
  raise(Code::bNumberTimesMirrorsReflect_IfUsingMirrorsChange);
}

// The lighting holds this flag and the alpha below; the view keeps no copy, so the setters compare
// with the lighting's current value.
bool CView3D::bTransparencyDependsonValue() const {
  return mLighting->material_notpreset_TransparencyBasedOnValue();
}

void CView3D::setbTransparencyDependsonValue(bool value) {
  if (value == bTransparencyDependsonValue())
    return;
  mLighting->setMaterial_notpreset_TransparencyBasedOnValue(value);
  raise(Code::bTransparencyDependsonValue);
}

double CView3D::getAlpha_for_Transparency() const {
  return mLighting->material_notpreset_TransparencyValueIfNotBasedOnValue_0_1();
}

void CView3D::setAlpha_for_Transparency(double alpha) {
  if (alpha == getAlpha_for_Transparency())
    return;
  mLighting->setMaterial_notpreset_TransparencyValueIfNotBasedOnValue_0_1(alpha);
  raise(Code::Alpha_for_Transparency);
}

void CView3D::setCullFace(bool value) {
  if (value == mCullFace)
    return;
  mCullFace = value;
  raise(Code::bCullFace);
}

void CView3D::setbDrawCubesWhenMoving(bool value) {
  if (value == mDrawCubesWhenMoving)
    return;
  mDrawCubesWhenMoving = value;
  raise(Code::bDrawCubesWhenMoving);
}

void CView3D::setbDrawGISMapWhenMoving(bool value) {
  if (value == mDrawMapWhenMoving)
    return;
  mDrawMapWhenMoving = value;
  raise(Code::bDrawGISMapWhenMoving);
}

void CView3D::setbAutoUpdateZFar(bool value) {
  if (value == mAutoUpdateZFar)
    return;
  mAutoUpdateZFar = value;
  raise(Code::bAutoUpdateZFar);
}

void CView3D::setWhichPlaneToPasteTextureOn(enmPlane plane) {
  if (plane == mTexturePlane)
    return;
  mTexturePlane = plane;
  raise(Code::WhichPlaneToPasteTextureOn);
}

// --- the owner control's settings

void CView3D::setbDrawIsosurfaceBoundary(bool value) {
  // The owner keeps this setting. Without an owner the call has no effect, and the view raises no
  // code itself.
  if (mOwner)
    mOwner->setbDrawIsosurfaceBoundary(value);
}

enmShellMode CView3D::currentShellMode() const {
  return mOwner ? mOwner->currentShellMode() : enmShellMode::SingleShell;
}

void CView3D::setCurrentShellMode(enmShellMode mode) {
  if (!mOwner || mOwner->currentShellMode() == mode)
    return;
  mOwner->setCurrentShellMode(mode);
  raise(Code::shellModeChange);
}

void CView3D::setMaximumNumberOfShells(long value) {
  if (mOwner)
    mOwner->setMaximumNumberOfShells(value);
}

// --- parts

void CView3D::setPointRange(std::shared_ptr<IPointRange> range) {
  // Others may still hold the outgoing range, so it is unhooked first. Clearing after the new hook
  // would silence the range if the same object were set again.
  if (mPointRange)
    mPointRange->Changed = nullptr;
  mPointRange = std::move(range);
  if (mPointRange)
    mPointRange->Changed = [this] { raise(Code::PointRange); };
}

void CView3D::setClipPlaneInfo(std::shared_ptr<IClippingPlanes> planes) {
  if (mClipPlanes)
    mClipPlanes->valuesChanged = nullptr;
  mClipPlanes = std::move(planes);
  if (!mClipPlanes)
    return;
  // The planes are placed before the handler is attached, so this does not raise
  // ClippingPlaneProperties.
  setAxisPlanes(*mClipPlanes, {-1, -1, -1});
  mClipPlanes->valuesChanged = [this] { raise(Code::ClippingPlaneProperties); };
}

void CView3D::setClippingPlanesToGridCentre(const GridExtent &grid) {
  if (!mClipPlanes)
    return;
  // Each d is the negated middle of its axis: x from 10 to 30 gives d = -20, a plane at x = 20.
  setAxisPlanes(*mClipPlanes,
                {-(grid.xMin + grid.xMax) / 2, -(grid.yMin + grid.yMax) / 2, -(grid.zMin + grid.zMax) / 2});
}

void CView3D::setShellOptions(ShellKind kind, std::shared_ptr<IShellOptions> options) {
  auto &stored = mShells[static_cast<int>(kind)];
  if (!options) {
    stored.reset();
    return;
  }
  // Equal options keep the stored object and drop the passed one, so later edits to the caller's
  // object do not reach the view.
  if (stored && stored->equals(*options))
    return;
  stored = std::move(options);
  raise(kShellCodes[static_cast<int>(kind)]);
}

// --- the overview's view

void CView3D::createViewofView() {
  // Replaces any earlier overview view, so pointers taken from ViewofView() go stale. The new one
  // starts from the constructor's defaults; the range and background setters forward to it from
  // then on.
  mViewofView = std::make_unique<CView3D>();
  mViewofView->setbCanHaveViewofView(false);
}

void CView3D::RaiseSetViewtoDefault() {
  if (SetViewtoDefault)
    SetViewtoDefault(*this);
}

// --- saving

std::string CView3D::key(const char *name) const {
  // These names are the keys in saved views, so renaming one loses that setting from views already
  // saved. With the prefix A, _ShowMirrors is stored as A_CVIEW3D_ShowMirrors.
  return extraPrefixForNextSaveLoad() + "_CVIEW3D" + name;
}

// Saving and loading both use this list, which keeps their prefixes the same. Parts that are not
// set are skipped, so a part must be in place before loading or its saved values are not read.
std::vector<ISerializable *> CView3D::getThingsThatCanSave_BesidesMe() {
  const std::string p = extraPrefixForNextSaveLoad() + "_CVIEW3D";
  std::vector<ISerializable *> parts;
  const auto add = [&parts](ISerializable *part, const std::string &prefix) {
    if (!part)
      return;
    part->setExtraPrefixForNextSaveLoad(prefix);
    parts.push_back(part);
  };
  add(mText3D.get(), p);
  add(&mRotation, p);
  add(&mPerspective, p);
  add(&mTranslation, p);
  add(&mScaling, p);
  // Rotation and orientation have the same type, so the orientation needs a suffix to keep their
  // keys apart; the three shell options are separated the same way.
  add(&mOrientation, p + "_clsOrientationOfObject");
  add(mShells[0].get(), p + "_ShellOptions_Border_Shells");
  add(mShells[1].get(), p + "_ShellOptions_Multiple_Shells");
  add(mShells[2].get(), p + "_ShellOptions_ForSingleIsoSurfaceIntersectionWithBoundary");
  add(mClipPlanes.get(), p);
  add(mPointRange.get(), p);
  mAxes->setUpForLoadSave(p);
  add(mAxes.get(), p);
  add(mLighting.get(), p);
  return parts;
}

// Face culling and the allowed value limits are not written, and loading leaves them as they are.
void CView3D::saveProperties(CViewSaver &saver) {
  saver.saveBooleanValue(key("_DrawBackToFront"), mDrawBackToFront);
  saver.saveBooleanValue(key("_SyncPointsWithIsosurface"), mSyncPointRange);
  saver.saveLongValue(key("_BackGroundColor"), static_cast<std::int32_t>(mBackgroundColor));
  saver.saveDoubleValue(key("_NumberTimesTextureHeightFitsinBoundingCube"), mTextureHeightFits);
  saver.saveDoubleValue(key("_NumberTimesTextureWidthFitsinBoundingCube"), mTextureWidthFits);
  saver.saveLongValue(key("_WhichPlaneToPasteTextureOn"), static_cast<std::int32_t>(mTexturePlane));
  saver.saveBooleanValue(key("_ShowMirrors"), mShowMirrors);
  saver.saveLongValue(key("_NumberTimesMirrorsReflect_IfUsingMirrors"),
                      static_cast<std::int32_t>(mMirrorReflections));
  saver.saveLongValue(key("_NumberDigitsForLabels"), static_cast<std::int32_t>(mDigits));
  saver.saveBooleanValue(key("_DrawIsoSurface"), mDrawIsoSurface);
  saver.saveDoubleValue(key("_LevelToHitIfDrawingIsoSurface"), mIsoLevel);
  saver.saveDoubleValue(key("_badPointCutoffIfDrawingIsoSurface"), mBadPointCutoff);
  saver.saveBooleanValue(key("_AutoUpdateZFar"), mAutoUpdateZFar);
  saver.saveBooleanValue(key("_DrawGISMapWhenMoving"), mDrawMapWhenMoving);
  saver.saveBooleanValue(key("_DrawCubesWhenMoving"), mDrawCubesWhenMoving);
  saver.saveBooleanValue(key("_CanHaveViewofView"), mCanHaveViewofView);
  for (ISerializable *part : getThingsThatCanSave_BesidesMe())
    part->saveProperties(saver);
}

void CView3D::loadProperties(CViewSaver &saver) {
  mDrawBackToFront = saver.getBooleanValue(key("_DrawBackToFront"), true);
  mSyncPointRange = saver.getBooleanValue(key("_SyncPointsWithIsosurface"), false);
  mBackgroundColor = saver.getLongValue(key("_BackGroundColor"), 0);
  mTextureHeightFits = saver.getDoubleValue(key("_NumberTimesTextureHeightFitsinBoundingCube"), 1.0);
  mTextureWidthFits = saver.getDoubleValue(key("_NumberTimesTextureWidthFitsinBoundingCube"), 1.0);
  mTexturePlane = static_cast<enmPlane>(saver.getLongValue(key("_WhichPlaneToPasteTextureOn"), 0));
  mShowMirrors = saver.getBooleanValue(key("_ShowMirrors"), false);
  mMirrorReflections =
      saneMirrorCount(saver.getLongValue(key("_NumberTimesMirrorsReflect_IfUsingMirrors"), 1));
  mDigits = saneDigits(saver.getLongValue(key("_NumberDigitsForLabels"), 3));
  mDrawIsoSurface = saver.getBooleanValue(key("_DrawIsoSurface"), true);
  const double level = saver.getDoubleValue(key("_LevelToHitIfDrawingIsoSurface"), -10000);
  // Of the view's own fields this is the one that notifies on load, and only when it differs. The
  // handler runs before the keys below and the parts are read, so it must not rely on those.
  if (level != mIsoLevel) {
    mIsoLevel = level;
    raise(Code::dLevelToHitIfDrawingIsoSurface);
  }
  mBadPointCutoff = saver.getDoubleValue(key("_badPointCutoffIfDrawingIsoSurface"), 1e-20);
  mAutoUpdateZFar = saver.getBooleanValue(key("_AutoUpdateZFar"), true);
  mDrawMapWhenMoving = saver.getBooleanValue(key("_DrawGISMapWhenMoving"), true);
  mDrawCubesWhenMoving = saver.getBooleanValue(key("_DrawCubesWhenMoving"), true);
  mCanHaveViewofView = saver.getBooleanValue(key("_CanHaveViewofView"), false);
  for (ISerializable *part : getThingsThatCanSave_BesidesMe())
    part->loadProperties(saver);
  // These codes go out after all parts are loaded. The index is the ShellKind value, so mShells
  // and kShellCodes must keep the enum's order.
  for (int kind = 0; kind < 3; ++kind)
    if (mShells[kind] && mShells[kind]->bLastLoadOfPropertiesChangedValues())
      raise(kShellCodes[kind]);
}

} // namespace oxel
