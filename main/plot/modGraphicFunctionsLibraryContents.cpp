/*
 * Answers questions about a picture from its content number and names the quantity its blocks
 * show. Nearly every answer is a lookup in closed number ranges, and no state is kept, so the
 * functions can be called in any order. Content 13 is the special case: its answer usually comes
 * from the design kind, and for some questions from the medium or the kind of samples too.
 * PictureContentBlockValues and BlocksColourTheLegend both start from
 * PictureContentContainsEstimatedValues, so a change to that list reaches them and, through the
 * second, SamplesShowOnlyWhereTheyLie.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <initializer_list>
#include <utility>

namespace modGraphicFunctionsLibrary {

namespace {

constexpr long kNewSampleDesignMap = 13;
// A medium number, not a content: the 8 in the content lists below has nothing to do with it.
constexpr long kPriorMedium = 8;

using Ranges = std::initializer_list<std::pair<long, long>>;

// Whether value lies in one of the closed ranges.
bool InRanges(long value, Ranges ranges) {
  // Both ends count, so {12, 12} matches exactly 12, and an empty list matches nothing.
  for (const auto &[first, last] : ranges)
    if (value >= first && value <= last)
      return true;
  return false;
}

} // namespace

bool PictureContentIsAHistogram(long content) {
  return content == 2 || content == 4 || content == 6;
}

bool PictureContentIsACDF(long content) {
  return content == 43 || content == 44;
}

bool PictureContentHasNoColorLegend(long content) {
  return InRanges(content, {{2, 5}, {12, 12}, {38, 38}, {40, 40}, {43, 61}});
}

bool PictureContentIsDataPlot(long content, long designKind) {
  // These kinds and the ones listed for content 13 in PictureContentIsBasedOnAGridDefinition share
  // no number and together cover 1 to 30. A new kind belongs in exactly one of the two lists.
  if (content == kNewSampleDesignMap)
    return InRanges(designKind, {{6, 12}, {18, 19}, {26, 26}});
  return InRanges(content, {{1, 1}, {11, 11}, {18, 20}, {32, 32}, {36, 36}, {42, 42}, {45, 61}});
}

bool PictureContentIsBasedOnAGridDefinition(long content, long designKind, long mediumId) {
  // On this medium almost every content counts as grid based, even 1, and content 13 returns here
  // before its design kind is looked at. The five exceptions go on to the last list, which holds
  // none of them, so they give false.
  if (mediumId == kPriorMedium && !InRanges(content, {{2, 2}, {5, 5}, {12, 12}, {34, 34}, {40, 40}}))
    return true;
  if (content == kNewSampleDesignMap)
    return InRanges(designKind, {{1, 5}, {13, 17}, {20, 25}, {27, 30}});
  return InRanges(content, {{6, 10}, {14, 14}, {17, 17}, {23, 31}, {33, 33}, {37, 37}, {39, 39}, {45, 61}});
}

bool PictureContentContainsEstimatedValues(long content, long mediumId, long designKind) {
  // The medium comes before the design kind in this signature, the reverse of
  // PictureContentIsBasedOnAGridDefinition; both are long, so swapped arguments would still
  // compile.
  if (content == kNewSampleDesignMap)
    return InRanges(designKind, {{1, 4}, {14, 17}, {20, 25}, {27, 28}}) || mediumId == kPriorMedium;
  return InRanges(content, {{8, 10}, {14, 14}, {17, 17}, {23, 31}, {33, 33}, {37, 37}, {39, 39}, {45, 61}});
}

namespace {

// The blocks of a new-sample map: those of the design that made it.
BlockValues DesignBlockValues(long designKind, long mediumId, bool pooledEntry) {
  const bool prior = mediumId == kPriorMedium;
  // The pooled entry is tested before the medium: kind 1 on medium 8 gives Risks when pooled and
  // Probabilities otherwise.
  if (designKind == 1 || designKind == 14) {
    if (pooledEntry)
      return BlockValues::Risks;
    return prior ? BlockValues::Probabilities : BlockValues::Concentrations;
  }
  if (InRanges(designKind, {{3, 3}, {15, 15}, {20, 20}, {28, 28}}))
    return BlockValues::Flags;
  if (InRanges(designKind, {{21, 25}}))
    return BlockValues::SpatialStatistics;
  if (designKind == 27)
    return BlockValues::Probabilities;
  // Kinds 2, 4, 16 and 17 end here although they count as estimated, so estimated blocks do not
  // guarantee a named quantity.
  return BlockValues::None;
}

} // namespace

BlockValues PictureContentBlockValues(long content, long mediumId, long designKind, bool pooledEntry) {
  // Stops design kinds without estimates before the switch: content 13 with kind 5 gives None
  // unless the medium is 8.
  if (!PictureContentContainsEstimatedValues(content, mediumId, designKind))
    return BlockValues::None;
  const bool prior = mediumId == kPriorMedium;
  switch (content) {
  case kNewSampleDesignMap:
    return DesignBlockValues(designKind, mediumId, pooledEntry);
  case 8:
    // The estimates of a Geobayesian data set are of its probabilities.
    return prior ? BlockValues::Probabilities : BlockValues::Concentrations;
  case 9:
  case 23:
  case 30:
    return BlockValues::Probabilities;
  case 14:
  case 24:
  case 31:
    return BlockValues::Variances;
  case 10:
  case 39:
    return BlockValues::Flags;
  case 17:
    return BlockValues::Risks;
  case 33:
    return BlockValues::Doses;
  case 37:
    return BlockValues::SpatialStatistics;
  default:
    // The interim Geobayesian maps (25 to 29) are drawn by no picture, and the reserved
    // numbers draw nothing: the blocks are another picture's.
    return BlockValues::None;
  }
}

std::string BlockValuesName(BlockValues values) {
  switch (values) {
  case BlockValues::Concentrations:
    return "block estimates";
  case BlockValues::Variances:
    return "block variances";
  case BlockValues::Probabilities:
    return "block probabilities";
  case BlockValues::Risks:
    return "block risks";
  case BlockValues::Doses:
    return "block doses";
  case BlockValues::SpatialStatistics:
    return "block spatial statistics";
  // None ends here with an empty name. So would a new enumerator without a case of its own, and
  // the default would hide the omission.
  default:
    return {};
  }
}

bool PictureContentUsesTheInterpolant(long content, long /*mediumId*/, long designKind) {
  if (content == kNewSampleDesignMap)
    return InRanges(designKind, {{1, 1}, {3, 3}, {14, 14}, {20, 20}});
  return InRanges(content, {{8, 8}, {10, 10}, {17, 17}, {33, 33}, {45, 61}});
}

