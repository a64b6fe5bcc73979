/*
 * Turns title sets into blocks of labelled text rows and back. Saving lays out one block per set
 * and hands them all to formatstream::Rewrite. Reading fills freshly made sets from the stored
 * blocks, or with defaults when there is no table, completes them with z titles and custom texts,
 * and only then replaces the caller's collection. The same label and property lists drive writing,
 * checking and reading, so a label edited in them no longer matches the rows of projects already
 * saved.
 */
#include "main/project/TitleFormatsTable.h"

#include "main/core/clsTitles.h"
#include "main/project/DefaultTitleSets.h"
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

const char *const kTable = "Title Formats";
// Labels the first row of a block, whose text is the set's key; ReadTitleFormats passes the same
// label when it reads the blocks.
const char *const kKeyLabel = "Picture key";

// The texts of one title: its five fixed variants, then its custom texts.
struct TextLabels {
  // Begins each label of the title, which keeps the rows of the three titles apart within one
  // block.
  const char *prefix;
  // The label endings for EcologyBased(1) and, below, EcologyBased(2).
  const char *eco1;
  const char *eco2;
};
// The main title says "Eco" where the x and y titles say "Ecological". These are stored labels:
// making them alike would leave CheckBlock without the rows of existing tables.
const TextLabels kMain{"Main Title", "Eco Benchmark Based", "Eco Dose Based"};
const TextLabels kX{"X Title", "Ecological Benchmark Based", "Ecological Dose Based"};
const TextLabels kY{"Y Title", "Ecological Benchmark Based", "Ecological Dose Based"};

std::string Label(const TextLabels &t, const std::string &rest) {
  return std::string(t.prefix) + " " + rest;
}
// Numbers count from 1: for kX and 2 this gives "X Title Custom Based (2)".
std::string CustomLabel(const TextLabels &t, long i) {
  return Label(t, "Custom Based (" + std::to_string(i) + ")");
}

// The fixed variants of a title in stored order, with how each is set back.
struct Variant {
  std::string label;
  // Plain function pointers suffice because the lambdas below capture nothing; the title is handed
  // in at each call.
  std::string (*get)(const clsPrimaryTitles &);
  void (*set)(clsPrimaryTitles &, const std::string &);
};
// Writing, checking and reading all walk this list, so a variant added here is written and also
// demanded of each block read, including blocks stored before it existed.
std::vector<Variant> Variants(const TextLabels &t) {
  return {
      {Label(t, "Concentration Based"), [](const clsPrimaryTitles &p) { return p.ConcentrationBased(); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setConcentrationBased(v); }},
      {Label(t, "Human Health Based"), [](const clsPrimaryTitles &p) { return p.HumanHealthBased(); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setHumanHealthBased(v); }},
      {Label(t, t.eco1), [](const clsPrimaryTitles &p) { return p.EcologyBased(1); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setEcologyBased(1, v); }},
      {Label(t, t.eco2), [](const clsPrimaryTitles &p) { return p.EcologyBased(2); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setEcologyBased(2, v); }},
      {Label(t, "MARSSIM Based"), [](const clsPrimaryTitles &p) { return p.MARSSIMBased(); },
       [](clsPrimaryTitles &p, const std::string &v) { p.setMARSSIMBased(v); }},
  };
}

// The fonts, positions and flags of a set, in stored order after the texts.
using Property = storedtext::Property<clsTitles>;
// Shorthands that bind the shared property macros to clsTitles for the list below; they are
// undefined right after it.
#define KOVA_BOOL(label, member) KOVA_STORED_BOOL(clsTitles, label, member)
#define KOVA_LONG(label, member) KOVA_STORED_LONG(clsTitles, label, member)
#define KOVA_TEXT(label, member) KOVA_STORED_TEXT(clsTitles, label, member)
#define KOVA_VIEW(label, object, view, setter) KOVA_STORED_VIEW(clsTitles, label, object, view, setter)
#define KOVA_DOUBLE(label, member) KOVA_STORED_DOUBLE(clsTitles, label, member)
// Written out by hand because the flag belongs to one of the set's titles, reached through its
// accessor, and not to the set itself.
#define KOVA_DEPENDENT(label, title)                                                                         \
  {                                                                                                          \
    label, [](const clsTitles &s) { return BooleanText(s.title().AnalysisDependent()); },                    \
        [](clsTitles &s, const dao::Value &v) { s.title().setAnalysisDependent(ToBool(v)); }                 \
  }

