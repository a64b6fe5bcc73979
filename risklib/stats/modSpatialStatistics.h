#pragma once
// The spatial statistics of the library's Statistics class, on a regular grid of
// candidate sample locations (cell numbering and coordinates of modXYPlot): local Moran's
// I and local Geary's C of the samples within a search radius of each cell, plain or
// multiplied by the concentration interpolated at the cell, Ripley's K and L from their
// number, the search for the cells holding the extreme statistic, the choice among tied
// cells, and the designs that place new samples one after another on these statistics.
//
// Every array is 1-based (element 0 unused); an output array is re-dimensioned to elements
// 1 to its count and filled. -1e20 marks a cell without a value. A statistic that cannot
// be computed for a cell (fewer than two neighbours, no spread of the values, no estimate
// for a product) gives that cell -1e20, never an error.
#include <cstdint>
#include <vector>

namespace modSpatialStatistics {

inline constexpr double kMissing = -1e20;

// ---------------------------------------------------------------- grids

void Create2DGridWithKOVAInputs(std::vector<double> &adGridXCoordinates,
                                std::vector<double> &adGridYCoordinates, long alGridEastingN,
                                long alGridNorthingN, double adGridXResolution, double adGridYResolution,
                                double adGridXBegin, double adGridYBegin);
void Create3DGridWithKOVAInputs(std::vector<double> &adGridXValues, std::vector<double> &adGridYValues,
                                std::vector<double> &adGridZValues, long alGridEastingN, long alGridNorthingN,
                                const std::vector<double> &adZDepthValues, double adGridXResolution,
                                double adGridYResolution, double adGridXBegin, double adGridYBegin);

// ---------------------------------------------------------------- local indicators
// Neighbours of a cell: the samples whose distance to the cell's point is at most the
// radius. Moran's I: ((Σ over neighbour pairs (z_a - m)(z_b - m)) / pairs) / v, m and v
// the mean and variance (divisor n) of all concentrations. Moran's I product: the same
// centred on the neighbours' own mean and scaled by their variance (divisor k), times the
// interpolated concentration u; it equals -u / (k - 1). Geary's C: ((Σ over pairs
// (z_a - z_b)²) / (2 pairs)) / s², s² the sample variance (divisor n - 1) of all
// concentrations; the product multiplies it by u. The include flags are not read.

void ReturnLISAGearysC2D(const std::vector<double> &adSampleXCoordinates,
                         const std::vector<double> &adSampleYCoordinates,
                         const std::vector<double> &adConcentrations, long alGridEastingN,
                         long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                         double adGridXResolution, double adGridYResolution,
                         const std::vector<bool> &abIncludes, double adSearchRadius,
                         std::vector<double> &adLISAGearysC, bool &abOK);
void ReturnLISAGearysC3D(const std::vector<double> &adSampleXCoordinates,
                         const std::vector<double> &adSampleYCoordinates,
                         const std::vector<double> &adSampleZCoordinates,
                         const std::vector<double> &adConcentrations, long alGridEastingN,
                         long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                         double adGridXResolution, double adGridYResolution, double adGridXBegin,
                         double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                         std::vector<double> &adLISAGearysC, bool &abOK);
void ReturnLISAGearysCProduct2D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates,
                                const std::vector<double> &adConcentrations, long alGridEastingN,
                                long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
                                double adGridXBegin, double adGridYBegin, double adGridXResolution,
                                double adGridYResolution, const std::vector<bool> &abIncludes,
                                double adSearchRadius, std::vector<double> &adLISAGearysCProduct, bool &abOK);
void ReturnLISAGearysCProduct3D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates,
                                const std::vector<double> &adSampleZCoordinates,
                                const std::vector<double> &adConcentrations, long alGridEastingN,
                                long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
                                const std::vector<double> &adGridZDepthValues, double adGridXResolution,
                                double adGridYResolution, double adGridXBegin, double adGridYBegin,
                                const std::vector<bool> &abIncludes, double adSearchRadius,
                                std::vector<double> &adLISAGearysCProduct, bool &abOK);
void ReturnLISAMoransI2D(const std::vector<double> &adSampleXCoordinates,
                         const std::vector<double> &adSampleYCoordinates,
                         const std::vector<double> &adConcentrations, long alGridEastingN,
                         long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                         double adGridXResolution, double adGridYResolution,
                         const std::vector<bool> &abIncludes, double adSearchRadius,
                         std::vector<double> &adLISAMoransI, bool &abOK);
void ReturnLISAMoransI3D(const std::vector<double> &adSampleXCoordinates,
                         const std::vector<double> &adSampleYCoordinates,
                         const std::vector<double> &adSampleZCoordinates,
                         const std::vector<double> &adConcentrations, long alGridEastingN,
                         long alGridNorthingN, const std::vector<double> &adGridZDepthValues,
                         double adGridXResolution, double adGridYResolution, double adGridXBegin,
                         double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                         std::vector<double> &adLISAMoransI, bool &abOK);
