#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "viewer3d/view/CView3D.h"

using namespace oxel;
using Code = CView3D::Code;

namespace {
// Keeps one level and logs the quiet calls; the rest of the interface does nothing or returns
// fixed values.
class FakePointRange : public IPointRange {
public:
  double atLeast = 0;
  // The four quiet setters share this log in call order. It holds the values but not which setter
  // received them.
  std::vector<double> quiet;
  // Reports a new level through its return value and does not call Changed, unlike the setter
  // below.
  bool setPointRangeAtLeast_ReturnsTrueIfChanged(double level) override {
    const bool changed = level != atLeast;
    atLeast = level;
    return changed;
  }
  // Reports through Changed, and stores the level before the call so that a listener reads the new
  // value.
  void setCurrentPointRangeAtLeast(double level) override {
    if (level != atLeast && Changed) {
      atLeast = level;
      Changed();
    }
  }
  void setCurrentPointRangeBetween_Lower_Quietly(double v) override { quiet.push_back(v); }
  void setCurrentPointRangeBetween_Upper_Quietly(double v) override { quiet.push_back(v); }
  void setCurrentPointRangeAtLeast_Quietly(double v) override { quiet.push_back(v); }
  void setCurrentPointRangeAtMost_Quietly(double v) override { quiet.push_back(v); }
  std::int32_t currentPointRangeOption() const override { return 0; }
  void setCurrentPointRangeOption(std::int32_t) override {}
  double currentPointRangeAtLeast() const override { return atLeast; }
  double currentPointRangeAtMost() const override { return 0; }
  void setCurrentPointRangeAtMost(double) override {}
  double currentPointRangeBetween_Lower() const override { return 0; }
  void setCurrentPointRangeBetween_Lower(double) override {}
  double currentPointRangeBetween_Upper() const override { return 0; }
  void setCurrentPointRangeBetween_Upper(double) override {}
  void saveProperties(CViewSaver &) override {}
  void loadProperties(CViewSaver &) override {}
  std::string extraPrefixForNextSaveLoad() const override { return {}; }
  void setExtraPrefixForNextSaveLoad(const std::string &) override {}
};

// Two objects count as equal when their shell counts match. Loading does nothing here;
// changedOnLoad is the fixed answer given when the view asks whether the load changed anything.
class FakeShellOptions : public IShellOptions {
public:
  explicit FakeShellOptions(int shells, bool changedOnLoad = false)
      : shells(shells), changedOnLoad(changedOnLoad) {}
  int shells;
  bool changedOnLoad;
  bool equals(const IShellOptions &other) const override {
    // The cast is unchecked, so a view in these tests must hold no other kind of IShellOptions.
    return shells == static_cast<const FakeShellOptions &>(other).shells;
  }
  bool bLastLoadOfPropertiesChangedValues() const override { return changedOnLoad; }
  std::int32_t numberShells() const override { return shells; }
  double minValue() const override { return 0; }
  double maxValue() const override { return 0; }
  void saveProperties(CViewSaver &) override {}
  void loadProperties(CViewSaver &) override {}
  std::string extraPrefixForNextSaveLoad() const override { return {}; }
  void setExtraPrefixForNextSaveLoad(const std::string &) override {}
};

// Holds six planes as rows of a, b, c, d, all zero at first, so any other number found in them was
// written by the view or the test.
class FakePlanes : public IClippingPlanes {
public:
  double coefficients[6][4] = {};
  void set(int plane, int which, double value) {
    // Writing the value already held stays silent, which is why repeating a plane change gives no
    // second code.
    if (coefficients[plane][which] == value)
      return;
    coefficients[plane][which] = value;
    if (valuesChanged)
      valuesChanged();
  }
  void setPlane_a(int plane, double v) override { set(plane, 0, v); }
  void setPlane_b(int plane, double v) override { set(plane, 1, v); }
  void setPlane_c(int plane, double v) override { set(plane, 2, v); }
  void setPlane_d(int plane, double v) override { set(plane, 3, v); }
  double getPlane_d(int plane) const override { return coefficients[plane][3]; }
  bool clipPlaneEnabled(int) const override { return false; }
  void setClipPlaneEnabled(int, bool) override {}
  long whichSideToClip(int) const override { return -1; }
  void setWhichSideToClip(int, long) override {}
  void saveProperties(CViewSaver &) override {}
  void loadProperties(CViewSaver &) override {}
  std::string extraPrefixForNextSaveLoad() const override { return {}; }
  void setExtraPrefixForNextSaveLoad(const std::string &) override {}
};

// Plain storage for the settings that a view keeps in its owner and not in itself.
class FakeOwner : public IViewOwner {
public:
  bool boundary = false;
  enmShellMode mode = enmShellMode::SingleShell;
  long shells = 16;
  bool bDrawIsosurfaceBoundary() const override { return boundary; }
  void setbDrawIsosurfaceBoundary(bool v) override { boundary = v; }
  enmShellMode currentShellMode() const override { return mode; }
  void setCurrentShellMode(enmShellMode m) override { mode = m; }
  long maximumNumberOfShells() const override { return shells; }
  void setMaximumNumberOfShells(long v) override { shells = v; }
};

struct Recorder {
  std::vector<int> codes;
  explicit Recorder(CView3D &view) {
    // The callback captures this, so a Recorder must stay at its address for as long as the view
    // can still raise codes. It also takes the place of any callback set earlier.
    view.CView3DChanged = [this](CView3D &, Code code) { codes.push_back(static_cast<int>(code)); };
  }
};

// The view is handed the address of owner, so an object of this type must not be copied or moved.
struct ViewWithParts {
  CView3D view;
  std::shared_ptr<FakePointRange> range = std::make_shared<FakePointRange>();
  std::shared_ptr<FakePlanes> planes = std::make_shared<FakePlanes>();
  FakeOwner owner;
  ViewWithParts() {
    view.setOwnerControl(&owner);
    view.setPointRange(range);
    view.setClipPlaneInfo(planes);
    // The count of 3 matters to the tests: 3 is equal to the stored options and 4 is a change.
    view.setShellOptions(CView3D::ShellKind::MultipleShells, std::make_shared<FakeShellOptions>(3));
  }
};
} // namespace

