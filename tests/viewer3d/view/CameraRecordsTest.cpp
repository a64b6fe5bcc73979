/*
 * Checks the value-with-step component, the scaling and translation records made of three of them,
 * and the perspective record with its nested frustum. The tests count ValuesChanged to see who is
 * told of a change: a component's setter reaches listeners through its record, while quiet setters
 * and loading leave the count at zero. For the round trip, three records write into one CViewSaver
 * and fresh ones read it back under the same prefix.
 */
#include <gtest/gtest.h>

#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/view/CPerspective.h"
#include "viewer3d/view/CScaling.h"
#include "viewer3d/view/CTranslation.h"

using namespace oxel;

namespace {
// The generic lambda fits every record type. It keeps a reference to changes, so the counter must
// still exist whenever the record announces something.
template <class Record> int countChanges(Record &record, int &changes) {
  return record.ValuesChanged.connect([&changes](auto &) { ++changes; });
}
} // namespace

TEST(CValueandDiff, QuietSettersNeitherAnnounceNorMarkTheValueSet) {
  CValueandDiff value;
  int told = 0;
  value.addListener([&told](CValueandDiff &) { ++told; });
  // The result tells whether the value differed: 4.0 is new the first time and equal the second.
  // The caller has to announce the change itself, since no listener is called.
  EXPECT_TRUE(value.setValueReportChange(4.0));
  EXPECT_FALSE(value.setValueReportChange(4.0));
  value.setDeltaQuietly(0.5);
  EXPECT_EQ(value.Value(), 4.0);
  EXPECT_EQ(value.delta(), 0.5);
  EXPECT_FALSE(value.bValueHasBeenSet());
  EXPECT_EQ(told, 0);
}

TEST(CScaling, AComponentChangeIsAChangeOfTheRecordEvenWithAZeroStep) {
  CScaling scaling;
  int changes = 0;
  countChanges(scaling, changes);
  scaling.X().setValue(2.0);
  scaling.Y().IncrementByDelta(); // step 0: same value, still told
  scaling.Z().setValue(0.0);      // equal value: nothing
  // Two, from X and Y. IncrementByDelta announces even when the sum is the same, whereas setValue
  // compares first.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(scaling.Y().Value(), 0.0);
}

