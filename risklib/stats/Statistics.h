/*
 * Declares the boundary between the main program and the statistics: callers hand over vectors and
 * scalars and receive results through non-const reference parameters, since the operations return
 * void. The grid members can be chained: a statistic per cell goes with the include flags into the
 * search for the largest or smallest value, and the winning indices go on to the tie break. The
 * SampleDesign members take grid and samples together and give back new locations in one call. The
 * interface holds no data, so what one call needs from another has to be passed as an argument.
 */
#pragma once
// The library's statistics as the main program asks for them: the spatial statistics of a
// grid of candidate sample locations (modSpatialStatistics says what each computes), how
// many samples the sign test or the Wilcoxon rank sum test needs, the two tests themselves
// and the univariate statistics of groups of samples. Each member shows the library's own
// window; the result may be appended to the working copy of the current report, whose
// folder and working copy name are passed (both empty when no report is current). Every
// array holds its values from element 1 on; element 0 is not used, so an array of one
// element holds no data.
#include <string>
#include <vector>

#include "risklib/stats/NonDetectNote.h"

namespace dao {
// Databases appear here as references, so the name is enough; code that uses one needs the full
// definition.
class Database;
}

// An implementation can be created once it overrides the whole set, so a changed signature means
// changing the implementing classes with it. Many neighbouring parameters share a type, so the
// compiler accepts two of them exchanged. Their order differs between members that look alike and
// has to be read for each call.
class Statistics {
public:
  // Lets an owner delete an implementation through a Statistics pointer; without a virtual
  // destructor that would be undefined behaviour.
  virtual ~Statistics() = default;

