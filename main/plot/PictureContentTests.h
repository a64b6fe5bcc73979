#pragma once
// What the plot set-up knows about each picture content (1 to 61): whether it is drawn on
// the estimation grid, plots the samples, colours them by value, carries estimated block
// values, uses the interpolation method, or goes without the colour legend box. Windows and
// exports ask these questions before a picture is drawn, stored or written out.

namespace plot {

class PictureContentTests {
public:
  virtual ~PictureContentTests() = default;
  // Whether the content shows estimated block values.
  virtual bool PictureContentContainsEstimatedValues(long pictureContent, long mediaId,
                                                     long sampleDesignKind) const = 0;
  // Whether the content is drawn on the estimation grid.
  virtual bool PictureContentIsBasedOnAGridDefinition(long pictureContent, long sampleDesignKind,
                                                      long mediaId) const = 0;
  // Whether the content is computed with the interpolation method.
  virtual bool PictureContentUsesTheInterpolant(long pictureContent, long mediaId,
                                                long sampleDesignKind) const = 0;
  // Whether the content plots the samples themselves (for new sample designs, by kind).
  virtual bool PictureContentIsDataPlot(long pictureContent, long sampleDesignKind) const = 0;
  // Whether the content colours the sample points by value.
  // projectHasHardData: the project holds measured samples; priorSupport: the current
  // analyte has prior support.
  virtual bool PictureContentColorsDataByValue(long pictureContent, long sampleDesignKind, long mediaId,
                                               bool projectHasHardData, bool priorSupport) const = 0;
  // Whether the content is drawn without the colour legend box (the graphs).
  virtual bool PictureContentHasNoColorLegend(long pictureContent) const = 0;
  // Whether a click on the picture reports the value under the pointer.
  virtual bool PictureContentAllowsPointQuery(long pictureContent, bool hasHardData,
                                              long sampleDesignKind) const = 0;
};

// The answers in use; never null.
PictureContentTests &CurrentPictureContentTests();
// Installs the answers (nullptr restores the default); gives the previous ones.
PictureContentTests *SetPictureContentTests(PictureContentTests *tests);

} // namespace plot
