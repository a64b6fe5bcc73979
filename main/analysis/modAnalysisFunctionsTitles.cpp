#include "main/analysis/modAnalysisFunctions.h"

#include "main/core/clsAxisFormats.h"
#include "main/core/clsTitles.h"
#include "platform/vbrt/RtError.h"

#include <string>

namespace modAnalysisFunctions {

namespace {

// Whether a custom text (possibly empty) is held under the key.
bool HoldsKey(const clsPrimaryTitles &title, const std::string &key) {
  clsPrimaryTitles probe = title;
  return vbrt::IgnoreErrors([&] { probe.DeleteCustomBased(key); });
}

// Puts a custom text under a key without spreading it to the other analysis bases, which
// keep the analyst's own titles.
void PutCustom(clsPrimaryTitles &title, const std::string &key, const std::string &value) {
  if (HoldsKey(title, key))
    title.DeleteCustomBased(key);
  title.AddACustomBasedTitle(value, key);
}

// Moves the custom texts of keys k+1..last down one key (a key without a text gives its
// lower neighbour the empty text, which creates that entry); the texts of `last` go.
void ShiftDown(clsPrimaryTitles &title, long k, long last, bool deleteLast) {
  for (long key = k + 1; key <= last; ++key)
    PutCustom(title, std::to_string(key - 1), title.CustomBased(std::to_string(key)));
  if (deleteLast && HoldsKey(title, std::to_string(last)))
    title.DeleteCustomBased(std::to_string(last));
}

void SetTemplate(const colTitles &titles, long content, const std::string &key, const std::string &main,
                 const std::string &x = {}) {
  const auto set = titles.Item(std::to_string(content));
  if (!set)
    return;
  PutCustom(set->Maintitle(), key, main);
  if (!x.empty())
    PutCustom(set->XTitle(), key, x);
}

} // namespace

void AddCustomAnalysisTitles(colTitles &titles, colAxisFormats &axisFormats, long k) {
  const std::string key = std::to_string(k);
  for (const auto &set : titles) {
    for (clsPrimaryTitles *title : {&set->Maintitle(), &set->XTitle(), &set->YTitle()})
      if (!HoldsKey(*title, key))
        title->AddACustomBasedTitle("", key);
  }
  for (const auto &set : axisFormats)
    if (!HoldsKey(set->LegendNumberFormat(), key))
      set->LegendNumberFormat().AddACustomBasedTitle("", key);
  SetTemplate(titles, 6, key, "|Analyte Name| Histogram");
  SetTemplate(titles, 9, key, "|Analyte Name| Probability Map");
  SetTemplate(titles, 10, key, "|Analyte Name| Remediation Zones |Decision Scale| |Decision Basis|");
  SetTemplate(titles, 12, key, "|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|",
              "Cleanup Goal");
  SetTemplate(titles, 19, key, "Screen: |Analyte Name|");
  for (long content : {10L, 12L, 19L})
    if (const auto set = axisFormats.Item(std::to_string(content)))
      PutCustom(set->LegendNumberFormat(), key, "Standard");
}

void DeleteCustomAnalysisTitles(colTitles &titles, colAxisFormats &axisFormats, long k, long last) {
  for (const auto &set : titles) {
    for (clsPrimaryTitles *title : {&set->Maintitle(), &set->XTitle(), &set->YTitle()})
      ShiftDown(*title, k, last, true);
    // The z titles move with the others, so keys k..last-1 exist there afterwards (empty
    // unless the analyst gave one); the last key's z title is left where it was.
    ShiftDown(set->ZTitle(), k, last, false);
  }
  for (const auto &set : axisFormats)
    ShiftDown(set->LegendNumberFormat(), k, last, true);
}

} // namespace modAnalysisFunctions