TEST(CView3D, EachChangeCodeComesFromItsSetterOnlyOnANewValue) {
  struct Case {
    const char *name;
    std::function<void(ViewWithParts &)> change;
    std::vector<int> codes;
    // The same change made again: most codes come only for a new value.
    std::vector<int> again;
  };
  using K = CView3D::ShellKind;
  // The order inside each list counts: alpha gives 20 before 3. Background and mirror count repeat
  // their code even for an equal value, and the two texture counts raise none at all.
  const std::vector<Case> cases = {
      {"transparency by value",
       [](ViewWithParts &v) { v.view.setbTransparencyDependsonValue(true); },
       {20, 0},
       {}},
      {"map when moving", [](ViewWithParts &v) { v.view.setbDrawGISMapWhenMoving(false); }, {1}, {}},
      {"cubes when moving", [](ViewWithParts &v) { v.view.setbDrawCubesWhenMoving(false); }, {2}, {}},
      {"alpha", [](ViewWithParts &v) { v.view.setAlpha_for_Transparency(0.25); }, {20, 3}, {}},
      {"digits", [](ViewWithParts &v) { v.view.setNumberDigitsforLabels(5); }, {4}, {}},
      {"orientation",
       [](ViewWithParts &v) { v.view.clsOrientationOfObject().setXAngle_Degrees(10); },
       {6},
       {}},
      {"perspective", [](ViewWithParts &v) { v.view.Perspective().setFieldofView(30); }, {7}, {}},
      {"rotation", [](ViewWithParts &v) { v.view.Rotation().setZAngle_Degrees(5); }, {8}, {}},
      {"scaling", [](ViewWithParts &v) { v.view.Scaling().Z().setValue(2); }, {9}, {}},
      {"translation", [](ViewWithParts &v) { v.view.Translation().X().setValue(-4); }, {10}, {}},
      {"auto far", [](ViewWithParts &v) { v.view.setbAutoUpdateZFar(false); }, {11}, {}},
      {"isosurface", [](ViewWithParts &v) { v.view.setbDrawIsoSurface(true); }, {12}, {}},
      {"cull", [](ViewWithParts &v) { v.view.setCullFace(true); }, {13}, {}},
      {"level", [](ViewWithParts &v) { v.view.setdLevelToHitIfDrawingIsoSurface(7); }, {14}, {}},
      {"bad point cutoff",
       [](ViewWithParts &v) { v.view.setbadPointCutoffIfDrawingIsoSurface(0); },
       {14},
       {}},
      {"shell mode",
       [](ViewWithParts &v) { v.view.setCurrentShellMode(enmShellMode::MultipleShells); },
       {15},
       {}},
      {"multiple shells",
       [](ViewWithParts &v) {
         // Each run builds a new object. The first, with 4 shells, differs from the stored 3 and
         // gives 16; the second equals what is then stored and gives nothing.
         v.view.setShellOptions(K::MultipleShells, std::make_shared<FakeShellOptions>(4));
       },
       {16},
       {}},
      {"border shells",
       [](ViewWithParts &v) {
         // This kind has no options yet in ViewWithParts, so the first object counts as a change
         // whatever its shell count.
         v.view.setShellOptions(K::BorderShellLevels, std::make_shared<FakeShellOptions>(4));
       },
       {17},
       {}},
      {"single boundary",
       [](ViewWithParts &v) {
         v.view.setShellOptions(K::SingleIsosurfaceBoundary, std::make_shared<FakeShellOptions>(4));
       },
       {18},
       {}},
      {"background", [](ViewWithParts &v) { v.view.setBackgroundColor(0xFF0000); }, {19}, {19}},
      {"texture height",
       [](ViewWithParts &v) { v.view.setNumberTimesTextureHeightFitsinBoundingCube(3); },
       {},
       {}},
      {"texture width",
       [](ViewWithParts &v) { v.view.setNumberTimesTextureWidthFitsinBoundingCube(3); },
       {},
       {}},
      {"texture plane",
       [](ViewWithParts &v) { v.view.setWhichPlaneToPasteTextureOn(enmPlane::yz); },
       {23},
       {}},
      {"mirror count", [](ViewWithParts &v) { v.view.setNumberTimesMirrorsReflect(1); }, {24}, {24}},
      {"mirrors", [](ViewWithParts &v) { v.view.setbShowMirrors(true); }, {25}, {}},
      {"clip planes", [](ViewWithParts &v) { v.view.ClipPlaneInfo()->setPlane_d(4, 2); }, {26}, {}},
      {"level with synced points",
       [](ViewWithParts &v) {
         v.view.setbSyncPointRangeWithIsosurfaceLevel(true);
         // With the sync switched on first, the expected codes are 27 and then 14, against 14
         // alone in the "level" case.
         v.view.setdLevelToHitIfDrawingIsoSurface(12);
       },
       {27, 14},
       {}},
  };
  for (const Case &c : cases) {
    // A fresh view for each case keeps one change from hiding or adding codes in the next.
    ViewWithParts v;
    Recorder recorder(v.view);
    c.change(v);
    EXPECT_EQ(recorder.codes, c.codes) << c.name;
    // Without this the second comparison would still contain the codes of the first change.
    recorder.codes.clear();
    c.change(v);
    EXPECT_EQ(recorder.codes, c.again) << c.name << " again";
  }
}