  // The spatial statistics, in the order of the class's interface.
  virtual void Create2DGridWithKOVAInputs(std::vector<double> &adGridXCoordinates,
                                          std::vector<double> &adGridYCoordinates, long alGridEastingN,
                                          long alGridNorthingN, double adGridXResolution,
                                          double adGridYResolution, double adGridXBegin,
                                          double adGridYBegin) = 0;
  // The three outputs are parallel with one element per cell, while adZDepthValues has one per
  // layer. With 4 columns, 3 rows and 2 depths there are 24 cells. In the numbering spatialgrid
  // uses, eastings run fastest and depths slowest: third column, second row, second layer is 12 +
  // 4 + 3 = 19.
  virtual void Create3DGridWithKOVAInputs(std::vector<double> &adGridXValues,
                                          std::vector<double> &adGridYValues,
                                          std::vector<double> &adGridZValues, long alGridEastingN,
                                          long alGridNorthingN, const std::vector<double> &adZDepthValues,
                                          double adGridXResolution, double adGridYResolution,
                                          double adGridXBegin, double adGridYBegin) = 0;
  // The origin precedes the resolution here, the reverse of the grid builders above. The sample
  // arrays are parallel to each other, whereas abIncludes and the result go by cell: a 4 by 3 grid
  // uses elements 1 to 12, however many samples there are. Check abOK before reading the result.
  virtual void ReturnLISAGearysC2D(const std::vector<double> &adSampleXCoordinates,
                                   const std::vector<double> &adSampleYCoordinates,
                                   const std::vector<double> &adConcentrations, long alGridEastingN,
                                   long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                                   double adGridXResolution, double adGridYResolution,
                                   const std::vector<bool> &abIncludes, double adSearchRadius,
                                   std::vector<double> &adLISAGearysC, bool &abOK) = 0;
  // Resolution precedes origin in this form, so adding depths to a 2D call is not enough.
  // adSampleZCoordinates has a depth per sample and adGridZDepthValues one per layer; they have
  // the same type and would be accepted in each other's place.
  virtual void ReturnLISAGearysC3D(const std::vector<double> &adSampleXCoordinates,
                                   const std::vector<double> &adSampleYCoordinates,
                                   const std::vector<double> &adSampleZCoordinates,
                                   const std::vector<double> &adConcentrations, long alGridEastingN,
                                   long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                                   double adGridXResolution, double adGridYResolution, double adGridXBegin,
                                   double adGridYBegin, const std::vector<bool> &abIncludes,
                                   double adSearchRadius, std::vector<double> &adLISAGearysC, bool &abOK) = 0;
  // Needs an interpolated concentration per cell as well, placed between the grid counts and the
  // origin. With 10 samples on a 4 by 3 grid that array uses elements 1 to 12, but
  // adConcentrations uses 1 to 10.
  virtual void ReturnLISAGearysCProduct2D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adConcentrations, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adInterpolatedConcentrations, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, std::vector<double> &adLISAGearysCProduct, bool &abOK) = 0;
  // Two grid arrays follow the counts, interpolated values first and layer depths second. With 4
  // columns, 3 rows and 2 layers they hold 24 and 2 values, so exchanging them compiles but no
  // longer fits the grid. Resolution precedes origin.
  virtual void ReturnLISAGearysCProduct3D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adSampleZCoordinates, const std::vector<double> &adConcentrations,
      long alGridEastingN, long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
      const std::vector<double> &adGridZDepthValues, double adGridXResolution, double adGridYResolution,
      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
      std::vector<double> &adLISAGearysCProduct, bool &abOK) = 0;
  virtual void ReturnLISAMoransI2D(const std::vector<double> &adSampleXCoordinates,
                                   const std::vector<double> &adSampleYCoordinates,
                                   const std::vector<double> &adConcentrations, long alGridEastingN,
                                   long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                                   double adGridXResolution, double adGridYResolution,
                                   const std::vector<bool> &abIncludes, double adSearchRadius,
                                   std::vector<double> &adLISAMoransI, bool &abOK) = 0;
  // The radius spans the three axes: a sample 3 away in the plane and 4 in depth is at distance 5,
  // so a radius of 4 misses it. Depths therefore have to be in the unit of the eastings and
  // northings.
  virtual void ReturnLISAMoransI3D(const std::vector<double> &adSampleXCoordinates,
                                   const std::vector<double> &adSampleYCoordinates,
                                   const std::vector<double> &adSampleZCoordinates,
                                   const std::vector<double> &adConcentrations, long alGridEastingN,
                                   long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                                   double adGridXResolution, double adGridYResolution, double adGridXBegin,
                                   double adGridYBegin, const std::vector<bool> &abIncludes,
                                   double adSearchRadius, std::vector<double> &adLISAMoransI, bool &abOK) = 0;
  // Origin precedes resolution, as in the other LISA members for 2D grids. The product has the
  // cell numbering of the plain index, so the two arrays can be compared element by element for
  // the same grid.
  virtual void ReturnLISAMoransIProduct2D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adConcentrations, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adInterpolatedConcentrations, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, std::vector<double> &adLISAMoransIProduct, bool &abOK) = 0;
  // Flags, interpolated values and result run through the layers one after another: on a 4 by 3
  // grid, cell 13 is the first of the second layer. Arrays sized for one layer are too short once
  // a second depth is given.
  virtual void ReturnLISAMoransIProduct3D(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adSampleZCoordinates, const std::vector<double> &adConcentrations,
      long alGridEastingN, long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
      const std::vector<double> &adGridZDepthValues, double adGridXResolution, double adGridYResolution,
      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
      std::vector<double> &adLISAMoransIProduct, bool &abOK) = 0;
  // Looks for the largest value because a high Geary's C marks neighbours that differ. Cells can
  // tie, so the winners come as a list with its length: two winners stand in elements 1 and 2.
  // Test abFoundOne before reading the list, since a mask that includes no cell leaves nothing to
  // choose.
  virtual void ReturnArrayMaximumValueforGearySampleDesigns(const std::vector<double> &adStatisticalArray,
                                                            const std::vector<bool> &abInclude,
                                                            long &alHowManyWinners,
                                                            std::vector<long> &alWinningIndices,
                                                            bool &abFoundOne) = 0;
  virtual void ReturnArrayMinimumValueforRipleyMoranSampleDesigns(
      const std::vector<double> &adStatisticalArray, const std::vector<bool> &abInclude,
      long &alHowManyWinners, std::vector<long> &alWinningIndices, bool &abFoundOne) = 0;
  // Reduces tied cells to one. The indices and flags must belong to the grid described here,
  // because a cell number means something only with its counts: on a 4 by 3 grid, cell 19 is 18
  // from zero, so second layer, second row, third column. adSeed is passed by value, so the call
  // cannot hand back an advanced seed.
  virtual void SampleDesignFindAWinner3D(long alTieBreakingMethod, const std::vector<long> &alWinningIndices,
                                         const std::vector<bool> &abIncludes, long alGridEastingN,
                                         long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                                         double adGridXResolution, double adGridYResolution,
                                         double adGridXBegin, double adGridYBegin,
                                         const std::vector<double> &adSampleXCoordinates,
                                         const std::vector<double> &adSampleYCoordinates,
                                         const std::vector<double> &adSampleZCoordinates, double adSeed,
                                         long &alTheWinningIndex) = 0;
  // Unlike the K members it takes the grid as coordinate arrays and not as counts, origin and
  // resolution. It has no include flags either, so leaving out a location is up to the caller.
  virtual void ReturnRipleysL2D(const std::vector<double> &adXValues, const std::vector<double> &adYValues,
                                const std::vector<double> &adXGridValues,
                                const std::vector<double> &adYGridValues, double adSearchRadius,
                                std::vector<double> &adRipleysL, bool &abOK) = 0;
  // Takes positions without concentrations, since Ripley's K depends on how many points lie near a
  // place and not on what was measured there. Origin precedes resolution.
  virtual void ReturnRipleysK2D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                                long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                                double adGridXResolution, double adGridYResolution,
                                const std::vector<bool> &abIncludes, double adSearchRadius,
                                std::vector<double> &adRipleysK, bool &abOK) = 0;
  // alNthDepthValuetoConsider counts depths from 1, whereas spatialgrid counts layers from 0, so
  // depth 2 is layer 1 there. The depths should be distinct: AxesOf copies them as they stand, and
  // a repeated depth would become another layer. Resolution precedes origin.
  virtual void ReturnRipleysK3D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates,
                                const std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                                long alGridNorthingN, const std::vector<double> &adZUniqueDepthValues,
                                long alNthDepthValuetoConsider, double adGridXResolution,
                                double adGridYResolution, double adGridXBegin, double adGridYBegin,
                                const std::vector<bool> &abAllIncludes, double adSearchRadius,
                                std::vector<double> &adRipleysK, bool &abOK) = 0;
  // The signature is that of ReturnRipleysK3D, so the name alone selects the edge treatment. Near
  // a border part of the search volume lies outside the grid: in a row of 4 columns 10 apart, a
  // radius of 10 takes in 2 columns at the ends and 3 inside.
  virtual void ReturnRipleysK3DWithEdgeEffect(
      const std::vector<double> &adSampleXCoordinates, const std::vector<double> &adSampleYCoordinates,
      const std::vector<double> &adSampleZCoordinates, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adZUniqueDepthValues, long alNthDepthValuetoConsider,
      double adGridXResolution, double adGridYResolution, double adGridXBegin, double adGridYBegin,
      const std::vector<bool> &abAllIncludes, double adSearchRadius, std::vector<double> &adRipleysK,
      bool &abOK) = 0;
  // The sample vectors are non-const references, so the call may change them; a caller who needs
  // the starting set keeps a copy. The new coordinates are parallel arrays, so new sample i is
  // adNewXValues[i] with adNewYValues[i]. adSearchRadius and adSecondaryConstraint are
  // neighbouring doubles, and the compiler does not notice when they are exchanged.
  virtual void SampleDesignGearysC2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, long alGridEastingN, long alGridNorthingN,
      double adGridXBegin, double adGridYBegin, double adGridXResolution, double adGridYResolution,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCFinal,
      std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // Gives three statistic arrays where the plain design gives two: Geary's C at the start, then
  // the product score at the start and at the end. A comparison of before and after uses the two
  // score arrays, as there is no final array of plain C.
  virtual void SampleDesignGearysCProduct2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, long alGridEastingN, long alGridNorthingN,
      double adGridXBegin, double adGridYBegin, double adGridXResolution, double adGridYResolution,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCProductScoreOriginal,
      std::vector<double> &adGearysCProductScoreFinal, std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // Here the origin precedes the resolution and the layer depths follow both, unlike
  // ReturnLISAGearysC3D. abCoreSampling is an input although it stands among the results, and
  // since numbers convert to bool, a misplaced scalar in its position would compile.
  virtual void SampleDesignGearysC3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCFinal, bool abCoreSampling,
      std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // A new location has no measured concentration; the interpolated array is the input that holds a
  // value for any cell of the grid, so it has to cover the layers too. The results are arranged as
  // in the 2D product design, with the depths of the new samples added.
  virtual void SampleDesignGearysCProduct3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCProductOriginal,
      std::vector<double> &adGearysCProductFinal, bool abCoreSampling, std::vector<long> &alWinnerIndices,
      bool &abOK) = 0;
  // In the Moran designs the interpolated concentrations come right after the sample
  // concentrations, before the grid counts; in the Geary designs they follow abIncludes. A call
  // copied from one family to the other needs its arguments rearranged.
  virtual void SampleDesignMoransI2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, const std::vector<double> &adInterpolatedConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIFinal,
      std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // Inputs are ordered as in SampleDesignMoransI2D and results as in the Geary product design. The
  // signature does not promise unchanged sample vectors when abOK comes back false, so a retry
  // should start from a copy.
  virtual void SampleDesignMoransIProduct2D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleConcentrations, const std::vector<double> &adInterpolatedConcentrations,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIProductOriginal,
      std::vector<double> &adMoransIProductFinal, std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // abIncludes comes before the grid counts here, while the 2D form has it after the resolution.
  // The layer depths follow the resolution, and origin still precedes resolution.
  virtual void SampleDesignMoransI3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      const std::vector<double> &adInterpolatedConcentrations, const std::vector<bool> &abIncludes,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIFinal, bool abCoreSampling,
      std::vector<long> &alWinnerIndices, bool &abOK) = 0;
  // Takes its inputs in the order of SampleDesignMoransI3D. The difference lies in the results:
  // one more array holds the product at the start, and the final array holds the product instead
  // of the plain index.
  virtual void SampleDesignMoransIProduct3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
      const std::vector<double> &adInterpolatedConcentrations, const std::vector<bool> &abIncludes,
      long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
      double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
      double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
      std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIProductOriginal,
      std::vector<double> &adMoransIProductFinal, bool abCoreSampling, std::vector<long> &alWinnerIndices,
      bool &abOK) = 0;
  // Needs no concentrations, sampled or interpolated. One adRipleysK array comes back in place of
  // an original and a final one, so a caller who wants K for the starting samples asks
  // ReturnRipleysK2D before handing the sample vectors over here.
  virtual void SampleDesignRipleysK2D(std::vector<double> &adSampleXCoordinates,
                                      std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                                      long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                                      double adGridXResolution, double adGridYResolution,
                                      const std::vector<bool> &abIncludes, double adSearchRadius,
                                      double adSecondaryConstraint, long alNumberofNewSamples,
                                      std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                                      std::vector<double> &adRipleysK, std::vector<long> &alWinnerIndices,
                                      bool &abOK) = 0;
  // The layer depths follow the grid counts and the resolution precedes the origin, as in
  // ReturnRipleysK3D but unlike the Geary and Moran designs. There is no parameter for a single
  // depth, so the list of depths is given as a whole.
  virtual void SampleDesignRipleysK3D(
      std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
      std::vector<double> &adSampleZCoordinates, long alGridEastingN, long alGridNorthingN,
      const std::vector<double> &adZDepthValues, double adGridXResolution, double adGridYResolution,
      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
      double adSecondaryConstraint, long alNumberofNewSamples, std::vector<double> &adNewXValues,
      std::vector<double> &adNewYValues, std::vector<double> &adNewZValues, std::vector<double> &adRipleysK,
      bool abCoreSampling, std::vector<long> &alWinnerIndices, bool &abOK) = 0;

  // Copies the 26 statistical lookup tables from the statistical tables database into a
  // new project in the stored-table layout (Text fields, "TableIndexer"), replacing tables
  // of those names. All or nothing: a table the source lacks, or a copy that fails,
  // raises the engine's error and leaves the project as it was.
  virtual void AddStatisticalTablesToAccessDatabase(dao::Database &adbStatisticalTablesDatabase,
                                                    dao::Database &adbKOVAFile) = 0;

  // The sign test sample size window for the analyte and decision criterion. When alpha,
  // beta, criterion, standard deviation and LBGR are all 0 it starts from 0.05, 0.05, 1.0,
  // 0.2 and 0.8. Gives back the values as the analyst left them and the sample size;
  // ok is true only when the window was closed with OK.
  virtual void ReturnSignTestSampleSizeForm(dao::Database &adbDataBase, double &adAlpha, double &adBeta,
                                            const std::string &asAnalyte, double &adDecisionCriterion,
                                            const std::string &asDecisionCriterionDescription,
                                            double &adStandardDeviation, double &adLBGR,
                                            double &adRatio_Delta_SD, bool abEmptyKOVAFile,
                                            long alKOVAAnalysisType, long &alSignTestSampleSize,
                                            const std::string &asHTMLReportDirectory,
                                            const std::string &asHTMLReportName, bool &abOK) = 0;
  // The same for the Wilcoxon rank sum test: the total number of samples and its split
  // into the survey unit and the reference area.
  virtual void ReturnWRSTestSampleSizeForm(
      dao::Database &adbDataBase, double &adAlpha, double &adBeta, const std::string &asAnalyte,
      double &adDecisionCriterion, const std::string &asDecisionCriterionDescription,
      double &adStandardDeviation, double &adLBGR, bool abEmptyKOVAFile, long alKOVAAnalysisType,
      long &alWRSTestSampleSize, long &alWRSTestSurveySampleSize, long &alWRSTestReferenceSampleSize,
      const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName, bool &abOK) = 0;
  // The sign test of the values against the decision goal.
  virtual void ShowSignTest_VersusDecisionCriterion(const std::string &asContaminantName,
                                                    const std::string &asDecisionCriterionDescription,
                                                    const std::vector<double> &adValues,
                                                    double adDecisionGoal,
                                                    const std::string &asHTMLReportDirectory,
                                                    const std::string &asHTMLReportName) = 0;
  // The Wilcoxon rank sum test of two data sets, whose window tells the non-detects among them.
  virtual void ShowWilcoxonRankSum(const std::string &asFirstName, const std::string &asSecondName,
                                   const std::vector<double> &adFirstValues,
                                   const std::vector<double> &adSecondValues,
                                   const std::string &asHTMLReportDirectory,
                                   const std::string &asHTMLReportName,
                                   const modStats::NonDetects &nonDetects) = 0;
  // The univariate statistics of groups of samples: group g is named names[g] and its
  // records start at firstPositions[g] in the record arrays (all 1-based); a record is a
  // detect when the absolute value of its flag is 1.
  virtual void
  ShowUnivariateStatistics(const std::vector<std::string> &asNames, const std::vector<long> &alFirstPositions,
                           const std::vector<double> &adEastings, const std::vector<double> &adNorthings,
                           const std::vector<double> &adDepths, const std::vector<double> &adValues,
                           const std::vector<long> &alDetectFlags, const std::string &asHTMLReportDirectory,
                           const std::string &asHTMLReportName) = 0;

  // The sign test sample size read from the project's tables for the ratio (criterion -
  // LBGR) / standard deviation taken to its nearest table row.
  virtual void ReturnSignTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                                 double adStandardDeviation, double adDCGL, double adLBGR,
                                                 double &adRatio_Delta_SD, double &adTableRatioUsed,
                                                 double &adSignTestSampleSize, bool &abOK) = 0;
  // Only the ratio (criterion - LBGR) / standard deviation; no table is read.
  virtual void ReturnWRSTestSampleSizefromTable(dao::Database &adbDataBase, double adAlpha, double adBeta,
                                                double adStandardDeviation, double adDCGL, double adLBGR,
                                                double &adRatio_Delta_SD, double &adTableRatioUsed,
                                                long &alSignTestSampleSize) = 0;
  // The sample size formulas, from the ratio or from an estimated probability.
  virtual void ReturnSignTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                           double &adSignTestSampleSize, bool &abOK) = 0;
  // The probability stands where the member above takes the ratio, and both are doubles, so the
  // name decides how the number is read. The size is a double and need not be whole; a caller who
  // needs a count rounds it up to avoid falling short.
  virtual void ReturnSignTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                               double adEstimatedProbability,
                                                               double &adSignTestSampleSize, bool &abOK) = 0;
  // Total and parts are doubles here but long in ReturnWRSTestSampleSizeForm, and a double
  // reference cannot bind to a long variable. Rounding the three separately can break the sum:
  // parts of 10.5 and 10.5 round up to 22 together, while their total is 21.
  virtual void ReturnWRSTestSampleSizeEstimatefromDeltaSD(double adAlpha, double adBeta, double adDeltaSD,
                                                          double adProportionInSurveyUnit, double &adTotal,
                                                          double &adSurvey, double &adReference,
                                                          bool &abOK) = 0;
  // The probability and the proportion are neighbouring doubles, and a pair such as 0.7 and 0.5 is
  // plausible either way round, so their order needs care.
  virtual void ReturnWRSTestSampleSizeEstimatefromProbability(double adAlpha, double adBeta,
                                                              double adEstimatedProbability,
                                                              double adProportionInSurveyUnit,
                                                              double &adTotal, double &adSurvey,
                                                              double &adReference, bool &abOK) = 0;
  // The quantile test of a survey unit (first) against a reference area (second), whose
  // window tells the non-detects among them.
  virtual void ShowQuantileTest(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                const std::string &asContaminantTwo, const std::vector<double> &adFirstValues,
                                const std::vector<double> &adSecondValues,
                                const modStats::NonDetects &nonDetects) = 0;
  // The paired sign test of two series of equal length, one- or two-sided.
  virtual void ShowSignTest_OneSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                     const std::string &asContaminantTwo,
                                     const std::vector<double> &adFirstValues,
                                     const std::vector<double> &adSecondValues) = 0;
  // Takes the parameters of the one-sided form, so the name alone selects the alternative: a
  // difference in either direction and not in one. Values are paired by position, so both series
  // must list their records in the same order.
  virtual void ShowSignTest_TwoSided(dao::Database &adbDataBase, const std::string &asContaminantOne,
                                     const std::string &asContaminantTwo,
                                     const std::vector<double> &adFirstValues,
                                     const std::vector<double> &adSecondValues) = 0;
  // The histogram window of the values with their detect flags (|flag| 1 a detect).
  virtual void ShowHistogram(const std::vector<double> &adDataValues, const std::vector<long> &alDetectFlags,
                             const std::string &asAnalyte, const std::string &asFootnoteText,
                             const std::string &asHTMLReportDirectory,
                             const std::string &asHTMLReportName) = 0;
  // How often sample points (parallel coordinate arrays) find an ellipsoidal hot spot of
  // the given semi-axes placed and turned at random in the box, over the number of runs:
  // the share of runs with a hit and the mean number of points inside per run.
  virtual void Simulate3DEllipses(const std::vector<double> &adXSamplePoints,
                                  const std::vector<double> &adYSamplePoints,
                                  const std::vector<double> &adZSamplePoints, long alNumberOfRuns,
                                  double adEllipseXAxisLength, double adEllipseYAxisLength,
                                  double adEllipseZAxisLength, double adMinX, double adMinY, double adMinZ,
                                  double adMaxX, double adMaxY, double adMaxZ, double &adProbabilityofHit,
                                  double &adAverageNumberofHitsInTheEllipsoid) = 0;
  // Covariance and correlations of two series of equal length.
  virtual void ShowPairedBivariateStatistics(const std::string &asContaminantOne,
                                             const std::string &asContaminantTwo,
                                             const std::vector<double> &adFirstValues,
                                             const std::vector<double> &adSecondValues) = 0;
};
