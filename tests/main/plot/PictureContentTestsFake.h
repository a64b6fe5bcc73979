/*
 * Answers questions about picture contents from fixed number tables and installs itself as the
 * answering object for as long as it lives. Content 13 is the special case: there the kind of
 * design decides most answers, and medium 8 changes several of them. The destructor installs null
 * rather than the object that was there before, so two fakes must not overlap in time.
 */
#pragma once
// Answers about picture contents for tests of the windows that ask them: the content
// tables the step panel, the results gallery and the exports were written against. The
// answers are in use while the fake exists.
#include "main/plot/PictureContentTests.h"

class PictureContentTestsFake : public plot::PictureContentTests {
public:
  PictureContentTestsFake() { plot::SetPictureContentTests(this); }
  ~PictureContentTestsFake() override { plot::SetPictureContentTests(nullptr); }
  // The installed pointer is the address of one object; a copy would not be installed, yet its end
  // would uninstall the original.
  PictureContentTestsFake(const PictureContentTestsFake &) = delete;
  PictureContentTestsFake &operator=(const PictureContentTestsFake &) = delete;

  // The medium comes before the kind here and after it in the grid question below. Both are long,
  // so the compiler does not notice a swap.
  bool PictureContentContainsEstimatedValues(long content, long mediaId, long kind) const override {
    switch (content) {
    case 8:
    case 9:
    case 10:
    case 14:
    case 17:
    case 33:
    case 37:
    case 39:
      return true;
    case 13:
      if ((kind >= 1 && kind <= 4) || (kind >= 14 && kind <= 17) || (kind >= 20 && kind <= 25) ||
          kind == 27 || kind == 28)
        return true;
      // The remaining kinds count as estimated on medium 8 alone: kind 6 gives true on medium 8
      // and false on medium 1.
      return mediaId == 8;
    default:
      return (content >= 23 && content <= 31) || (content >= 45 && content <= 61);
    }
  }
  bool PictureContentIsBasedOnAGridDefinition(long content, long kind, long mediaId) const override {
    // Medium 8 answers before the kind is looked at. The five excepted contents go on to the
    // tables below, which hold none of them, so 34 gives false on medium 8 too.
    if (mediaId == 8 && content != 2 && content != 5 && content != 12 && content != 34 && content != 40)
      return true;
    if (content == 13)
      return (kind >= 1 && kind <= 5) || (kind >= 13 && kind <= 17) || (kind >= 20 && kind <= 25) ||
             (kind >= 27 && kind <= 30);
    return (content >= 6 && content <= 10) || content == 14 || content == 17 ||
           (content >= 23 && content <= 31) || content == 33 || content == 37 || content == 39 ||
           (content >= 45 && content <= 61);
  }
  bool PictureContentUsesTheInterpolant(long content, long, long kind) const override {
    if (content == 13)
      return kind == 1 || kind == 3 || kind == 14 || kind == 20;
    return content == 8 || content == 10 || content == 17 || content == 33 ||
           (content >= 45 && content <= 61);
  }
  bool PictureContentIsDataPlot(long content, long kind) const override {
    if (content == 13)
      return (kind >= 6 && kind <= 12) || kind == 18 || kind == 19 || kind == 26;
    return content == 1 || content == 11 || (content >= 18 && content <= 20) || content == 32 ||
           content == 36 || content == 42 || (content >= 45 && content <= 61);
  }
  bool PictureContentColorsDataByValue(long content, long designId, long mediaId, bool projectFlag,
                                       bool softDataSupport) const override {
    switch (content) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 10:
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 23:
    case 24:
    case 25:
    case 26:
    case 32:
    case 33:
    case 36:
    case 37:
    case 42:
      return true;
    case 13:
      if (designId == 30)
        return softDataSupport;
      // For these kinds the medium picks the flag: kind 26 on medium 8 follows softDataSupport, on
      // medium 1 projectFlag.
      if ((designId >= 6 && designId <= 8) || (designId >= 10 && designId <= 13) || designId == 18 ||
          designId == 19 || (designId >= 26 && designId <= 29))
        return mediaId == 8 ? softDataSupport : projectFlag;
      // What is left of 1 to 30 needs no flag: kind 9 gives true, 0 and 31 give false.
      return designId >= 1 && designId <= 30;
    default:
      return false;
    }
  }
  bool PictureContentAllowsPointQuery(long, bool, long) const override { return false; }
  bool PictureContentHasNoColorLegend(long content) const override {
    return (content >= 2 && content <= 5) || content == 12 || content == 38 || content == 40 ||
           (content >= 43 && content <= 61);
  }
};