void ReturnLISAMoransIProduct2D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates,
                                const std::vector<double> &adConcentrations, long alGridEastingN,
                                long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
                                double adGridXBegin, double adGridYBegin, double adGridXResolution,
                                double adGridYResolution, const std::vector<bool> &abIncludes,
                                double adSearchRadius, std::vector<double> &adLISAMoransIProduct, bool &abOK);
void ReturnLISAMoransIProduct3D(const std::vector<double> &adSampleXCoordinates,
                                const std::vector<double> &adSampleYCoordinates,
                                const std::vector<double> &adSampleZCoordinates,
                                const std::vector<double> &adConcentrations, long alGridEastingN,
                                long alGridNorthingN, const std::vector<double> &adInterpolatedConcentrations,
                                const std::vector<double> &adGridZDepthValues, double adGridXResolution,
                                double adGridYResolution, double adGridXBegin, double adGridYBegin,
                                const std::vector<bool> &abIncludes, double adSearchRadius,
                                std::vector<double> &adLISAMoransIProduct, bool &abOK);

// ---------------------------------------------------------------- winner selection

// Every included cell whose statistic (not -1e20) equals the largest (smallest) exactly,
// in ascending order. None: found false, count 0 and the list {0} (element 1 holds 0).
void ReturnArrayMaximumValueforGearySampleDesigns(const std::vector<double> &adStatisticalArray,
                                                  const std::vector<bool> &abInclude, long &alHowManyWinners,
                                                  std::vector<long> &alWinningIndices, bool &abFoundOne);
void ReturnArrayMinimumValueforRipleyMoranSampleDesigns(const std::vector<double> &adStatisticalArray,
                                                        const std::vector<bool> &abInclude,
                                                        long &alHowManyWinners,
                                                        std::vector<long> &alWinningIndices,
                                                        bool &abFoundOne);
// One cell of the candidates (elements 1 to the upper bound of alWinningIndices): 1 at
// random after seeding from the clock, 2 at random from the sequence restarted and seeded
// with adSeed, 3 the one nearest the grid's rounded centre, 4 the one farthest from its
// nearest existing sample (the first without samples). Ties keep the earlier candidate.
// Another method, or no candidate, gives 0.
void SampleDesignFindAWinner3D(long alTieBreakingMethod, const std::vector<long> &alWinningIndices,
                               const std::vector<bool> &abIncludes, long alGridEastingN, long alGridNorthingN,
                               const std::vector<double> &adGridZDepthValues, double adGridXResolution,
                               double adGridYResolution, double adGridXBegin, double adGridYBegin,
                               const std::vector<double> &adSampleXCoordinates,
                               const std::vector<double> &adSampleYCoordinates,
                               const std::vector<double> &adSampleZCoordinates, double adSeed,
                               long &alTheWinningIndex);

// ---------------------------------------------------------------- Ripley's K and L
// s = samples within the radius of a cell, g = cells (points) within it, the cell itself
// included, g_max the largest g: K = s / (g / g_max), L = sqrt(K / 3.14159265358979).

void ReturnRipleysL2D(const std::vector<double> &adXValues, const std::vector<double> &adYValues,
                      const std::vector<double> &adXGridValues, const std::vector<double> &adYGridValues,
                      double adSearchRadius, std::vector<double> &adRipleysL, bool &abOK);
void ReturnRipleysK2D(const std::vector<double> &adSampleXCoordinates,
                      const std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                      long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                      double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
                      double adSearchRadius, std::vector<double> &adRipleysK, bool &abOK);
// The cells of layer alNthDepthValuetoConsider (result elements 1 to nx·ny): the plain
// count s, -1e20 where the layer's include flag is not set; abOK true at the end.
void ReturnRipleysK3D(const std::vector<double> &adSampleXCoordinates,
                      const std::vector<double> &adSampleYCoordinates,
                      const std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                      long alGridNorthingN, const std::vector<double> &adZUniqueDepthValues,
                      long alNthDepthValuetoConsider, double adGridXResolution, double adGridYResolution,
                      double adGridXBegin, double adGridYBegin, const std::vector<bool> &abAllIncludes,
                      double adSearchRadius, std::vector<double> &adRipleysK, bool &abOK);
// The same corrected by g over every cell of the whole grid, g_max over the included cells
// of the layer.
void ReturnRipleysK3DWithEdgeEffect(const std::vector<double> &adSampleXCoordinates,
                                    const std::vector<double> &adSampleYCoordinates,
                                    const std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                                    long alGridNorthingN, const std::vector<double> &adZUniqueDepthValues,
                                    long alNthDepthValuetoConsider, double adGridXResolution,
                                    double adGridYResolution, double adGridXBegin, double adGridYBegin,
                                    const std::vector<bool> &abAllIncludes, double adSearchRadius,
                                    std::vector<double> &adRipleysK, bool &abOK);