TEST(CView3D, ValueRangeIsClampedToTheAllowedRangeAndPassedOnUnclamped) {
  CView3D view;
  view.createViewofView();
  std::vector<double> maxima;
  view.NewMaximumViewValue = [&maxima](double v) { maxima.push_back(v); };
  view.setMaximumValuetoView(10); // a new view allows nothing above 0
  EXPECT_EQ(view.MaximumValuetoView(), 0);
  EXPECT_EQ(maxima, std::vector<double>{0});

  view.SetMinandMaxValuetoViewQuietly(0, 40);
  // The quiet call above also reaches the overview, so its wider range has to be set afterwards;
  // in the other order it would end at 40.
  view.ViewofView()->SetMinandMaxValuetoViewQuietly(0, 60);
  maxima.clear();
  view.setMaximumValuetoView(50);
  EXPECT_EQ(view.MaximumValuetoView(), 40);
  EXPECT_EQ(maxima, std::vector<double>{40});
  // 50 is cut to 40 here but fits the overview's limit of 60. Reading 50 there shows that the
  // requested value was passed on, not the clamped one.
  EXPECT_EQ(view.ViewofView()->MaximumValuetoView(), 50);

  std::vector<double> minima;
  view.NewMinimumViewValue = [&minima](double v) { minima.push_back(v); };
  view.setMinimumValuetoView(0);
  EXPECT_TRUE(minima.empty());
  // The request is compared before it is clamped: 0 equals the current minimum and stays silent
  // above, but -5 differs, is clamped to 0 and is reported as 0 although the stored minimum has
  // not moved.
  view.setMinimumValuetoView(-5);
  EXPECT_EQ(view.MinimumValuetoView(), 0);
  EXPECT_EQ(minima, std::vector<double>{0});
}

