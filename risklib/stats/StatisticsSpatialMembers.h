/*
 * Connects the virtual spatial interface to free-standing calculations, so that callers can hold a
 * Statistics object while the arithmetic stays in one module. The methods fall into groups:
 * building grid coordinates, scoring grid nodes against samples, picking the best scores, and
 * running whole sample designs that return new locations. No data is kept between calls; vectors
 * and flags are passed by reference straight through to the caller's own storage. The order of the
 * grid arguments differs between groups, and many neighbours share a type, so a call has to be
 * checked against the exact signature.
 */
#pragma once
// The spatial members of the library's Statistics class: each hands its arguments to the
// module that computes it. The library's class and the test doubles of the other members
// share them, so the spatial statistics are the same wherever a Statistics object comes
// from.
#include "risklib/stats/Statistics.h"
#include "risklib/stats/modSpatialStatistics.h"

// The bodies sit inside the class and are therefore implicitly inline, which lets several source
// files include this header without duplicate definitions. The methods are not const, so they
// cannot be called through a const object of this class. A signature change has to be made in the
// Statistics interface, here and in the module together: override catches a mismatch with the
// interface, but a forwarded call with two doubles exchanged would still compile.
class StatisticsSpatialMembers : public Statistics {
public:
  // The two coordinate vectors are outputs and belong to the caller. Resolution comes before the
  // grid origin here, the reverse of the 2D scoring methods below. With a resolution of 10 and an
  // origin of 5000, exchanging the pairs would describe a grid that starts at 10 with a spacing of
  // 5000. There is no status flag for the caller to test.
  void Create2DGridWithKOVAInputs(std::vector<double> &adGridXCoordinates,
                                  std::vector<double> &adGridYCoordinates, long alGridEastingN,
                                  long alGridNorthingN, double adGridXResolution, double adGridYResolution,
                                  double adGridXBegin, double adGridYBegin) override {
    // The module name in front of the call is essential. The member has the same name and
    // parameters, so an unqualified call would find the member itself and recurse without end. The
    // same holds for the other forwarders in this class.
    modSpatialStatistics::Create2DGridWithKOVAInputs(adGridXCoordinates, adGridYCoordinates, alGridEastingN,
                                                     alGridNorthingN, adGridXResolution, adGridYResolution,
                                                     adGridXBegin, adGridYBegin);
  }
  // The third dimension is given as a list of depth values, not as an origin, a count and a
  // spacing, so the levels need not be evenly spaced. adGridZValues is an output, while
  // adZDepthValues is the input list; the two are easily confused because both are vectors of
  // double.
  void Create3DGridWithKOVAInputs(std::vector<double> &adGridXValues, std::vector<double> &adGridYValues,
                                  std::vector<double> &adGridZValues, long alGridEastingN,
                                  long alGridNorthingN, const std::vector<double> &adZDepthValues,
                                  double adGridXResolution, double adGridYResolution, double adGridXBegin,
                                  double adGridYBegin) override {
    modSpatialStatistics::Create3DGridWithKOVAInputs(
        adGridXValues, adGridYValues, adGridZValues, alGridEastingN, alGridNorthingN, adZDepthValues,
        adGridXResolution, adGridYResolution, adGridXBegin, adGridYBegin);
  }
  // Scores go into adLISAGearysC and the outcome into abOK, both written directly in the caller's
  // variables. abIncludes is a flat list for a two-dimensional grid, so a node is identified by
  // its position, and the caller must fill the list in the node order the module uses. Origin
  // comes before resolution here.
  void ReturnLISAGearysC2D(const std::vector<double> &adSampleXCoordinates,
                           const std::vector<double> &adSampleYCoordinates,
                           const std::vector<double> &adConcentrations, long alGridEastingN,
                           long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                           double adGridXResolution, double adGridYResolution,
                           const std::vector<bool> &abIncludes, double adSearchRadius,
                           std::vector<double> &adLISAGearysC, bool &abOK) override {
    // The wrapper neither sets abOK beforehand nor looks at it afterwards. Its value on return is
    // whatever the module left there, so the check belongs to the caller.
    modSpatialStatistics::ReturnLISAGearysC2D(adSampleXCoordinates, adSampleYCoordinates, adConcentrations,
                                              alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin,
                                              adGridXResolution, adGridYResolution, abIncludes,
                                              adSearchRadius, adLISAGearysC, abOK);
  }
  // Going from 2D to 3D takes more than adding the Z arguments. The depth list follows the grid
  // counts, and resolution now comes before origin. Four doubles in a row are affected, so a 2D
  // call extended by hand without reordering them would compile and describe a different grid.
  void ReturnLISAGearysC3D(const std::vector<double> &adSampleXCoordinates,
                           const std::vector<double> &adSampleYCoordinates,
                           const std::vector<double> &adSampleZCoordinates,
                           const std::vector<double> &adConcentrations, long alGridEastingN,
                           long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                           double adGridXResolution, double adGridYResolution, double adGridXBegin,
                           double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                           std::vector<double> &adLISAGearysC, bool &abOK) override {
    // Sample depths and grid depths are separate arguments: adSampleZCoordinates goes with the
    // sample X and Y lists, while adGridZDepthValues describes the levels of the grid. They may
    // differ in length, and the compiler cannot notice if they are exchanged.
    modSpatialStatistics::ReturnLISAGearysC3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adConcentrations, alGridEastingN,
        alGridNorthingN, adGridZDepthValues, adGridXResolution, adGridYResolution, adGridXBegin, adGridYBegin,
        abIncludes, adSearchRadius, adLISAGearysC, abOK);
  }
  // Besides the measured concentrations, the product score takes interpolated ones. The measured
  // list goes with the sample coordinates; the interpolated list stands after the grid counts.
  // Both are const vectors of double, so their places in the call are the only thing that keeps
  // them apart.
  void ReturnLISAGearysCProduct2D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adConcentrations, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adInterpolatedConcentrations, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, std::vector<double> &adLISAGearysCProduct, bool &abOK) override {
    modSpatialStatistics::ReturnLISAGearysCProduct2D(
        adSampleXCoordinates, adSampleYCoordinates, adConcentrations, alGridEastingN, alGridNorthingN,
        adInterpolatedConcentrations, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        abIncludes, adSearchRadius, adLISAGearysCProduct, abOK);
  }
  // Two const vectors of double stand side by side after the grid counts: interpolated
  // concentrations first, then grid depths. Resolution then comes before origin, as in the plain
  // 3D score. Keep this order when adding a parameter, since an exchange of the two lists goes
  // unnoticed at compile time.
  void ReturnLISAGearysCProduct3D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adSampleZCoordinates, const std::vector<double> &adConcentrations,
      long alGridEastingN, long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
      const std::vector<double> &adGridZDepthValues, double adGridXResolution, double adGridYResolution,
      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
      std::vector<double> &adLISAGearysCProduct, bool &abOK) override {
    modSpatialStatistics::ReturnLISAGearysCProduct3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adConcentrations, alGridEastingN,
        alGridNorthingN, adInterpolatedConcentrations, adGridZDepthValues, adGridXResolution,
        adGridYResolution, adGridXBegin, adGridYBegin, abIncludes, adSearchRadius, adLISAGearysCProduct,
        abOK);
  }
  // The parameter types and their order equal those of the 2D Geary method, so code can switch
  // between the statistics by changing the name. The results cannot be read the same way: a local
  // Geary score grows as neighbours differ, while a local Moran score falls when a value contrasts
  // with its neighbours.
  void ReturnLISAMoransI2D(const std::vector<double> &adSampleXCoordinates,
                           const std::vector<double> &adSampleYCoordinates,
                           const std::vector<double> &adConcentrations, long alGridEastingN,
                           long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                           double adGridXResolution, double adGridYResolution,
                           const std::vector<bool> &abIncludes, double adSearchRadius,
                           std::vector<double> &adLISAMoransI, bool &abOK) override {
    modSpatialStatistics::ReturnLISAMoransI2D(adSampleXCoordinates, adSampleYCoordinates, adConcentrations,
                                              alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin,
                                              adGridXResolution, adGridYResolution, abIncludes,
                                              adSearchRadius, adLISAMoransI, abOK);
  }
  // This follows the 3D Geary layout, with depths, then resolution, then origin. The const inputs
  // are protected only against writes through their own parameters. If the caller passed one of
  // them as adLISAMoransI as well, the module's writes would show up in its input, so use a
  // separate vector for the result.
  void ReturnLISAMoransI3D(const std::vector<double> &adSampleXCoordinates,
                           const std::vector<double> &adSampleYCoordinates,
                           const std::vector<double> &adSampleZCoordinates,
                           const std::vector<double> &adConcentrations, long alGridEastingN,
                           long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                           double adGridXResolution, double adGridYResolution, double adGridXBegin,
                           double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                           std::vector<double> &adLISAMoransI, bool &abOK) override {
    modSpatialStatistics::ReturnLISAMoransI3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adConcentrations, alGridEastingN,
        alGridNorthingN, adGridZDepthValues, adGridXResolution, adGridYResolution, adGridXBegin, adGridYBegin,
        abIncludes, adSearchRadius, adLISAMoransI, abOK);
  }
  // The result goes into a vector of its own, so a caller that also wants the plain Moran score
  // has to call ReturnLISAMoransI2D with the same samples, grid, mask and radius. Differing
  // arguments would give two score lists that do not describe the same nodes.
  void ReturnLISAMoransIProduct2D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adConcentrations, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adInterpolatedConcentrations, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, std::vector<double> &adLISAMoransIProduct, bool &abOK) override {
    modSpatialStatistics::ReturnLISAMoransIProduct2D(
        adSampleXCoordinates, adSampleYCoordinates, adConcentrations, alGridEastingN, alGridNorthingN,
        adInterpolatedConcentrations, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        abIncludes, adSearchRadius, adLISAMoransIProduct, abOK);
  }
  // As in the Geary product version, interpolated concentrations come before grid depths and
  // resolution before origin. The two product methods take the same types in the same order, so a
  // change to one signature is worth mirroring in the other to keep them interchangeable.
  void ReturnLISAMoransIProduct3D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adSampleZCoordinates, const std::vector<double> &adConcentrations,
      long alGridEastingN, long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
      const std::vector<double> &adGridZDepthValues, double adGridXResolution, double adGridYResolution,
      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
      std::vector<double> &adLISAMoransIProduct, bool &abOK) override {
    modSpatialStatistics::ReturnLISAMoransIProduct3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adConcentrations, alGridEastingN,
        alGridNorthingN, adInterpolatedConcentrations, adGridZDepthValues, adGridXResolution,
        adGridYResolution, adGridXBegin, adGridYBegin, abIncludes, adSearchRadius, adLISAMoransIProduct,
        abOK);
  }
  // Looks for the high end because a local Geary score is built from squared differences and is
  // large where neighbours disagree. Several nodes can share the best score, which is why a count
  // and a list of indices come back instead of one index. abFoundOne takes the place of abOK and
  // should be tested before the list is used.
  void ReturnArrayMaximumValueforGearySampleDesigns(const std::vector<double> &adStatisticalArray,
                                                    const std::vector<bool> &abInclude,
                                                    long &alHowManyWinners,
                                                    std::vector<long> &alWinningIndices,
                                                    bool &abFoundOne) override {
    modSpatialStatistics::ReturnArrayMaximumValueforGearySampleDesigns(
        adStatisticalArray, abInclude, alHowManyWinners, alWinningIndices, abFoundOne);
  }
  // This is the counterpart for Moran and Ripley scores, where the low end matters: a low local
  // Moran score marks contrast with the neighbours, and a low Ripley score marks few samples
  // nearby. The signature equals that of the maximum search, so pairing a statistic with the wrong
  // search compiles and would pick from the opposite end.
  void ReturnArrayMinimumValueforRipleyMoranSampleDesigns(const std::vector<double> &adStatisticalArray,
                                                          const std::vector<bool> &abInclude,
                                                          long &alHowManyWinners,
                                                          std::vector<long> &alWinningIndices,
                                                          bool &abFoundOne) override {
    modSpatialStatistics::ReturnArrayMinimumValueforRipleyMoranSampleDesigns(
        adStatisticalArray, abInclude, alHowManyWinners, alWinningIndices, abFoundOne);
  }
  // Reduces a list of tied indices, such as the two searches above return, to a single index. The
  // samples and the grid geometry are passed along with the tie-breaking method. adSeed is taken
  // by value, so the caller's variable does not advance; a caller that wants a different seed next
  // time must supply it. There is no status flag, so make sure beforehand that the search found
  // something.
  void SampleDesignFindAWinner3D(long alTieBreakingMethod, const std::vector<long> &alWinningIndices,
                                 const std::vector<bool> &abIncludes, long alGridEastingN,
                                 long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                                 double adGridXResolution, double adGridYResolution, double adGridXBegin,
                                 double adGridYBegin, const std::vector<double> &adSampleXCoordinates,
                                 const std::vector<double> &adSampleYCoordinates,
                                 const std::vector<double> &adSampleZCoordinates, double adSeed,
                                 long &alTheWinningIndex) override {
    // The resolution pair precedes the origin pair here too. alTheWinningIndex is the last
    // argument and the only one the module can write to through this call.
    modSpatialStatistics::SampleDesignFindAWinner3D(
        alTieBreakingMethod, alWinningIndices, abIncludes, alGridEastingN, alGridNorthingN,
        adGridZDepthValues, adGridXResolution, adGridYResolution, adGridXBegin, adGridYBegin,
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adSeed, alTheWinningIndex);
  }
  // Unlike the K methods, this one receives the grid as explicit X and Y lists, not as counts,
  // origin and resolution, and it has no include mask. Nodes to be skipped therefore have to be
  // left out of the lists by the caller. Sample lists come first and grid lists second, all of the
  // same type.
  void ReturnRipleysL2D(const std::vector<double> &adXValues, const std::vector<double> &adYValues,
                        const std::vector<double> &adXGridValues, const std::vector<double> &adYGridValues,
                        double adSearchRadius, std::vector<double> &adRipleysL, bool &abOK) override {
    modSpatialStatistics::ReturnRipleysL2D(adXValues, adYValues, adXGridValues, adYGridValues, adSearchRadius,
                                           adRipleysL, abOK);
  }
  // Ripley's K depends on where samples lie and not on what was measured, so no concentrations are
  // passed. The grid is described as in the other 2D scores, origin before resolution, which lets
  // the same mask and geometry variables be used for all of them.
  void ReturnRipleysK2D(const std::vector<double> &adSampleXCoordinates,
                        const std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                        long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                        double adGridXResolution, double adGridYResolution,
                        const std::vector<bool> &abIncludes, double adSearchRadius,
                        std::vector<double> &adRipleysK, bool &abOK) override {
    modSpatialStatistics::ReturnRipleysK2D(adSampleXCoordinates, adSampleYCoordinates, alGridEastingN,
                                           alGridNorthingN, adGridXBegin, adGridYBegin, adGridXResolution,
                                           adGridYResolution, abIncludes, adSearchRadius, adRipleysK, abOK);
  }
  // One call is tied to one depth level, chosen by alNthDepthValuetoConsider from
  // adZUniqueDepthValues, while abAllIncludes is named for the whole mask. The level number is
  // passed on unshifted, so whether counting starts at zero or one is the module's rule, and the
  // caller has to follow it.
  void ReturnRipleysK3D(const std::vector<double> &adSampleXCoordinates,
                        const std::vector<double> &adSampleYCoordinates,
                        const std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                        long alGridNorthingN, const std::vector<double> &adZUniqueDepthValues,
                        long alNthDepthValuetoConsider, double adGridXResolution, double adGridYResolution,
                        double adGridXBegin, double adGridYBegin, const std::vector<bool> &abAllIncludes,
                        double adSearchRadius, std::vector<double> &adRipleysK, bool &abOK) override {
    modSpatialStatistics::ReturnRipleysK3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, alGridEastingN, alGridNorthingN,
        adZUniqueDepthValues, alNthDepthValuetoConsider, adGridXResolution, adGridYResolution, adGridXBegin,
        adGridYBegin, abAllIncludes, adSearchRadius, adRipleysK, abOK);
  }
  // The parameter list is identical to that of ReturnRipleysK3D, so the edge-effect variant can
  // replace it by name alone. Do not mix scores from the two in one comparison: near the grid
  // boundary they may differ because of the method and not because of the samples.
  void ReturnRipleysK3DWithEdgeEffect(const std::vector<double> &adSampleXCoordinates,
                                      const std::vector<double> &adSampleYCoordinates,
                                      const std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                                      long alGridNorthingN, const std::vector<double> &adZUniqueDepthValues,
                                      long alNthDepthValuetoConsider, double adGridXResolution,
                                      double adGridYResolution, double adGridXBegin, double adGridYBegin,
                                      const std::vector<bool> &abAllIncludes, double adSearchRadius,
                                      std::vector<double> &adRipleysK, bool &abOK) override {
    modSpatialStatistics::ReturnRipleysK3DWithEdgeEffect(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, alGridEastingN, alGridNorthingN,
        adZUniqueDepthValues, alNthDepthValuetoConsider, adGridXResolution, adGridYResolution, adGridXBegin,
        adGridYBegin, abAllIncludes, adSearchRadius, adRipleysK, abOK);
  }
  // From here on the sample coordinates and concentrations are non-const references, unlike in the
  // scoring methods. They may come back changed, so a caller that needs the original sample set
  // afterwards should copy it first. New locations, scores before and after, and winning indices
  // are returned in separate vectors.
  void SampleDesignGearysC2D(std::vector<double> &adSampleXCoordinates,
                             std::vector<double> &adSampleYCoordinates,
                             std::vector<double> &adSampleConcentrations, long alGridEastingN,
                             long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                             double adGridXResolution, double adGridYResolution,
                             const std::vector<bool> &abIncludes,
                             const std::vector<double> &adInterpolatedConcentrations, double adSearchRadius,
                             double adSecondaryConstraint, long alNumberofNewSamples,
                             std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                             std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCFinal,
                             std::vector<long> &alWinnerIndices, bool &abOK) override {
    // The mask comes before the interpolated concentrations in this group. adSearchRadius and
    // adSecondaryConstraint are neighbouring doubles followed by a long; because numbers convert
    // implicitly, the compiler would accept these three in the wrong order.
    modSpatialStatistics::SampleDesignGearysC2D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleConcentrations, alGridEastingN, alGridNorthingN,
        adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution, abIncludes,
        adInterpolatedConcentrations, adSearchRadius, adSecondaryConstraint, alNumberofNewSamples,
        adNewXValues, adNewYValues, adGearysCOriginal, adGearysCFinal, alWinnerIndices, abOK);
  }
  // Returns three score vectors where the plain design returns two: the original Geary score, then
  // the product score before and after. There is no final plain Geary score, so a before-and-after
  // comparison has to use the two product vectors.
  void SampleDesignGearysCProduct2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, long alGridEastingN, long alGridNorthingN,
      double adGridXBegin, double adGridYBegin, double adGridXResolution, double adGridYResolution,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCProductScoreOriginal,
      std::vector<double> &adGearysCProductScoreFinal, std::vector<long> &alWinnerIndices,
      bool &abOK) override {
    modSpatialStatistics::SampleDesignGearysCProduct2D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleConcentrations, alGridEastingN, alGridNorthingN,
        adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution, abIncludes,
        adInterpolatedConcentrations, adSearchRadius, adSecondaryConstraint, alNumberofNewSamples,
        adNewXValues, adNewYValues, adGearysCOriginal, adGearysCProductScoreOriginal,
        adGearysCProductScoreFinal, alWinnerIndices, abOK);
  }
  // Here the origin comes before the resolution and the depth list follows them, which differs
  // from the 3D scoring methods, where depths come first and resolution precedes origin. Arguments
  // copied from a ReturnLISAGearysC3D call therefore need rearranging. abCoreSampling stands
  // between the final scores and the winning indices.
  void SampleDesignGearysC3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCFinal, bool abCoreSampling,
      std::vector<long> &alWinnerIndices, bool &abOK) override {
    // The grid depths and the interpolated concentrations share a type but are separated by the
    // mask, a vector of bool. Exchanging neighbours in that stretch fails to compile, which gives
    // this part of the call a protection that the origin and resolution doubles lack.
    modSpatialStatistics::SampleDesignGearysC3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adSampleConcentrations,
        alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        adGridZDepthValues, abIncludes, adInterpolatedConcentrations, adSearchRadius, adSecondaryConstraint,
        alNumberofNewSamples, adNewXValues, adNewYValues, adNewZValues, adGearysCOriginal, adGearysCFinal,
        abCoreSampling, alWinnerIndices, abOK);
  }
  // Combines the 3D layout of the plain Geary design with the three score vectors of the 2D
  // product design. Those vectors have the same type and stand in the order original score,
  // original product, final product, so a wrong order would only show up as mislabelled results.
  void SampleDesignGearysCProduct3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCProductOriginal,
      std::vector<double> &adGearysCProductFinal, bool abCoreSampling, std::vector<long> &alWinnerIndices,
      bool &abOK) override {
    modSpatialStatistics::SampleDesignGearysCProduct3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adSampleConcentrations,
        alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        adGridZDepthValues, abIncludes, adInterpolatedConcentrations, adSearchRadius, adSecondaryConstraint,
        alNumberofNewSamples, adNewXValues, adNewYValues, adNewZValues, adGearysCOriginal,
        adGearysCProductOriginal, adGearysCProductFinal, abCoreSampling, alWinnerIndices, abOK);
  }
  // The interpolated concentrations directly follow the sample concentrations here, whereas the
  // Geary designs take them after the mask. The sample list is non-const and the interpolated one
  // const, so exchanging them compiles whenever the caller's own vectors are both non-const. The
  // interpolated data would then be the list open to change.
  void SampleDesignMoransI2D(std::vector<double> &adSampleXCoordinates,
                             std::vector<double> &adSampleYCoordinates,
                             std::vector<double> &adSampleConcentrations,
                             const std::vector<double> &adInterpolatedConcentrations, long alGridEastingN,
                             long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                             double adGridXResolution, double adGridYResolution,
                             const std::vector<bool> &abIncludes, double adSearchRadius,
                             double adSecondaryConstraint, long alNumberofNewSamples,
                             std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                             std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIFinal,
                             std::vector<long> &alWinnerIndices, bool &abOK) override {
    modSpatialStatistics::SampleDesignMoransI2D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleConcentrations, adInterpolatedConcentrations,
        alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        abIncludes, adSearchRadius, adSecondaryConstraint, alNumberofNewSamples, adNewXValues, adNewYValues,
        adMoransIOriginal, adMoransIFinal, alWinnerIndices, abOK);
  }
  // The inputs match the plain Moran design; only the score outputs differ, with the original
  // Moran score followed by the product score before and after. Code that switches between the two
  // must supply one more vector.
  void SampleDesignMoransIProduct2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, const std::vector<double> &adInterpolatedConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIProductOriginal,
      std::vector<double> &adMoransIProductFinal, std::vector<long> &alWinnerIndices, bool &abOK) override {
    modSpatialStatistics::SampleDesignMoransIProduct2D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleConcentrations, adInterpolatedConcentrations,
        alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin, adGridXResolution, adGridYResolution,
        abIncludes, adSearchRadius, adSecondaryConstraint, alNumberofNewSamples, adNewXValues, adNewYValues,
        adMoransIOriginal, adMoransIProductOriginal, adMoransIProductFinal, alWinnerIndices, abOK);
  }
  // The mask moves forward in this signature: interpolated concentrations and abIncludes both
  // stand before the grid counts, unlike in the 2D Moran design, where the mask follows the
  // resolution, and unlike in the 3D Geary design, where both follow the depth list.
  void SampleDesignMoransI3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      const std::vector<double> &adInterpolatedConcentrations, const std::vector<bool> &abIncludes,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIFinal, bool abCoreSampling,
      std::vector<long> &alWinnerIndices, bool &abOK) override {
    // New locations come back as three parallel lists, so element 0 of X, Y and Z together
    // describes one point. Sort or filter them together, or the coordinates no longer belong to
    // each other.
    modSpatialStatistics::SampleDesignMoransI3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adSampleConcentrations,
        adInterpolatedConcentrations, abIncludes, alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin,
        adGridXResolution, adGridYResolution, adGridZDepthValues, adSearchRadius, adSecondaryConstraint,
        alNumberofNewSamples, adNewXValues, adNewYValues, adNewZValues, adMoransIOriginal, adMoransIFinal,
        abCoreSampling, alWinnerIndices, abOK);
  }
  // Shares the input order of SampleDesignMoransI3D, including the early mask, and adds a product
  // score vector to the outputs. The Geary product design has the same outputs but another input
  // order, so a call cannot be turned from one statistic to the other by renaming it.
  void SampleDesignMoransIProduct3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      const std::vector<double> &adInterpolatedConcentrations, const std::vector<bool> &abIncludes,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIProductOriginal,
      std::vector<double> &adMoransIProductFinal, bool abCoreSampling, std::vector<long> &alWinnerIndices,
      bool &abOK) override {
    modSpatialStatistics::SampleDesignMoransIProduct3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, adSampleConcentrations,
        adInterpolatedConcentrations, abIncludes, alGridEastingN, alGridNorthingN, adGridXBegin, adGridYBegin,
        adGridXResolution, adGridYResolution, adGridZDepthValues, adSearchRadius, adSecondaryConstraint,
        alNumberofNewSamples, adNewXValues, adNewYValues, adNewZValues, adMoransIOriginal,
        adMoransIProductOriginal, adMoransIProductFinal, abCoreSampling, alWinnerIndices, abOK);
  }
  // Works from positions alone, with neither sample nor interpolated concentrations, so the design
  // can be run before anything has been measured or interpolated. A single score vector is
  // returned instead of a before-and-after pair; a caller wanting both states needs separate
  // ReturnRipleysK2D calls, one made before the sample lists can change.
  void SampleDesignRipleysK2D(std::vector<double> &adSampleXCoordinates,
                              std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                              long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                              double adGridXResolution, double adGridYResolution,
                              const std::vector<bool> &abIncludes, double adSearchRadius,
                              double adSecondaryConstraint, long alNumberofNewSamples,
                              std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                              std::vector<double> &adRipleysK, std::vector<long> &alWinnerIndices,
                              bool &abOK) override {
    modSpatialStatistics::SampleDesignRipleysK2D(
        adSampleXCoordinates, adSampleYCoordinates, alGridEastingN, alGridNorthingN, adGridXBegin,
        adGridYBegin, adGridXResolution, adGridYResolution, abIncludes, adSearchRadius, adSecondaryConstraint,
        alNumberofNewSamples, adNewXValues, adNewYValues, adRipleysK, alWinnerIndices, abOK);
  }
  // The grid arguments follow the 3D scoring methods and not the other 3D designs: depth list
  // first, then resolution, then origin. For a spacing of 5 and an origin of 100 the call passes
  // 5, 5, 100, 100, while the Geary and Moran 3D designs expect 100, 100, 5, 5.
  void SampleDesignRipleysK3D(std::vector<double> &adSampleXCoordinates,
                              std::vector<double> &adSampleYCoordinates,
                              std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                              long alGridNorthingN, const std::vector<double> &adZDepthValues,
                              double adGridXResolution, double adGridYResolution, double adGridXBegin,
                              double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                              double adSecondaryConstraint, long alNumberofNewSamples,
                              std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                              std::vector<double> &adNewZValues, std::vector<double> &adRipleysK,
                              bool abCoreSampling, std::vector<long> &alWinnerIndices, bool &abOK) override {
    // As elsewhere, an exception raised in the module passes through to the caller, since nothing
    // here catches it. In that case abOK and the output vectors may hold partial or old contents
    // and should not be read as a result.
    modSpatialStatistics::SampleDesignRipleysK3D(
        adSampleXCoordinates, adSampleYCoordinates, adSampleZCoordinates, alGridEastingN, alGridNorthingN,
        adZDepthValues, adGridXResolution, adGridYResolution, adGridXBegin, adGridYBegin, abIncludes,
        adSearchRadius, adSecondaryConstraint, alNumberofNewSamples, adNewXValues, adNewYValues, adNewZValues,
        adRipleysK, abCoreSampling, alWinnerIndices, abOK);
  }
};
