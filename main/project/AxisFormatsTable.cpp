/*
 * Turns each axis format set into a block of label and text rows and back. Properties() and
 * Variants() are the shared description of the fixed rows: BlockOf walks them to write, CheckBlock
 * and FillSet walk them to read, so a row added there is saved, required and restored together.
 * Custom legend formats vary in number and are handled by loops of their own. A read builds a
 * fresh collection, fills it from the blocks or with defaults, tops up the custom formats and only
 * then hands it to the caller.
 */
#include "main/project/AxisFormatsTable.h"

#include "main/core/clsAxisFormats.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "main/project/FormatRecords.h"
#include "main/project/StoredProperty.h"
#include "main/project/StoredText.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Value.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace modDatabaseOperations {

namespace {

using formatstream::IsPictureContentKey;
using formatstream::Need;
using formatstream::Row;
using namespace storedtext;

const char *const kTable = "Axis Formats";
const char *const kKeyLabel = "Picture Key";

using Property = storedtext::Property<clsAxisFormats>;
#define KOVA_BOOL(label, member) KOVA_STORED_BOOL(clsAxisFormats, label, member)
#define KOVA_LONG(label, member) KOVA_STORED_LONG(clsAxisFormats, label, member)
#define KOVA_TEXT(label, member) KOVA_STORED_TEXT(clsAxisFormats, label, member)
#define KOVA_DOUBLE(label, member) KOVA_STORED_DOUBLE(clsAxisFormats, label, member)
#define KOVA_VIEW(label, object, view, setter) KOVA_STORED_VIEW(clsAxisFormats, label, object, view, setter)

// Lines 2 to 23 of a block.
const std::vector<Property> &Properties() {
  // The order here is the order of the rows in a stored block. A label is also the key its value
  // is found by on reading, so changing one cuts the link to tables already stored. A position
  // object holds one value per view, which is why the same member can appear in two rows.
  static const std::vector<Property> rows = {
      KOVA_BOOL("X Axis Font Bold", XAxisFontBold),
      KOVA_BOOL("X Axis Font Italic", XAxisFontItalic),
      KOVA_TEXT("X Axis Font Name", XAxisFontName),
      KOVA_LONG("X Axis Font Size", XAxisFontSize),
      KOVA_VIEW("X Axis Y Position General Graph", XAxisYPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("X Axis X Position XY View", XAxisXPosition, XYView, setXYView),
      KOVA_VIEW("X Axis Y Position XY View", XAxisYPosition, XYView, setXYView),
      KOVA_BOOL("Y Axis Font Bold", YAxisFontBold),
      KOVA_BOOL("Y Axis Font Italic", YAxisFontItalic),
      KOVA_TEXT("Y Axis Font Name", YAxisFontName),
      KOVA_LONG("Y Axis Font Size", YAxisFontSize),
      KOVA_VIEW("Y Axis X Position General Graph", YAxisXPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("Y Axis X Position XY View", YAxisXPosition, XYView, setXYView),
      KOVA_VIEW("Y Axis Y Position XY View", YAxisYPosition, XYView, setXYView),
      KOVA_TEXT("X Axis Number Format", XAxisNumberFormat),
      KOVA_TEXT("Y Axis Number Format", YAxisNumberFormat),
      KOVA_BOOL("Legend Axis Font Bold", LegendAxisFontBold),
      KOVA_BOOL("Legend Axis Font Italic", LegendAxisFontItalic),
      KOVA_TEXT("Legend Axis Font Name", LegendAxisFontName),
      KOVA_LONG("Legend Axis Font Size", LegendAxisFontSize),
      KOVA_DOUBLE("Legend Axis X Position", LegendAxisXPosition),
      KOVA_DOUBLE("Legend Axis Y Position", LegendAxisYPosition),
  };
  return rows;
}
#undef KOVA_BOOL
#undef KOVA_LONG
#undef KOVA_TEXT
#undef KOVA_DOUBLE
#undef KOVA_VIEW

// Lines 24 to 27: the legend number format per fixed basis.
struct Variant {
  const char *label;
  // Plain function pointers, so the lambdas in the table below cannot capture anything; the basis
  // number is written into each one.
  std::string (*get)(const clsPrimaryTitles &);
  void (*set)(clsPrimaryTitles &, const std::string &);
};
const std::vector<Variant> &Variants() {
  // The two ecology rows share one accessor and differ by its index: 1 is the benchmark basis, 2
  // the dose basis.
  static const std::vector<Variant> rows = {
      {"Legend Number Format", [](const clsPrimaryTitles &p) { return p.ConcentrationBased(); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setConcentrationBased(v); }},
      {"Legend Number Format Ecology Benchmark Basis",
       [](const clsPrimaryTitles &p) { return p.EcologyBased(1); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setEcologyBased(1, v); }},
      {"Legend Number Format Ecology Dose Basis", [](const clsPrimaryTitles &p) { return p.EcologyBased(2); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setEcologyBased(2, v); }},
      {"Legend Number Format Human Health Based",
       [](const clsPrimaryTitles &p) { return p.HumanHealthBased(); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setHumanHealthBased(v); }},
  };
  return rows;
}
const char *const kDependentLabel = "Legend Number Format Analysis Dependent";

// Writer and reader both build the label here and so stay in step: 2 gives "Legend Number Format
// Custom Based (2)", while the legend format itself is asked with the key "2".
std::string CustomLabel(long i) {
  return "Legend Number Format Custom Based (" + std::to_string(i) + ")";
}

// The key row comes first, and the custom rows sit between the fixed legend formats and the
// closing flag. Their number is the legend format's own count, so blocks can differ in length.
std::vector<Row> BlockOf(const clsAxisFormats &set) {
  std::vector<Row> rows{{kKeyLabel, set.Key()}};
  for (const Property &p : Properties())
    rows.push_back({p.label, p.get(set)});
  const clsPrimaryTitles &legend = set.LegendNumberFormat();
  for (const Variant &v : Variants())
    rows.push_back({v.label, v.get(legend)});
  for (long i = 1; i <= legend.NumberOfCustomBasedValues(); ++i)
    rows.push_back({CustomLabel(i), legend.CustomBased(std::to_string(i))});
  rows.push_back({kDependentLabel, BooleanText(legend.AnalysisDependent())});
  return rows;
}

// Runs for the error that Need raises on a missing label; the texts are not used. It has to come
// before FillSet, where the same look-ups happen inside IgnoreErrors and a missing row would pass
// unnoticed. Custom rows are not required, since their number varies.
void CheckBlock(const formatstream::Block &block) {
  for (const Property &p : Properties())
    Need(block, p.label);
  for (const Variant &v : Variants())
    Need(block, v.label);
  Need(block, kDependentLabel);
}

void FillSet(clsAxisFormats &set, const formatstream::Block &block, long customCount) {
  clsPrimaryTitles &legend = set.LegendNumberFormat();
  // Each stored format lands in its own basis only while the format is analysis dependent.
  legend.setAnalysisDependent(true);
  // A text that does not convert leaves its property as the set was made.
  for (const Property &p : Properties())
    vbrt::IgnoreErrors([&] { p.set(set, dao::Value(Need(block, p.label))); });
  for (const Variant &v : Variants())
    v.set(legend, Need(block, v.label));
  // Custom rows are optional: with two stored and a customCount of 3, the third look-up finds
  // nothing and is skipped. Rows numbered above customCount are not read.
  for (long i = 1; i <= customCount; ++i) {
    auto it = block.rows.find(CustomLabel(i));
    if (it != block.rows.end())
      legend.setCustomBased(std::to_string(i), it->second);
  }
  // Has to stay last: the stored flag may be False, and the formats above need it True while they
  // are set.
  vbrt::IgnoreErrors([&] { legend.setAnalysisDependent(ToBool(dao::Value(Need(block, kDependentLabel)))); });
}

// Custom analyses added after a set was stored, and the defaults, leave legend number
// formats without some custom formats: the empty text is what setting up a custom analysis
// gives them.
void GiveEveryLegendFormatTheCustomFormats(colAxisFormats &axisFormats, long customCount) {
  // Runs after a table read as well as after the defaults, so both end with the keys "1" to
  // customCount; a count of 0 adds nothing.
  for (const auto &set : axisFormats)
    for (long i = 1; i <= customCount; ++i)
      set->LegendNumberFormat().AddACustomBasedTitle(std::string(), std::to_string(i));
}

} // namespace

void SaveAxisFormats(dao::Database &db, const colAxisFormats &axisFormats) {
  std::vector<std::pair<std::string, std::vector<Row>>> blocks;
  // All blocks are built in memory before the table is touched, so an error while reading a set
  // comes before any write.
  for (const auto &set : axisFormats)
    blocks.emplace_back(set->Key(), BlockOf(*set));
  formatstream::Rewrite(db, kTable, blocks);
}

void ReadAxisFormats(dao::Database &db, std::shared_ptr<colAxisFormats> &axisFormats, long customCount,
                     const colResults &results) {
  // The work is done on a separate collection. An error anywhere below leaves the function before
  // the last assignment, and the caller's pointer still holds the old sets.
  std::shared_ptr<colAxisFormats> fresh;
  CreateAxisFormatSets(fresh, results);
  std::vector<formatstream::Block> blocks;
  if (!formatstream::ReadBlocksIfStored(db, kTable, kKeyLabel, blocks)) {
    SetDefaultAxisFormats(*fresh, customCount);
  } else {
    // Each block is checked completely before its set is changed.
    formatstream::FillSetsFromBlocks(*fresh, blocks, [&](auto &set, const formatstream::Block &block) {
      CheckBlock(block);
      FillSet(set, block, customCount);
    });
  }
  GiveEveryLegendFormatTheCustomFormats(*fresh, customCount);
  // Only the caller's pointer is switched; another holder of the old shared collection keeps the
  // old sets.
  axisFormats = fresh;
}

} // namespace modDatabaseOperations