TEST(CView3D, QuietRangeIsTakenAsGivenEverywhere) {
  ViewWithParts v;
  v.view.createViewofView();
  bool told = false;
  v.view.NewMaximumViewValue = [&told](double) { told = true; };
  v.view.NewMinimumViewValue = [&told](double) { told = true; };
  // The minimum is above the maximum on purpose: the quiet setter neither swaps nor clamps, and it
  // moves the allowed maximum as well.
  v.view.SetMinandMaxValuetoViewQuietly(5, 2);
  EXPECT_EQ(v.view.MinimumValuetoView(), 5);
  EXPECT_EQ(v.view.MaximumValuetoView(), 2);
  EXPECT_EQ(v.view.MaximumValueAllowedToView(), 2);
  EXPECT_EQ(v.view.ViewofView()->MinimumValuetoView(), 5);
  // Four quiet calls are expected, minimum and maximum in turn, with the values in their given
  // order.
  EXPECT_EQ(v.range->quiet, (std::vector<double>{5, 2, 5, 2}));
  EXPECT_FALSE(told);
}

namespace {
// The axes keep red, green and blue at positions 1 to 3.
std::array<double, 3> axesColour(CView3D &view) {
  const auto &c = view.clsAxesforCube().colour();
  return {c[1], c[2], c[3]};
}
} // namespace

TEST(CView3D, BackgroundSetsTheAxesToItsComplementAndTheOverviewToItsContrast) {
  CView3D view;
  view.createViewofView();
  EXPECT_EQ(axesColour(view), (std::array<double, 3>{1, 1, 1})); // black background
  // Blue is the high byte, so the background is (0, 0, 1) and its complement (1, 1, 0). As a
  // packed colour, 0xFFFFFF - 0xFF0000 = 0x00FFFF, the yellow expected of the overview.
  view.setBackgroundColor(0xFF0000);                             // pure blue, red in the low byte
  EXPECT_EQ(view.BackgroundColor(), 0xFF0000);
  EXPECT_EQ(axesColour(view), (std::array<double, 3>{1, 1, 0}));
  EXPECT_EQ(view.ViewofView()->BackgroundColor(), 0x00FFFF);
  // Grey is a colour the view would not choose for this background, so it shows whether the next
  // call repaints the axes.
  view.clsAxesforCube().SetColor(0.5, 0.5, 0.5, 1);
  view.setBackgroundColor(0xFF0000); // the same colour again leaves the axes alone
  EXPECT_EQ(axesColour(view), (std::array<double, 3>{0.5, 0.5, 0.5}));
}