bool PictureContentAllowsPointQuery(long content, bool hasHardData, long designKind) {
  // A new-sample map needs hard data whatever its design kind; the other contents ignore the flag.
  if (content == kNewSampleDesignMap)
    return hasHardData && InRanges(designKind, {{1, 12}, {14, 15}, {17, 20}, {26, 26}});
  return InRanges(content, {{1, 1}, {8, 11}, {14, 14}, {17, 20}, {32, 33}, {36, 36}, {42, 42}, {45, 61}});
}

bool PictureContentColorsDataByValue(long content, long designKind, long mediumId, bool hasHardData,
                                     bool priorSupport) {
  if (content == 30)
    return priorSupport;
  if (content == kNewSampleDesignMap) {
    // For these kinds the samples at hand decide. Kind 10 needs hard data, or prior support on
    // medium 8, while kind 9 falls through to the next line and is true without either.
    if (InRanges(designKind, {{6, 8}, {10, 13}, {18, 19}, {26, 30}}))
      return mediumId == kPriorMedium ? priorSupport : hasHardData;
    return InRanges(designKind, {{1, 30}});
  }
  return InRanges(content, {{1, 1}, {7, 10}, {14, 14}, {17, 20}, {23, 26}, {32, 33}, {36, 37}, {42, 42}});
}

bool BlockMapLeavesOutTheSamples(long content) {
  return content == 14 || content == 31;
}

bool BlocksColourTheLegend(long content, long mediumId, long designKind, bool priorNewSamples) {
  if (!PictureContentContainsEstimatedValues(content, mediumId, designKind) &&
      !(content == kNewSampleDesignMap && priorNewSamples))
    return false;
  if (content == 10 || content == 7)
    return false;
  // These kinds hold flags, as DesignBlockValues tells, and stay out even when priorNewSamples let
  // them past the first test.
  return !(content == kNewSampleDesignMap && InRanges(designKind, {{3, 3}, {15, 15}, {20, 20}}));
}

bool SamplesShowOnlyWhereTheyLie(long content, long designKind, long mediumId) {
  constexpr long kLISAMap = 37;
  if (content == kLISAMap || (content == kNewSampleDesignMap && InRanges(designKind, {{21, 25}})))
    return true;
  // A design on Geobayesian data colours its blocks by the prior's probabilities (0 to 1); the
  // supporting samples' concentrations are another quantity.
  const bool priorNewSamples = mediumId == kPriorMedium;
  // Medium 8 already makes content 13 count as estimated, so here only the flag kinds are left
  // out: kind 1 gives true, kind 3 false.
  return content == kNewSampleDesignMap && priorNewSamples &&
         BlocksColourTheLegend(content, mediumId, designKind, priorNewSamples);
}

bool PictureSaysItsCleanupGoal(long content) {
  return content == 9 || content == 10 || content == 39;
}

} // namespace modGraphicFunctionsLibrary
