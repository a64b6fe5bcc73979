/*
 * Answers from one fixed table what a design code is called, how it is described and which help
 * topic it has, and builds the list of codes a project may offer. The three lookups share one
 * range check, so a code outside 1 to 30 gives an empty name, no description and topic 0 instead
 * of a read past the table. The offered list is a fixed base with further codes appended according
 * to data, medium, pooling and analysis type.
 */
#include "main/ui/design/SampleDesignKinds.h"

#include <array>

namespace design {

namespace {

// An empty list name and a null description are separate cases: code 2 has no name but does have a
// description, while codes 14 to 17 have neither.
struct Kind {
  const char *listName;
  const char *description; // nullptr: the code has none
  long helpContextId;
};

// Position decides the code: the entry at index i belongs to code i + 1, so Judgmental at index 5
// is code 6. Inserting or removing an entry in the middle would shift every later code, which is
// why codes without a name keep their rows.
const std::array<Kind, 30> kKinds = {{
    {"High Value", "Locates samples where interpolation estimates are highest.", 6523},
    {"",
     "Incorporates spatial uncertainty by placing samples where the distribution indicates extreme values "
     "are "
     "the highest. (kriging only)",
     6525},
    {"Area of Concern Boundary",
     "Locates samples where interpolant's estimates are closest to decision criteria.", 6526},
    {"High Variance", "Locates samples where ordinary kriging variances are highest.", 0},
    {"Adaptive Fill", "Locates samples in largest spatial gaps.", 6522},
    {"Judgmental", "User places samples where they wish by clicking on the map.", 6513},
    {"Simple Random", "Random placement of samples.", 6514},
    {"Simple Unaligned Grid",
     "Pseudo grid approach where a sample is randomly located within each grid cell.", 6516},
    {"Threshold Radial", "Samples in a radial fashion around samples that exceed decision criteria.", 6521},
    {"Hot Spot: Minimize Sample Size By Cost", "Calculates sample grid size based on a monetary budget.",
     6530},
    {"Hot Spot: Unknown Hot Spot",
     "Calculates smallest hot spot that can be detected with a given probability and grid size.", 6532},
    {"Hot Spot: Calculate Probability",
     "Calculates probability of missing a hot spot of known size with specified grid.", 6533},
    {"3D Hot Spot Search",
     "Calculates likelihood of missing a hot spot of known size in three dimensional space with specified "
     "grid.",
     6535},
    {"", nullptr, 6523},
    {"", nullptr, 6526},
    {"", nullptr, 0},
    {"", nullptr, 6525},
    {"Hot Spot: Minimize Sample Size By Hot Spot Definition",
     "Calculates grid design given desired probability and hot spot size.", 6531},
    {"Simple Grid", "Places samples in a rectangular or triangular grid.", 6515},
    {"Minimizing/Maximizing Area Of Concern",
     "Samples in areas that could minimize or maximize area of concern.", 6528},
    {"Ripley's K", "Samples in areas of low local sample density.", 6529},
    {"Moran's I", "Samples in areas of high local sample variance.", 6529},
    {"Geary's C", "Samples in areas of local negative correlation.", 6529},
    {"Moran's I Product",
     "Samples in areas where product of interpolant estimate and local sample variance are highest.", 0},
    {"Geary's C Product",
     "Samples in areas where product of interpolant esimate and local sample correlation are lowest.", 0},
    {"MARSSIM Grid", "MARSSIM method for placing samples in a rectangular or triangular grid.", 6519},
    {"Highest Prior Values", "Locates samples where soft or prior data values are highest.", 6524},
    {"AOC Prior Boundary",
     "Locates samples where soft or prior data indicates most uncertainty of exceeding the decision "
     "criteria.",
     6527},
    {"Standard Grid", "User designs the entire sample grid.", 6517},
    {"Standard Unaligned Grid",
     "User designs the entire sample grid. Samples are randomly placed within each cell.", 6518},
}};

// Codes 0 and 31 give nullptr; code 30 gives index 29, the last entry.
const Kind *KindOf(long code) {
  return code >= 1 && code <= static_cast<long>(kKinds.size()) ? &kKinds[static_cast<size_t>(code - 1)]
                                                               : nullptr;
}

// The designs every list offers, in list order.
const std::vector<long> kAlwaysOffered = {6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13};

// Works on a copy, so the shared base list stays unchanged. The extra codes follow the eleven base
// codes in the order given: {5} makes a list of twelve ending in 5. Duplicates are not removed, so
// `more` must not repeat a base code.
std::vector<long> AlwaysOfferedAnd(const std::vector<long> &more) {
  std::vector<long> codes = kAlwaysOffered;
  codes.insert(codes.end(), more.begin(), more.end());
  return codes;
}

// Medium 6 is left out, and so is 8, which has its own branch in SampleDesignsOffered.
bool IsMeasuredMedium(long medium) {
  return (medium >= 1 && medium <= 5) || medium == 7 || medium == 9;
}

constexpr long kPriorMedium = 8;

} // namespace

std::string SampleDesignListName(long code) {
  const Kind *kind = KindOf(code);
  return kind ? kind->listName : "";
}

bool SampleDesignDescription(long code, std::string &description) {
  const Kind *kind = KindOf(code);
  if (!kind || !kind->description)
    return false;
  description = kind->description;
  return true;
}

long SampleDesignHelpContextId(long code) {
  const Kind *kind = KindOf(code);
  return kind ? kind->helpContextId : 0;
}

// The first test that matches decides. With project kind 1, hard data, medium 3 and a pooled entry
// of analysis type 2, the first five tests pass by and the result is the base codes followed by 9,
// 5 and 1.
std::vector<long> SampleDesignsOffered(long projectKind, bool hardData, long medium, bool pooled,
                                       long analysisType) {
  // The Results Gallery and Background media offer only judgmental samples, in every kind of
  // project.
  if (medium == 10 || medium == 11)
    return {6};
  if (projectKind != 1)
    return kAlwaysOffered;
  // Tested before the medium: without hard data medium 6 still gets this list, while with hard
  // data it gets an empty one.
  if (!hardData)
    return AlwaysOfferedAnd({27, 28, 20});
  if (medium == kPriorMedium)
    return AlwaysOfferedAnd({1, 27, 3, 28, 20});
  // Soft data and any other medium have no design list.
  if (!IsMeasuredMedium(medium))
    return {};
  // The analysis type matters for pooled entries only; a single contaminant gets the same eight
  // extra codes whatever the type.
  if (pooled)
    return analysisType == 2 ? AlwaysOfferedAnd({9, 5, 1}) : AlwaysOfferedAnd({5});
  return AlwaysOfferedAnd({9, 5, 21, 22, 23, 1, 3, 20});
}

} // namespace design