// ---------------------------------------------------------------- sample designs
// Each pick goes to the available cell with the largest Geary's C (smallest Moran's I,
// smallest edge-corrected Ripley's K), the plain statistic or its product with the cell's
// interpolated concentration; a cell is available while every sample lies farther from it
// than the secondary constraint (Geary and Moran: the distance rounded half to even; Ripley:
// unrounded). Ties go to the cell nearest the grid's rounded centre, then the lowest
// number. The pick becomes a sample (valued at its interpolated concentration) before the
// next pick; with core sampling the included cells of its column in the other layers do
// too. A cell without an interpolated concentration is never picked nor taken as a core
// cell by the Geary's C and Moran's I designs. When no cell can be picked the library says
// "Given the grid resolution and the secondary constraint, there are no locations
// available to be considered for additional samples." and abOK is false; the picks made
// stay.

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
                           std::vector<long> &alWinnerIndices, bool &abOK);
void SampleDesignGearysCProduct2D(
    std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
    std::vector<double> &adSampleConcentrations, long alGridEastingN, long alGridNorthingN,
    double adGridXBegin, double adGridYBegin, double adGridXResolution, double adGridYResolution,
    const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
    double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
    std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
    std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCProductScoreOriginal,
    std::vector<double> &adGearysCProductScoreFinal, std::vector<long> &alWinnerIndices, bool &abOK);
void SampleDesignGearysC3D(
    std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
    std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
    long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
    double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
    const std::vector<bool> &abIncludes, const std::vector<double> &adInterpolatedConcentrations,
    double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
    std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
    std::vector<double> &adGearysCOriginal, std::vector<double> &adGearysCFinal, bool abCoreSampling,
    std::vector<long> &alWinnerIndices, bool &abOK);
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
    bool &abOK);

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
                           std::vector<long> &alWinnerIndices, bool &abOK);
void SampleDesignMoransIProduct2D(
    std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
    std::vector<double> &adSampleConcentrations, const std::vector<double> &adInterpolatedConcentrations,
    long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
    double adGridXResolution, double adGridYResolution, const std::vector<bool> &abIncludes,
    double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
    std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
    std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIProductOriginal,
    std::vector<double> &adMoransIProductFinal, std::vector<long> &alWinnerIndices, bool &abOK);
void SampleDesignMoransI3D(
    std::vector<double> &adSampleXCoordinates, std::vector<double> &adSampleYCoordinates,
    std::vector<double> &adSampleZCoordinates, std::vector<double> &adSampleConcentrations,
    const std::vector<double> &adInterpolatedConcentrations, const std::vector<bool> &abIncludes,
    long alGridEastingN, long alGridNorthingN, double adGridXBegin, double adGridYBegin,
    double adGridXResolution, double adGridYResolution, const std::vector<double> &adGridZDepthValues,
    double adSearchRadius, double adSecondaryConstraint, long alNumberofNewSamples,
    std::vector<double> &adNewXValues, std::vector<double> &adNewYValues, std::vector<double> &adNewZValues,
    std::vector<double> &adMoransIOriginal, std::vector<double> &adMoransIFinal, bool abCoreSampling,
    std::vector<long> &alWinnerIndices, bool &abOK);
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
    bool &abOK);

void SampleDesignRipleysK2D(std::vector<double> &adSampleXCoordinates,
                            std::vector<double> &adSampleYCoordinates, long alGridEastingN,
                            long alGridNorthingN, double adGridXBegin, double adGridYBegin,
                            double adGridXResolution, double adGridYResolution,
                            const std::vector<bool> &abIncludes, double adSearchRadius,
                            double adSecondaryConstraint, long alNumberofNewSamples,
                            std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                            std::vector<double> &adRipleysK, std::vector<long> &alWinnerIndices, bool &abOK);
void SampleDesignRipleysK3D(std::vector<double> &adSampleXCoordinates,
                            std::vector<double> &adSampleYCoordinates,
                            std::vector<double> &adSampleZCoordinates, long alGridEastingN,
                            long alGridNorthingN, const std::vector<double> &adZDepthValues,
                            double adGridXResolution, double adGridYResolution, double adGridXBegin,
                            double adGridYBegin, const std::vector<bool> &abIncludes, double adSearchRadius,
                            double adSecondaryConstraint, long alNumberofNewSamples,
                            std::vector<double> &adNewXValues, std::vector<double> &adNewYValues,
                            std::vector<double> &adNewZValues, std::vector<double> &adRipleysK,
                            bool abCoreSampling, std::vector<long> &alWinnerIndices, bool &abOK);

} // namespace modSpatialStatistics
