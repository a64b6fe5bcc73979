/*
 * Holds the documentation items, the option table and the report lists, and keeps their flags and
 * indexes consistent. Items and options are separate tables with separate numbering: picture
 * offers change the items, while a result id changes only the available flags of the options.
 * Public access by index goes through one range check that raises error 9. For reports, the count
 * has to be set first, then names and folders, and last the selection, which copies them into the
 * selected path.
 */
#include "main/results/DocumentationTracker.h"

#include <algorithm>

#include "main/results/DocumentationItemLists.h"
#include "platform/vbrt/RtError.h"

namespace {

using documentationlists::Plus;
using documentationlists::Range;

// The position is the item number that the offer rules use, so inserting or reordering names would
// shift their meaning. The list must fill all kItems places, as a missing entry would be a null
// pointer handed to setName.
const char *const kItemNames[clsDocumentationTracker::kItems] = {
    "Picture",
    "3D Viewer Parameters",
    "GIS Files",
    "SHP Files",
    "Polygon Scheme",
    "Layering Design",
    "Grid Dimensions",
    "Interpolation Method",
    "Variography Model Parameters",
    "Correlation Model Parameters",
    "Geospatial Parameters",
    "Power",
    "Decision Framework",
    "Human Health Zida Model",
    "Ecological Framework",
    "Ecological Benchmark",
    "Ecological Dose",
    "Custom Analysis Model",
    "Decision Criteria",
    "Cost Parameters",
    "Sample Design Parameters",
    "ASCII Results",
    "Media Data",
    "Baysian Parameters",
    "MARSSIM Parameters",
    "Lisa Parameters",
    "Cross Validation Parameters",
    "Site Boundaries",
};

// The entries are option numbers, not item numbers. They index mOptions without a range check, so
// they must stay within 0 to 20.
struct ProposedOptions {
  const char *id;
  std::vector<long> entries;
};

// Result ids in the order they are compared; the first exact match wins.
const std::vector<ProposedOptions> &ProposedTable() {
  // Picture contents are keyed by their number as text. "13", for example, proposes 1, 3 to 8, 10
  // to 14, 16, 18 and 19.
  static const std::vector<ProposedOptions> table = {
      {"RiskTable", {1, 8, 10, 11, 12, 18}},
      {"PRGTable", {1, 10, 11, 12, 18, 19}},
      {"ScreenTable", {1, 8, 10, 11, 12, 18, 19}},
      {"InformationTable", {1}},
      {"StatisticalTable", {1}},
      {"1", {1, 3, 8, 13}},
      {"5", {1, 6, 7, 8, 13}},
      {"7", {1, 3, 4, 13}},
      {"8", Plus(Range(1, 8), {13, 16})},
      {"14", Plus(Range(1, 8), {13, 16})},
      {"9", Plus(Range(1, 13), {16})},
      {"10", Plus(Range(1, 13), {16})},
      {"12", Plus(Plus({1}, Range(4, 13)), {15, 16})},
      {"13", Plus(Plus(Plus({1}, Range(3, 8)), Range(10, 14)), {16, 18, 19})},
      {"17", Plus(Plus(Range(1, 8), Range(10, 13)), {16, 18, 19})},
      {"18", Plus(Plus({1, 3, 8}, Range(10, 13)), {16, 18, 19})},
      {"19", Plus(Plus({1, 3, 8}, Range(10, 13)), {17})},
      {"20", {1, 3, 8, 13, 17}},
      {"23", {1, 2, 3, 5, 6, 7, 13}},
      {"24", {1, 2, 3, 5, 6, 7, 13}},
      {"25", {1, 2, 3, 5, 6, 7, 13}},
      {"26", {1, 2, 3, 5, 6, 7, 13}},
      {"27", {1, 2, 3, 5, 6, 7, 13}},
      {"28", {1, 2, 3, 5, 6, 7, 13}},
      {"29", {1, 2, 3, 5, 6, 7, 13}},
      {"30", {1, 2, 3, 13}},
      {"31", {1, 2, 3, 13}},
  };
  return table;
}

// Error 9 is Visual Basic's "Subscript out of range". Valid indexes run from 0 to size - 1.
void CheckIndex(long index, long size) {
  if (index < 0 || index >= size)
    vbrt::Raise(9);
}

} // namespace

// Offering leaves the tick as it was, but enables the item again even if a rule had disabled it.
void clsAutodocumentation::setAvailable(bool value) {
  mvarAvailable = value;
  if (value) {
    mvarEnabled = true;
  } else {
    mvarEnabled = false;
    mvarValue = false;
  }
}

// Does not look at mvarAvailable, so a caller that may meet an item not on offer has to check that
// first, as the analysis rules do.
void clsAutodocumentation::setEnabled(bool value) {
  mvarEnabled = value;
  if (!value)
    mvarValue = false;
}

