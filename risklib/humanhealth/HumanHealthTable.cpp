/*
 * Stores the caller's per-contaminant and per-report values in separate lists that share the
 * 1-based indexing of hhlist::SetEntry.
 */
#include "risklib/humanhealth/HumanHealthTable.h"

#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HHIndexedList.h"

void HumanHealthTable::SetToxicologicalIndex(long index, long value) {
  hhlist::SetEntry(mToxicologicalIndex, index, value);
}

// Keys and concentrations belong together by index, but each list grows on its own, so their
// lengths can differ until the caller has filled both.
void HumanHealthTable::SetRepresentativeConcentrations(long index, double value) {
  hhlist::SetEntry(mConcentrations, index, value);
}

long HumanHealthTable::ModifiedReports(long index) const {
  if (index < 1 || index > static_cast<long>(mModifiedReports.size()))
    vbrt::Raise(9);
  return mModifiedReports[static_cast<size_t>(index) - 1];
}

// Leaves NumberOfModifiedReports alone: that count is a separate public field, which does not
// follow the list's size.
void HumanHealthTable::SetModifiedReports(long index, long value) {
  hhlist::SetEntry(mModifiedReports, index, value);
}

void HumanHealthTable::SetReportDirectories(long index, const std::string &text) {
  hhlist::SetEntry(mReportDirectories, index, text);
}

void HumanHealthTable::SetAutoDocumentationReportNames(long index, const std::string &text) {
  hhlist::SetEntry(mAutoDocumentationReportNames, index, text);
}

void HumanHealthTable::SetFullReportPath(long index, const std::string &text) {
  hhlist::SetEntry(mFullReportPaths, index, text);
}