TEST(CView3D, LabelFormatFollowsTheDigitsAndNeverBreaks) {
  // Digits below 1 made the label format invalid on every paint (no picture at all).
  struct Case {
    long digits;
    long stored;
    const char *format;
  };
  // The format has one digit before the point and digits - 1 zeros after it: 3 gives "0.00E+0",
  // and 1 gives "0.E+0" with the point kept. 0 and -3 are raised to 1.
  for (const Case &c : {Case{3, 3, "0.00E+0"}, Case{1, 1, "0.E+0"}, Case{6, 6, "0.00000E+0"},
                        Case{0, 1, "0.E+0"}, Case{-3, 1, "0.E+0"}}) {
    CView3D view;
    view.setNumberDigitsforLabels(c.digits);
    EXPECT_EQ(view.NumberDigitsforLabels(), c.stored) << c.digits;
    EXPECT_EQ(view.NumberFormatForLabels(), c.format) << c.digits;
    CView3D loaded;
    CViewSaver saver;
    // A saved value does not pass through the setter call above, so the load is checked for the
    // same lower limit.
    saver.saveLongValue("_CVIEW3D_NumberDigitsForLabels", static_cast<std::int32_t>(c.digits));
    loaded.loadProperties(saver);
    EXPECT_EQ(loaded.NumberFormatForLabels(), c.format) << c.digits;
  }
}

TEST(CView3D, AHugeMirrorCountFromASavedViewIsLimited) {
  CView3D view;
  CViewSaver saver;
  // The number still fits a signed 32-bit value, so it reaches the view as a huge count and not as
  // an overflowed one.
  saver.saveLongValue("_CVIEW3D_NumberTimesMirrorsReflect_IfUsingMirrors", 2000000000);
  view.loadProperties(saver);
  EXPECT_EQ(view.NumberTimesMirrorsReflect(), CView3D::kMaximumMirrorReflections);
  // The setter covers the lower end: a negative count becomes 0.
  view.setNumberTimesMirrorsReflect(-4);
  EXPECT_EQ(view.NumberTimesMirrorsReflect(), 0);
}

TEST(CView3D, LoadingAViewWithoutItsKeysGivesTheLoadDefaults) {
  ViewWithParts v;
  // Both objects answer that their load changed them, so they must give codes 17 and 18. The
  // multiple shells from ViewWithParts answer no, so code 16 must stay away.
  v.view.setShellOptions(CView3D::ShellKind::BorderShellLevels, std::make_shared<FakeShellOptions>(2, true));
  v.view.setShellOptions(CView3D::ShellKind::SingleIsosurfaceBoundary,
                         std::make_shared<FakeShellOptions>(2, true));
  Recorder recorder(v.view);
  CViewSaver empty;
  v.view.loadProperties(empty);
  EXPECT_TRUE(v.view.bDrawBackToFront());
  // A new view has this off, as the "isosurface" case shows, so the load does change it; yet code
  // 12 is not among the codes expected below.
  EXPECT_TRUE(v.view.bDrawIsoSurface());
  EXPECT_EQ(v.view.dLevelToHitIfDrawingIsoSurface(), -10000);
  EXPECT_EQ(v.view.badPointCutoffIfDrawingIsoSurface(), 1e-20);
  // A new view saved and loaded again gives true here, as the round trip test shows, so false
  // comes from the missing key.
  EXPECT_FALSE(v.view.bCanHaveViewofView());
  EXPECT_EQ(v.view.Scaling().X().Value(), 1.0);
  EXPECT_EQ(v.view.Translation().Z().delta(), 1.0);
  EXPECT_EQ(v.view.Perspective().ZFar(), 0.0);
  EXPECT_EQ(v.view.Perspective().Frustrum().FieldofView(), 22.5);
  EXPECT_EQ(v.view.Perspective().Frustrum().ZNear(), 0.0);
  EXPECT_EQ(v.view.Rotation().quaternion(), CRotation::kDefaultQuaternion);
  EXPECT_EQ(v.view.Rotation().getTrackBallSize(), 0.8);
  // The level changed (code 14); the shells whose load changed them, border then single.
  EXPECT_EQ(recorder.codes, (std::vector<int>{14, 17, 18}));
}

