/*
 * Answers each question about a picture content by passing it to the function of the same name in
 * modGraphicFunctionsLibrary. The class keeps no state, so one shared object can serve all
 * callers.
 */
#pragma once
// The program's answers about picture contents: the content tables of the graphic
// functions library.
#include "main/plot/PictureContentTests.h"
#include "main/plot/modGraphicFunctionsLibrary.h"

namespace plot {

// The order of medium and kind changes from question to question: the estimated-values and
// interpolant questions take the medium first, the grid and colouring questions take the kind
// first. Both are long, so the compiler accepts a swapped pair without complaint; keep each
// forwarding call in the order of its own signature.
class PictureContentTestsLibrary : public PictureContentTests {
public:
  bool PictureContentContainsEstimatedValues(long content, long mediumId, long kind) const override {
    return modGraphicFunctionsLibrary::PictureContentContainsEstimatedValues(content, mediumId, kind);
  }
  bool PictureContentIsBasedOnAGridDefinition(long content, long kind, long mediumId) const override {
    return modGraphicFunctionsLibrary::PictureContentIsBasedOnAGridDefinition(content, kind, mediumId);
  }
  bool PictureContentUsesTheInterpolant(long content, long mediumId, long kind) const override {
    return modGraphicFunctionsLibrary::PictureContentUsesTheInterpolant(content, mediumId, kind);
  }
  bool PictureContentIsDataPlot(long content, long kind) const override {
    return modGraphicFunctionsLibrary::PictureContentIsDataPlot(content, kind);
  }
  bool PictureContentColorsDataByValue(long content, long kind, long mediumId, bool hasHardData,
                                       bool priorSupport) const override {
    return modGraphicFunctionsLibrary::PictureContentColorsDataByValue(content, kind, mediumId, hasHardData,
                                                                       priorSupport);
  }
  bool PictureContentHasNoColorLegend(long content) const override {
    return modGraphicFunctionsLibrary::PictureContentHasNoColorLegend(content);
  }
  bool PictureContentAllowsPointQuery(long content, bool hasHardData, long kind) const override {
    return modGraphicFunctionsLibrary::PictureContentAllowsPointQuery(content, hasHardData, kind);
  }
};

} // namespace plot