// Options 1 to 19 start checked and enabled, while 0 and 20 keep their false defaults. No option
// is available until a result id has been looked up.
clsDocumentationTracker::clsDocumentationTracker() {
  for (long i = 0; i < kItems; ++i) {
    mItems[i] = std::make_shared<clsAutodocumentation>();
    mItems[i]->setName(kItemNames[i]);
  }
  for (long i = 1; i < kOptions - 1; ++i) {
    mOptions[i].checked = true;
    mOptions[i].enabled = true;
  }
}

const std::shared_ptr<clsAutodocumentation> &clsDocumentationTracker::AutoDocumentation(long index) const {
  CheckIndex(index, kItems);
  return mItems[index];
}

// Replaces the item itself; whoever still holds the earlier pointer keeps the earlier object and
// no longer sees the tracker's changes.
void clsDocumentationTracker::setAutoDocumentation(long index, std::shared_ptr<clsAutodocumentation> item) {
  CheckIndex(index, kItems);
  mItems[index] = std::move(item);
}

// The option accessors all pass through this overload or the const one below, so the range check
// lives here.
clsDocumentationTracker::Option &clsDocumentationTracker::OptionAt(long index) {
  CheckIndex(index, kOptions);
  return mOptions[index];
}

const clsDocumentationTracker::Option &clsDocumentationTracker::OptionAt(long index) const {
  CheckIndex(index, kOptions);
  return mOptions[index];
}

const std::string &clsDocumentationTracker::DocumentationOptionNames(long index) const {
  return OptionAt(index).name;
}
void clsDocumentationTracker::setDocumentationOptionNames(long index, const std::string &value) {
  OptionAt(index).name = value;
}
bool clsDocumentationTracker::DocumentationOptionChecked(long index) const {
  return OptionAt(index).checked;
}
void clsDocumentationTracker::setDocumentationOptionChecked(long index, bool value) {
  OptionAt(index).checked = value;
}
bool clsDocumentationTracker::DocumentationOptionEnabled(long index) const {
  return OptionAt(index).enabled;
}
void clsDocumentationTracker::setDocumentationOptionEnabled(long index, bool value) {
  OptionAt(index).enabled = value;
}
bool clsDocumentationTracker::DocumentationOptionAvailable(long index) const {
  return OptionAt(index).available;
}
void clsDocumentationTracker::setDocumentationOptionAvailable(long index, bool value) {
  OptionAt(index).available = value;
}

// A negative count raises before anything changes. A count of 3 gives entries 0 to 3 in both
// lists, and names set earlier are lost even when the count stays the same.
void clsDocumentationTracker::setNumberOfReportNames(long value) {
  if (value < 0)
    vbrt::Raise(9);
  mvarNumberOfReportNames = value;
  mReportNames.assign(static_cast<size_t>(value) + 1, std::string());
  mReportDirectories.assign(static_cast<size_t>(value) + 1, std::string());
}

const std::string &clsDocumentationTracker::ReportNames(long index) const {
  CheckIndex(index, static_cast<long>(mReportNames.size()));
  return mReportNames[index];
}
void clsDocumentationTracker::setReportNames(long index, const std::string &value) {
  CheckIndex(index, static_cast<long>(mReportNames.size()));
  mReportNames[index] = value;
}
const std::string &clsDocumentationTracker::ReportDirectories(long index) const {
  CheckIndex(index, static_cast<long>(mReportDirectories.size()));
  return mReportDirectories[index];
}
void clsDocumentationTracker::setReportDirectories(long index, const std::string &value) {
  CheckIndex(index, static_cast<long>(mReportDirectories.size()));
  mReportDirectories[index] = value;
}

// One check covers both lists, because they are always resized together. The selection is a copy:
// changing a name or folder afterwards does not alter it until the ID is set again. Folder
// "reports" and name "site" give "reports/site".
void clsDocumentationTracker::setReportID(long value) {
  CheckIndex(value, static_cast<long>(mReportNames.size()));
  mvarReportID = value;
  mvarSelectedReportDirectory = mReportDirectories[value];
  mvarSelectedReportName = mReportDirectories[value] + "/" + mReportNames[value];
}

// Changes only availability; the checked and enabled flags keep their values. Options 0 and 20 are
// left untouched.
void clsDocumentationTracker::BuildProposedDocumentationStructure(const std::string &resultID) {
  mOptions[1].available = true;
  // Clears what an earlier result id had proposed, which would otherwise add up with the new
  // entries.
  for (long i = 2; i <= 19; ++i)
    mOptions[i].available = false;
  const auto &table = ProposedTable();
  // Compares the whole text, so "1" does not match "13" and letter case counts.
  const auto match = std::find_if(table.begin(), table.end(),
                                  [&](const ProposedOptions &row) { return resultID == row.id; });
  // For an unknown id, option 1 stays the only available one of 1 to 19.
  if (match == table.end())
    return;
  for (long entry : match->entries)
    mOptions[entry].available = true;
}
