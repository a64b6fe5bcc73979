#pragma once
// What the format step edits of a picture's title set and axis format set: the values it
// holds while it is open, and which variant (by kind of analysis) of the picture title, the
// two axis titles and the legend number format belongs to a picture. The same choice is
// used to fill the step and to write it back, so the step never writes a text into a set
// it did not take from there.
#include <string>

class clsPrimaryTitles;
class colAxisFormats;
class colTitles;

// The step's values: fonts and number formats of both axes and the legend, the legend's
// position, and the texts and fonts of the three titles.
struct FormatStepValues {
  bool mbLegendFontbold = false;
  bool mbLegendFontItalic = false;
  std::string msLegendFontName;
  long mlLegendFontSize = 0;
  std::string msLegendNumberFormat;
  double mdLegendXPosition = 0;
  std::string msMainTitle;
  bool mbMainTitleFontBold = false;
  bool mbMainTitleFontItalic = false;
  std::string msMainTitleFontName;
  long mlMainTitleFontSize = 0;
  bool mbXTitleFontBold = false;
  bool mbXTitleFontItalic = false;
  std::string msXTitleFontName;
  long mlXTitleFontSize = 0;
  bool mbYTitleFontBold = false;
  bool mbYTitleFontItalic = false;
  std::string msYTitleFontName;
  long mlYTitleFontSize = 0;
  std::string msXAxisTitle;
  bool mbXAxisBold = false;
  bool mbXAxisItalic = false;
  std::string msXAxisFontName;
  long mlXAxisFontSize = 0;
  std::string msXAxisNumberFormat;
  std::string msYAxisTitle;
  bool mbYAxisBold = false;
  bool mbYAxisItalic = false;
  std::string msYAxisFontName;
  long mlYAxisFontSize = 0;
  std::string msYAxisNumberFormat;
};

namespace formatstep {

// One variant of a title or number format; None: the text is neither shown nor written.
enum class Variant { None, Concentration, HumanHealth, Ecology1, Ecology2, Custom };
struct TextVariant {
  Variant variant = Variant::None;
  std::string customKey; // for Custom: the analysis number minus 5, as text
  bool operator==(const TextVariant &) const = default;
};

// The variants of the four texts of one picture.
struct TextVariants {
  TextVariant mainTitle, xTitle, yTitle, legend;
  bool operator==(const TextVariants &) const = default;
};

// Maps: by the picture content (or a stored result's type), the selected analysis, the
// sample design type (content 13) and the ecological decision basis (1 benchmark, 2 dose).
TextVariants MapTextVariants(long content, long analysis, long sampleDesignType, long decisionBasis);
// Graphs: by the content, the selected analysis and the ecological decision basis.
TextVariants GraphTextVariants(long content, long analysis, long decisionBasis);

// A variant's text (empty for a custom key not held) and its writing (a custom key not
// held is added; None reads empty and writes nothing).
std::string TextOf(const clsPrimaryTitles &title, const TextVariant &v);
void WriteText(clsPrimaryTitles &title, const TextVariant &v, const std::string &text);

// What one filling took: the sets' key, whether the map filler took it (the legend's
// position belongs to maps only), and the texts' variants. `found` is false when the key
// held no set; then nothing was taken and nothing is written.
struct FilledSets {
  std::string key;
  long content = 0;
  bool map = false;
  bool found = false;
  TextVariants texts;
};

// Copies the sets under `key` into `values` (texts by `texts`); the values no set holds keep
// what they held.
FilledSets FillValues(FormatStepValues &values, const std::string &key, long content, bool map,
                      const TextVariants &texts, const colTitles &titles, const colAxisFormats &formats);
// Writes `values` back into the sets that `filled` was taken from; a set no longer held is
// not made again.
void WriteValues(const FormatStepValues &values, const FilledSets &filled, colTitles &titles,
                 colAxisFormats &formats);

// A font size the font dialog gave, in whole points: halves go to the even neighbour.
long WholePoints(double size);

} // namespace formatstep
