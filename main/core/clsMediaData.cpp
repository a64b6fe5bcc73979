/*
 * Fills and guards three parallel arrays, indexed by medium number, that hold the short code, full
 * name and availability of each medium. The accessors check the number first, because std::array's
 * [] does no range check of its own.
 */
#include "main/core/clsMediaData.h"

#include "platform/vbrt/RtError.h"

namespace {
// Index 0 passes the check although the loops here start at 1.
void CheckIndex(long id) {
  if (id < 0 || id > clsMediaData::kLastMedium)
    vbrt::Raise(9);
}
} // namespace

// The position in both lists is the medium number, so they must keep the same order: 3 is "GW" and
// "Groundwater". Availability flags start false.
clsMediaData::clsMediaData() {
  static const char *const codes[] = {
      "", "SW", "SO", "GW", "SD", "BIO", "SOFT", "AIR", "PJ", "Basic", "Results Gallery", "Background"};
  static const char *const names[] = {
      "",    "Surfacewater",     "Soil",  "Groundwater",     "Sediment",  "Biota", "Soft Data",
      "Air", "Geobayesian Data", "Basic", "Results Gallery", "Background"};
  for (long i = 1; i <= kLastMedium; ++i) {
    mvarShortCodes[i] = codes[i];
    mvarFullNames[i] = names[i];
  }
}

// Starts from a newly built record and overwrites entries 1 to 11, so edited names and codes carry
// over while entry 0 keeps its initial state.
std::shared_ptr<clsMediaData> clsMediaData::Clone() const {
  auto copy = std::make_shared<clsMediaData>();
  for (long i = 1; i <= kLastMedium; ++i) {
    copy->mvarFullNames[i] = mvarFullNames[i];
    copy->mvarAvailable[i] = mvarAvailable[i];
    copy->mvarShortCodes[i] = mvarShortCodes[i];
  }
  copy->mvarMediaId = mvarMediaId;
  return copy;
}

// One available medium among numbers 1 to 4 is enough.
bool clsMediaData::MediaAreAvailableForHumanHealth() const {
  return mvarAvailable[2] || mvarAvailable[1] || mvarAvailable[4] || mvarAvailable[3];
}

// Differs from the human-health test in taking 5 (biota) instead of 3 (groundwater): a project
// with groundwater alone fails here but passes there.
bool clsMediaData::MediaAreAvailableForEcological() const {
  return mvarAvailable[2] || mvarAvailable[1] || mvarAvailable[4] || mvarAvailable[5];
}

std::string clsMediaData::FullMediaName(long id) const {
  CheckIndex(id);
  return mvarFullNames[id];
}
void clsMediaData::setFullMediaName(long id, const std::string &value) {
  CheckIndex(id);
  mvarFullNames[id] = value;
}
bool clsMediaData::MediaIsAvailable(long id) const {
  CheckIndex(id);
  return mvarAvailable[id];
}
void clsMediaData::setMediaIsAvailable(long id, bool value) {
  CheckIndex(id);
  mvarAvailable[id] = value;
}
std::string clsMediaData::MediaString(long id) const {
  CheckIndex(id);
  return mvarShortCodes[id];
}
void clsMediaData::setMediaString(long id, const std::string &value) {
  CheckIndex(id);
  mvarShortCodes[id] = value;
}
