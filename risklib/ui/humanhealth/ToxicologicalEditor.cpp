/*
 * Collects index and field lists through bounds-aware accessors, then builds a new window around
 * the caller's recordset and shows it. The window stays owned here after it closes, until the next
 * call replaces it.
 */
#include "risklib/ui/humanhealth/ToxicologicalEditor.h"

#include "platform/vbrt/RtError.h"
#include "risklib/ui/humanhealth/frmHHToxicologicalEditor.h"

namespace {

// Unlike SetEntryAt, reading never grows the list: with 3 entries, index 3 raises error 9.
template <class T> const T &EntryAt(const std::vector<T> &list, long index) {
  if (index < 0 || index >= static_cast<long>(list.size()))
    vbrt::Raise(9);
  return list[static_cast<size_t>(index)];
}

template <class T> void SetEntryAt(std::vector<T> &list, long index, const T &value) {
  if (index < 0)
    return;
  if (index >= static_cast<long>(list.size()))
    list.resize(static_cast<size_t>(index) + 1);
  list[static_cast<size_t>(index)] = value;
}

} // namespace

ToxicologicalEditor::ToxicologicalEditor() = default;
ToxicologicalEditor::~ToxicologicalEditor() = default;

long ToxicologicalEditor::ToxicologicalIndexesToShow(long index) const {
  return EntryAt(mIndexes, index);
}

void ToxicologicalEditor::setToxicologicalIndexesToShow(long index, long value) {
  SetEntryAt(mIndexes, index, value);
}

std::string ToxicologicalEditor::FieldsToSuppress(long index) const {
  return EntryAt(mFieldsToSuppress, index);
}

void ToxicologicalEditor::setFieldsToSuppress(long index, const std::string &value) {
  SetEntryAt(mFieldsToSuppress, index, value);
}

void ToxicologicalEditor::ShowTheToxicologicalEditor(const std::string &reportDirectory,
                                                     const std::string &reportName) {
  // This destroys the previous window, so a pointer got earlier from Window() must not be kept
  // across calls.
  mWindow = std::make_unique<frmHHToxicologicalEditor>();
  mWindow->setToxicologicalRecordSet(IndexedToxicologicalRecordSet.get());
  // Entry 0 is left out: a list of 0, 4, 7 reaches the window as 4, 7.
  if (mIndexes.size() > 1)
    mWindow->ToxicologicalIndexesToShow.assign(mIndexes.begin() + 1, mIndexes.end());
  // Runtime errors from showing the window end here and don't reach the caller.
  vbrt::IgnoreErrors([&] { mWindow->ShowTheForm(reportDirectory, reportName); });
}
