/*
 * Decides from numeric codes which variant of each title text a picture uses, and copies fonts,
 * formats and texts between the picture's stored sets and the step's values. The variant choice
 * comes first; filling then records the key, the kind of picture and the chosen variants in a
 * FilledSets, and writing back goes by that record, not by the selection of the moment. A field
 * list shared by both directions keeps reading and writing matched. Nothing is held between calls,
 * so the caller must keep the record together with the values.
 */
#include "main/ui/FormatStepRules.h"

#include "main/core/clsAxisFormats.h"
#include "main/core/clsPrimaryTitles.h"
#include "main/core/clsTitles.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <initializer_list>

namespace formatstep {

namespace {

const TextVariant kNone{};
constexpr long kHumanHealth = 2, kEcological = 3;

bool OneOf(long content, std::initializer_list<long> contents) {
  return std::find(contents.begin(), contents.end(), content) != contents.end();
}

TextVariant Of(Variant v) {
  return {v, {}};
}

// A basis other than 1 or 2 gives None, so the ecological texts are then neither read nor written.
TextVariant EcologyByBasis(long decisionBasis) {
  if (decisionBasis == 1)
    return Of(Variant::Ecology1);
  if (decisionBasis == 2)
    return Of(Variant::Ecology2);
  return kNone;
}

// Custom analyses start at number 6, so 6 gives key 1 and 8 gives key 3.
TextVariant CustomOf(long analysis) {
  return {Variant::Custom, std::to_string(analysis - 5)};
}

// One row of a rule table: the variant under each kind of analysis.
struct ByAnalysis {
  TextVariant general, humanHealth, ecological, marssim;
  bool custom;
};

// Numbers from 6 up are custom analyses, 4 and 5 share the marssim entry, and whatever no test
// claims, such as 0 or 1, takes the general one.
TextVariant Pick(const ByAnalysis &row, long analysis) {
  if (analysis >= 6)
    return row.custom ? CustomOf(analysis) : kNone;
  if (analysis == 4 || analysis == 5)
    return row.marssim;
  if (analysis == kEcological)
    return row.ecological;
  if (analysis == kHumanHealth)
    return row.humanHealth;
  return row.general;
}

const TextVariant kConcentration = Of(Variant::Concentration);

TextVariant MapMainText(long content, long analysis, long sampleDesignType, long decisionBasis) {
  const TextVariant hh = Of(Variant::HumanHealth);
  const TextVariant ecoByBasis = EcologyByBasis(decisionBasis);
  if (OneOf(content, {1, 7, 8, 14, 20, 23, 24, 30, 31, 36, 39}))
    return kConcentration;
  if (content == 13) {
    // Only an ecological analysis with design type 3 and a known basis leaves the concentration
    // text: analysis 3, design 3 and basis 2 give Ecology2, while design 1 gives Concentration.
    const bool doseOrBenchmarkDesign = sampleDesignType == 3 && ecoByBasis.variant != Variant::None;
    return analysis == kEcological && doseOrBenchmarkDesign ? ecoByBasis : kConcentration;
  }
  // Contents 17, 18 and 33 fix the ecological variant whatever the basis, whereas 9, 10 and 19
  // follow it. Of these rows only this one has a general text, so under analysis 1 the others give
  // None.
  if (OneOf(content, {9, 10}))
    return Pick({kConcentration, hh, ecoByBasis, kNone, true}, analysis);
  if (OneOf(content, {17, 18}))
    return Pick({kNone, hh, Of(Variant::Ecology1), kNone, true}, analysis);
  if (content == 19)
    return Pick({kNone, hh, ecoByBasis, kNone, true}, analysis);
  if (content == 33)
    return Pick({kNone, hh, Of(Variant::Ecology2), kNone, true}, analysis);
  return kNone;
}

} // namespace

TextVariants MapTextVariants(long content, long analysis, long sampleDesignType, long decisionBasis) {
  // The legend takes the same variant as the main title: content 9 under analysis 7 gives custom
  // key 2 to both.
  const TextVariant main = MapMainText(content, analysis, sampleDesignType, decisionBasis);
  // The axis titles of a map are the concentration texts whatever the analysis.
  return {main, kConcentration, kConcentration, main};
}

TextVariants GraphTextVariants(long content, long analysis, long decisionBasis) {
  if (OneOf(content, {2, 3, 4, 5, 21, 22, 43, 44}))
    return {kConcentration, kConcentration, kConcentration, kConcentration};
  // Under analyses 4 and 5 a cost graph gets None for all four texts, so even its vertical title
  // stays untouched.
  if (!OneOf(content, {12, 40}) || analysis == 4 || analysis == 5)
    return {};
  // The vertical title of a cost graph is the concentration text under every analysis.
  const TextVariant text =
      Pick({kConcentration, Of(Variant::HumanHealth), EcologyByBasis(decisionBasis), kNone, true}, analysis);
  return {text, text, kConcentration, text};
}

std::string TextOf(const clsPrimaryTitles &title, const TextVariant &v) {
  switch (v.variant) {
  case Variant::Concentration:
    return title.ConcentrationBased();
  case Variant::HumanHealth:
    return title.HumanHealthBased();
  case Variant::Ecology1:
    return title.EcologyBased(1);
  case Variant::Ecology2:
    return title.EcologyBased(2);
  case Variant::Custom:
    return title.CustomBased(v.customKey);
  case Variant::None:
    break;
  }
  return {};
}

void WriteText(clsPrimaryTitles &title, const TextVariant &v, const std::string &text) {
  switch (v.variant) {
  case Variant::Concentration:
    title.setConcentrationBased(text);
    break;
  case Variant::HumanHealth:
    title.setHumanHealthBased(text);
    break;
  case Variant::Ecology1:
    title.setEcologyBased(1, text);
    break;
  case Variant::Ecology2:
    title.setEcologyBased(2, text);
    break;
  case Variant::Custom:
    title.setCustomBased(v.customKey, text);
    break;
  case Variant::None:
    break;
  }
}

namespace {

// The fields the step edits, each in one place for both directions.
template <class Values, class Formats> void EachAxisField(Values &v, Formats &f, auto &&copy) {
  copy(v.mbLegendFontbold, f.LegendAxisFontBold);
  copy(v.mbLegendFontItalic, f.LegendAxisFontItalic);
  copy(v.msLegendFontName, f.LegendAxisFontName);
  copy(v.mlLegendFontSize, f.LegendAxisFontSize);
  copy(v.mbXAxisBold, f.XAxisFontBold);
  copy(v.mbXAxisItalic, f.XAxisFontItalic);
  copy(v.msXAxisFontName, f.XAxisFontName);
  copy(v.mlXAxisFontSize, f.XAxisFontSize);
  copy(v.msXAxisNumberFormat, f.XAxisNumberFormat);
  copy(v.mbYAxisBold, f.YAxisFontBold);
  copy(v.mbYAxisItalic, f.YAxisFontItalic);
  copy(v.msYAxisFontName, f.YAxisFontName);
  copy(v.mlYAxisFontSize, f.YAxisFontSize);
  copy(v.msYAxisNumberFormat, f.YAxisNumberFormat);
}

template <class Values, class Titles> void EachTitleFont(Values &v, Titles &t, auto &&copy) {
  copy(v.mbMainTitleFontBold, t.MainTitleFontBold);
  copy(v.mbMainTitleFontItalic, t.MainTitleFontItalic);
  copy(v.msMainTitleFontName, t.MainTitleFontName);
  copy(v.mlMainTitleFontSize, t.MainTitleFontSize);
  copy(v.mbXTitleFontBold, t.XTitleFontBold);
  copy(v.mbXTitleFontItalic, t.XTitleFontItalic);
  copy(v.msXTitleFontName, t.XTitleFontName);
  copy(v.mlXTitleFontSize, t.XTitleFontSize);
  copy(v.mbYTitleFontBold, t.YTitleFontBold);
  copy(v.mbYTitleFontItalic, t.YTitleFontItalic);
  copy(v.msYTitleFontName, t.YTitleFontName);
  copy(v.mlYTitleFontSize, t.YTitleFontSize);
}

// The field list passes the step's value first and the set's field second. Which side is const
// settles the direction, so a copier used the wrong way does not compile.
const auto kIntoValues = [](auto &value, const auto &field) { value = field; };
const auto kIntoSets = [](const auto &value, auto &field) { field = value; };

// None leaves the value as it was, since assigning the empty result of TextOf would wipe a text
// the step still holds.
void FillText(std::string &value, const clsPrimaryTitles &title, const TextVariant &v) {
  if (v.variant != Variant::None)
    value = TextOf(title, v);
}

} // namespace

FilledSets FillValues(FormatStepValues &values, const std::string &key, long content, bool map,
                      const TextVariants &texts, const colTitles &titles, const colAxisFormats &formats) {
  // found stays false until both sets are known to exist, so a half-present pair fills nothing and
  // blocks the write.
  FilledSets filled{key, content, map, false, texts};
  const auto titleSet = titles.Item(key);
  const auto formatSet = formats.Item(key);
  if (!titleSet || !formatSet)
    return filled;
  filled.found = true;
  EachAxisField(values, std::as_const(*formatSet), kIntoValues);
  if (map)
    values.mdLegendXPosition = formatSet->LegendAxisXPosition;
  FillText(values.msLegendNumberFormat, formatSet->LegendNumberFormat(), texts.legend);
  EachTitleFont(values, std::as_const(*titleSet), kIntoValues);
  FillText(values.msMainTitle, titleSet->Maintitle(), texts.mainTitle);
  FillText(values.msXAxisTitle, titleSet->XTitle(), texts.xTitle);
  FillText(values.msYAxisTitle, titleSet->YTitle(), texts.yTitle);
  return filled;
}

void WriteValues(const FormatStepValues &values, const FilledSets &filled, colTitles &titles,
                 colAxisFormats &formats) {
  // The sets are looked up anew, as one may have been removed since the filling; both are checked
  // before the first copy, so a missing one leaves the other unchanged.
  const auto titleSet = titles.Item(filled.key);
  const auto formatSet = formats.Item(filled.key);
  if (!filled.found || !titleSet || !formatSet)
    return;
  EachAxisField(values, *formatSet, kIntoSets);
  // A graph's filling did not take the position, so writing it would put a leftover value into the
  // set.
  if (filled.map)
    formatSet->LegendAxisXPosition = values.mdLegendXPosition;
  WriteText(formatSet->LegendNumberFormat(), filled.texts.legend, values.msLegendNumberFormat);
  EachTitleFont(values, *titleSet, kIntoSets);
  WriteText(titleSet->Maintitle(), filled.texts.mainTitle, values.msMainTitle);
  WriteText(titleSet->XTitle(), filled.texts.xTitle, values.msXAxisTitle);
  WriteText(titleSet->YTitle(), filled.texts.yTitle, values.msYAxisTitle);
}

// 10.5 becomes 10 and 11.5 becomes 12.
long WholePoints(double size) {
  return vbrt::CLng(size);
}

} // namespace formatstep