TEST(CScaling, OnlyAReplacedComponentIsHeardFromAfterwards) {
  CScaling scaling;
  int changes = 0;
  countChanges(scaling, changes);
  // The replaced component lives on with another holder of it.
  auto old = std::make_shared<CValueandDiff>();
  // Replacing a component is itself silent, as the zero count below shows. The record must also
  // drop its listener on the old component, or the change to 7.0 would be counted.
  scaling.setX(old);
  auto replacement = std::make_shared<CValueandDiff>();
  scaling.setX(replacement);
  EXPECT_EQ(changes, 0);
  old->setValue(7.0);
  EXPECT_EQ(changes, 0);
  replacement->setValue(7.0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(&scaling.X(), replacement.get());
}

TEST(CScaling, AComponentOutlivingItsRecordNoLongerCallsIt) {
  std::shared_ptr<CValueandDiff> kept;
  {
    CScaling scaling;
    // The component is shared, so it can live longer than the record. The record therefore has to
    // detach its listener when it is destroyed.
    kept = std::make_shared<CValueandDiff>();
    scaling.setZ(kept);
  }
  kept->setValue(3.0); // would call into the destroyed record
  EXPECT_EQ(kept->Value(), 3.0);
}

TEST(CScaling, LargestFactor) {
  struct Case {
    double x, y, z, largest;
  };
  // The largest factor is the signed maximum, not the largest magnitude: -1, -5, -2 gives -1.
  for (const Case &c : {Case{1, 3, 2, 3}, Case{0, 0, 0, 0}, Case{-1, -5, -2, -1}, Case{4, 4, 1, 4}}) {
    CScaling scaling;
    scaling.X().setValue(c.x);
    scaling.Y().setValue(c.y);
    scaling.Z().setValue(c.z);
    EXPECT_EQ(scaling.CurrentMaximumScaleDimension(), c.largest) << c.x << " " << c.y << " " << c.z;
  }
}

TEST(CTranslation, AddTranslationAddsThePointAndTellsOnceWhenAsked) {
  CTranslation translation;
  int changes = 0;
  countChanges(translation, changes);
  translation.X().setValue(1.0);
  // Setting X above was already counted, so the count starts again here.
  changes = 0;
  const cls3dPoint shift(2.0, -3.0, 0.5);
  // All three axes move, yet listeners hear one announcement rather than three. X goes from 1 to
  // 3.
  translation.AddTranslation(&shift, true);
  EXPECT_EQ(translation.X().Value(), 3.0);
  EXPECT_EQ(translation.Y().Value(), -3.0);
  EXPECT_EQ(translation.Z().Value(), 0.5);
  EXPECT_EQ(changes, 1);
  // With false the values still move, X from 3 to 5, but nobody is told.
  translation.AddTranslation(&shift, false);
  EXPECT_EQ(translation.X().Value(), 5.0);
  EXPECT_EQ(changes, 1);
  const cls3dPoint zero(0, 0, 0);
  // A zero shift and a null point both change nothing, so nothing is announced even though it was
  // asked for.
  translation.AddTranslation(&zero, true);
  translation.AddTranslation(nullptr, true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(translation.X().Value(), 5.0);
}

TEST(CPerspective, SettersForwardToTheFrustumBeforeTelling) {
  CPerspective perspective;
  double frustumFovWhenTold = -1;
  // Reads the frustum from inside the callback. If the record announced before forwarding, this
  // would still see the old angle.
  perspective.ValuesChanged.connect(
      [&frustumFovWhenTold](CPerspective &p) { frustumFovWhenTold = p.Frustrum().FieldofView(); });
  perspective.setFieldofView(40.0);
  EXPECT_EQ(frustumFovWhenTold, 40.0);
  perspective.setZNear(5.0);
  perspective.setZFar(500.0);
  perspective.setAspect(2.0);
  EXPECT_EQ(perspective.Frustrum().ZNear(), 5.0);
  EXPECT_EQ(perspective.Frustrum().ZFar(), 500.0);
  EXPECT_EQ(perspective.Frustrum().Aspect(), 2.0);

  int changes = 0;
  countChanges(perspective, changes);
  perspective.setFieldofView(40.0);
  EXPECT_EQ(changes, 0);
}

TEST(CPerspective, SetValuesLeavesTheFrustumAndListenersAlone) {
  CPerspective perspective;
  int changes = 0;
  countChanges(perspective, changes);
  // Writes only the record's own four values. The frustum keeps its creation planes, 0.1 and
  // 10000, so the two disagree until something else brings them together.
  perspective.setValues(1.0, 22.5, 1000.0, 100000.0);
  EXPECT_EQ(perspective.ZNear(), 1000.0);
  EXPECT_EQ(perspective.ZFar(), 100000.0);
  EXPECT_EQ(perspective.Frustrum().ZNear(), 0.1);
  EXPECT_EQ(perspective.Frustrum().ZFar(), 10000.0);
  EXPECT_EQ(changes, 0);
}

TEST(CameraRecords, SavedKeysRoundTripSilently) {
  CScaling scaling;
  CTranslation translation;
  CPerspective perspective;
  scaling.X().setValue(2.0);
  scaling.Z().setDelta(0.25);
  translation.Y().setValue(-437.33);
  perspective.setFieldofView(30.0);
  perspective.setZFar(1000.0);
  CViewSaver saver;
  for (ISerializable *record : std::initializer_list<ISerializable *>{&scaling, &translation, &perspective}) {
    // The prefix becomes part of each key, so saving and loading must be given the same one.
    record->setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D");
    record->saveProperties(saver);
  }
  // Keys keep the order of saving, with value before step for each axis.
  const std::vector<std::string> firstKeys(saver.keys().begin(), saver.keys().begin() + 6);
  EXPECT_EQ(firstKeys,
            (std::vector<std::string>{"Oxel3D_CVIEW3D_SCALING_X_Value", "Oxel3D_CVIEW3D_SCALING_X_Delta",
                                      "Oxel3D_CVIEW3D_SCALING_Y_Value", "Oxel3D_CVIEW3D_SCALING_Y_Delta",
                                      "Oxel3D_CVIEW3D_SCALING_Z_Value", "Oxel3D_CVIEW3D_SCALING_Z_Delta"}));
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_TRANSLATION_Y_Value"));
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_PerspectiveFieldofView"));
  // The blank at the end belongs to the key. Without it, the angle in stored views would no longer
  // be found.
  EXPECT_TRUE(saver.hasKey("Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView "));

  CScaling scaling2;
  CTranslation translation2;
  CPerspective perspective2;
  int changes = 0;
  countChanges(scaling2, changes);
  countChanges(translation2, changes);
  countChanges(perspective2, changes);
  for (ISerializable *record :
       std::initializer_list<ISerializable *>{&scaling2, &translation2, &perspective2}) {
    record->setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D");
    record->loadProperties(saver);
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(scaling2.X().Value(), 2.0);
  EXPECT_EQ(scaling2.Z().delta(), 0.25);
  // Loading goes through the quiet path, so a loaded value does not count as set.
  EXPECT_FALSE(scaling2.X().bValueHasBeenSet());
  EXPECT_EQ(translation2.Y().Value(), -437.33);
  EXPECT_EQ(perspective2.FieldofView(), 30.0);
  EXPECT_EQ(perspective2.ZFar(), 1000.0);
  // Unlike setValues, loading also brings the nested frustum up to date.
  EXPECT_EQ(perspective2.Frustrum().FieldofView(), 30.0);
  EXPECT_EQ(perspective2.Frustrum().ZFar(), 1000.0);
}

TEST(CameraRecords, AViewWithoutCameraKeysLoadsTheDefaults) {
  CViewSaver empty;
  CScaling scaling;
  CTranslation translation;
  CPerspective perspective;
  // Starts from other values, so the checks show that missing keys overwrite what was there.
  perspective.setValues(1, 22.5, 1000, 100000);
  translation.X().setValue(9);
  scaling.loadProperties(empty);
  translation.loadProperties(empty);
  perspective.loadProperties(empty);
  for (const CValueandDiff *axis : {&scaling.X(), &scaling.Y(), &scaling.Z()}) {
    // A missing scaling loads as 1, not as the 0 of a new component. Steps load as 1 for both
    // records.
    EXPECT_EQ(axis->Value(), 1.0);
    EXPECT_EQ(axis->delta(), 1.0);
  }
  for (const CValueandDiff *axis : {&translation.X(), &translation.Y(), &translation.Z()}) {
    EXPECT_EQ(axis->Value(), 0.0);
    EXPECT_EQ(axis->delta(), 1.0);
  }
  EXPECT_EQ(perspective.FieldofView(), 0.0);
  EXPECT_EQ(perspective.Aspect(), 0.0);
  EXPECT_EQ(perspective.ZNear(), 0.0);
  EXPECT_EQ(perspective.ZFar(), 0.0);
}