// Built once, at the first call. The analysis dependent flags must be applied after the texts,
// which FillSet ensures by walking this list last. "X Title X Position" is the general graph's
// position although its label, unlike its neighbours', does not say so; the label has to stay as
// stored.
const std::vector<Property> &Properties() {
  static const std::vector<Property> rows = {
      KOVA_BOOL("Main Title Font Bold", MainTitleFontBold),
      KOVA_BOOL("Main Title Font Italic", MainTitleFontItalic),
      KOVA_LONG("Main Title Font Size", MainTitleFontSize),
      KOVA_TEXT("Main Title Font Name", MainTitleFontName),
      KOVA_DOUBLE("Main Title X Position", MainTitleXPosition),
      KOVA_DOUBLE("Main Title Y Position", MainTitleYPosition),
      KOVA_BOOL("X Title Font Bold", XTitleFontBold),
      KOVA_BOOL("X Title Font Italic", XTitleFontItalic),
      KOVA_TEXT("X Title Font Name", XTitleFontName),
      KOVA_VIEW("X Title X Position", XTitleXPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("X Title Y Position General Graph", XTitleYPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("X Title X Position XY View", XTitleXPosition, XYView, setXYView),
      KOVA_VIEW("X Title Y Position XY View", XTitleYPosition, XYView, setXYView),
      KOVA_LONG("X Title Font Size", XTitleFontSize),
      KOVA_BOOL("Y Title Font Bold", YTitleFontBold),
      KOVA_BOOL("Y Title Font Italic", YTitleFontItalic),
      KOVA_TEXT("Y Title Font Name", YTitleFontName),
      KOVA_VIEW("Y Title X Position General Graph", YTitleXPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("Y Title Y Position General Graph", YTitleYPosition, GeneralGraph, setGeneralGraph),
      KOVA_VIEW("Y Title X Position XY View", YTitleXPosition, XYView, setXYView),
      KOVA_VIEW("Y Title Y Position XY View", YTitleYPosition, XYView, setXYView),
      KOVA_LONG("Y Title Font Size", YTitleFontSize),
      KOVA_DEPENDENT("Main Title Analysis Dependent", Maintitle),
      KOVA_DEPENDENT("X Title Analysis Dependent", XTitle),
      KOVA_DEPENDENT("Y Title Analysis Dependent", YTitle),
  };
  return rows;
}
#undef KOVA_BOOL
#undef KOVA_LONG
#undef KOVA_TEXT
#undef KOVA_VIEW
#undef KOVA_DOUBLE
#undef KOVA_DEPENDENT

// Appends the five fixed variants and then the custom texts, so a title with two custom texts
// gives seven rows.
void AddTexts(std::vector<Row> &rows, const TextLabels &t, const clsPrimaryTitles &title) {
  for (const Variant &v : Variants(t))
    rows.push_back({v.label, v.get(title)});
  // Custom texts are held under their number as text, "1" upwards, the same number that goes into
  // the label.
  for (long i = 1; i <= title.NumberOfCustomBasedValues(); ++i)
    rows.push_back({CustomLabel(t, i), title.CustomBased(std::to_string(i))});
}

// Lays out the key row, the main, x and y texts, then the 25 properties. With two custom texts in
// each title that makes 1 + 3 * 7 + 25 = 47 rows.
std::vector<Row> BlockOf(const clsTitles &set) {
  std::vector<Row> rows{{kKeyLabel, set.Key()}};
  AddTexts(rows, kMain, set.Maintitle());
  AddTexts(rows, kX, set.XTitle());
  AddTexts(rows, kY, set.YTitle());
  for (const Property &p : Properties())
    rows.push_back({p.label, p.get(set)});
  return rows;
}

// Every fixed row must be there; custom rows beyond the stored ones read as empty texts.
void CheckBlock(const formatstream::Block &block) {
  for (const TextLabels *t : {&kMain, &kX, &kY})
    for (const Variant &v : Variants(*t))
      Need(block, v.label);
  // FillSet looks these rows up under IgnoreErrors, where a missing one would pass unnoticed;
  // asking for them here lets the error reach the caller.
  for (const Property &p : Properties())
    Need(block, p.label);
}

// Goes by the project's present number of custom analyses, not by what the block holds: with
// customCount 2, a stored "Custom Based (3)" is not read.
void ReadTexts(const formatstream::Block &block, const TextLabels &t, clsPrimaryTitles &title,
               long customCount) {
  for (const Variant &v : Variants(t))
    v.set(title, Need(block, v.label));
  for (long i = 1; i <= customCount; ++i) {
    auto it = block.rows.find(CustomLabel(t, i));
    // With customCount 3 and two stored texts, the third is not found and is left to
    // GiveEveryTitleTheCustomTexts.
    if (it != block.rows.end())
      title.setCustomBased(std::to_string(i), it->second);
  }
}

// The order is fixed: switch the three flags on, set the texts, then apply the properties, whose
// last three rows put the stored flags back. A stored flag that does not convert therefore stays
// True from here.
void FillSet(clsTitles &set, const formatstream::Block &block, long customCount) {
  // Each stored text lands in its own variant only while the title is analysis dependent.
  set.Maintitle().setAnalysisDependent(true);
  set.XTitle().setAnalysisDependent(true);
  set.YTitle().setAnalysisDependent(true);
  ReadTexts(block, kMain, set.Maintitle(), customCount);
  ReadTexts(block, kX, set.XTitle(), customCount);
  ReadTexts(block, kY, set.YTitle(), customCount);
  // A text that does not convert leaves its property as the set was made.
  for (const Property &p : Properties())
    vbrt::IgnoreErrors([&] { p.set(set, dao::Value(Need(block, p.label))); });
}

// Custom analyses added after a set was stored, and the defaults, leave titles without some
// custom texts: the empty text is what setting up a custom analysis gives them.
void GiveEveryTitleTheCustomTexts(colTitles &titles, long customCount) {
  // Keys that ReadTexts has already filled are not skipped, so stored texts depend on
  // AddACustomBasedTitle leaving an existing key alone.
  for (const auto &set : titles)
    for (clsPrimaryTitles *title : {&set->Maintitle(), &set->XTitle(), &set->YTitle()})
      for (long i = 1; i <= customCount; ++i)
        title->AddACustomBasedTitle(std::string(), std::to_string(i));
}

// The table holds no z titles, and nothing in the program changes them: every set takes
// the z title the project's sets were made with, so that a reopened project's 3D pictures
// name their depth axis as before the save.
void GiveTheMadeZTitles(colTitles &titles, long customCount, bool directionFlag, const colResults &results) {
  std::shared_ptr<colTitles> made;
  CreateTitleFormatSets(made, results);
  // The defaults go into a second collection, made from the same results and so with matching
  // keys. Only its z titles are taken over, which keeps the texts just read out of reach of the
  // defaults.
  SetDefaultTitleFormats(*made, customCount, directionFlag);
  for (const auto &set : titles)
    if (const auto origin = made->Item(set->Key()))
      set->ZTitle() = origin->ZTitle();
}

} // namespace

// All blocks are built in memory, in the collection's order, before Rewrite is called, so an error
// while the titles are read comes before the table is touched.
void SaveTitleFormats(dao::Database &db, const colTitles &titles) {
  std::vector<std::pair<std::string, std::vector<Row>>> blocks;
  for (const auto &set : titles)
    blocks.emplace_back(set->Key(), BlockOf(*set));
  formatstream::Rewrite(db, kTable, blocks);
}

void ReadTitleFormats(dao::Database &db, std::shared_ptr<colTitles> &titles, long customCount,
                      bool directionFlag, const colResults &results) {
  std::shared_ptr<colTitles> fresh;
  CreateTitleFormatSets(fresh, results);
  std::vector<formatstream::Block> blocks;
  // False means there is no table, as opposed to a damaged one, which raises.
  if (!formatstream::ReadBlocksIfStored(db, kTable, kKeyLabel, blocks)) {
    SetDefaultTitleFormats(*fresh, customCount, directionFlag);
  } else {
    // Each block is checked just before its own set is filled. A later bad block can thus raise
    // when earlier sets are already filled, which does no harm because they belong to `fresh`.
    formatstream::FillSetsFromBlocks(*fresh, blocks, [&](auto &set, const formatstream::Block &block) {
      CheckBlock(block);
      FillSet(set, block, customCount);
    });
    GiveTheMadeZTitles(*fresh, customCount, directionFlag, results);
  }
  // Needed on both paths, since neither the stored blocks nor the defaults are sure to hold a text
  // for each custom analysis.
  GiveEveryTitleTheCustomTexts(*fresh, customCount);
  // Kept as the last step: whatever raises before it leaves the caller's collection untouched.
  titles = fresh;
}

} // namespace modDatabaseOperations