TEST(CView3D, SavedViewRoundTripsTheOwnSettingsAndTheCamera) {
  CView3D view;
  view.setExtraPrefixForNextSaveLoad("Oxel3D");
  view.setBackgroundColor(0x00FF00);
  view.setbShowMirrors(true);
  view.setdLevelToHitIfDrawingIsoSurface(12.5);
  view.Rotation().setXAngle_Degrees(55);
  view.Translation().Z().setValue(-437.33);
  CViewSaver saver;
  view.saveProperties(saver);
  EXPECT_EQ(saver.keys().front(), "Oxel3D_CVIEW3D_DrawBackToFront");
  EXPECT_EQ(saver.keys()[1], "Oxel3D_CVIEW3D_SyncPointsWithIsosurface");
  // The view holds two CRotation objects. The camera's keys follow the view's prefix directly,
  // while the object's orientation adds its own name, which keeps the two sets apart.
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_ROTATION_Quaternion_2"));
  // The trailing space is part of the key, and so is the spelling; changing either would change
  // the name under which the value is saved.
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView "));
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_SCALING_X_Value"));
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_clsOrientationOfObject_ROTATION_X_ANGLE_DEGREES"));

  CView3D loaded;
  // Must match the prefix used for saving, or the load would find no keys and fall back to its
  // defaults.
  loaded.setExtraPrefixForNextSaveLoad("Oxel3D");
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.BackgroundColor(), 0x00FF00);
  EXPECT_TRUE(loaded.bShowMirrors());
  EXPECT_EQ(loaded.dLevelToHitIfDrawingIsoSurface(), 12.5);
  EXPECT_EQ(loaded.Rotation().quaternion(), view.Rotation().quaternion());
  EXPECT_EQ(loaded.Translation().Z().Value(), -437.33);
  EXPECT_TRUE(loaded.bCanHaveViewofView());
}

TEST(CView3D, ClippingPlanesStartAtOneAndCentreOnTheGrid) {
  ViewWithParts v;
  for (int plane = 0; plane < 3; ++plane) {
    // Plane i has coefficient 1 on axis i and d = -1, so plane 0 is x - 1 = 0, the plane x = 1.
    // The fake began with zeros, so these values were written when the planes were given to the
    // view.
    EXPECT_EQ(v.planes->coefficients[plane][plane], 1.0);
    EXPECT_EQ(v.planes->coefficients[plane][3], -1.0);
  }
  // The bounds come as a low and high pair per axis, and d is minus their middle: 0 to 100 gives
  // -50, 0 to 40 gives -20, and -20 to 0 gives 10.
  v.view.setClippingPlanesToGridCentre({0, 100, 0, 40, -20, 0});
  EXPECT_EQ(v.planes->coefficients[0][3], -50.0);
  EXPECT_EQ(v.planes->coefficients[1][3], -20.0);
  EXPECT_EQ(v.planes->coefficients[2][3], 10.0);
}

TEST(CView3D, OwnerSettingsPassThroughAndAViewWithoutOwnerCopes) {
  CView3D alone;
  EXPECT_FALSE(alone.bDrawIsosurfaceBoundary());
  alone.setbDrawIsosurfaceBoundary(true);
  alone.setCurrentShellMode(enmShellMode::MultipleShells);
  // With no owner to hold the mode, the call above is dropped and reading gives SingleShell.
  EXPECT_EQ(alone.currentShellMode(), enmShellMode::SingleShell);
  ViewWithParts v;
  v.view.setbDrawIsosurfaceBoundary(true);
  EXPECT_TRUE(v.owner.boundary);
  v.view.setMaximumNumberOfShells(8);
  EXPECT_EQ(v.view.getMaximumNumberOfShells(), 8);
}

TEST(CView3D, SettingEqualShellOptionsKeepsTheStoredObject) {
  ViewWithParts v;
  // A raw pointer kept to compare identity. It must not be followed once the options are replaced
  // by null below.
  IShellOptions *stored = v.view.ShellOptions(CView3D::ShellKind::MultipleShells);
  Recorder recorder(v.view);
  // A different object with an equal count of 3: the view keeps the old one, so pointers obtained
  // earlier stay valid.
  v.view.setShellOptions(CView3D::ShellKind::MultipleShells, std::make_shared<FakeShellOptions>(3));
  EXPECT_EQ(v.view.ShellOptions(CView3D::ShellKind::MultipleShells), stored);
  // Null is accepted and clears the slot, and like the equal options it raises no code.
  v.view.setShellOptions(CView3D::ShellKind::MultipleShells, nullptr);
  EXPECT_EQ(v.view.ShellOptions(CView3D::ShellKind::MultipleShells), nullptr);
  EXPECT_TRUE(recorder.codes.empty());
}
