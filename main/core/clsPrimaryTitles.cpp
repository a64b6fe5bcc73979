/*
 * Stores the texts of a title and keeps them alike while the title is not analysis dependent. The
 * setters here first store their own text, which is all that happens when the flag is on, and then
 * call SpreadWhileIndependent, which overwrites the others when it is off. Custom texts sit in a
 * list searched by key, in the order they were added.
 */
#include "main/core/clsPrimaryTitles.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>

void clsPrimaryTitles::setConcentrationBased(const std::string &value) {
  mvarConcentrationBased = value;
  SpreadWhileIndependent(value);
}

void clsPrimaryTitles::setHumanHealthBased(const std::string &value) {
  mvarHumanHealthBased = value;
  SpreadWhileIndependent(value);
}

const std::string &clsPrimaryTitles::EcologyBased(long index) const {
  if (index < 0 || index > 2)
    vbrt::Raise(9);
  return mvarEcologyBased[index];
}

void clsPrimaryTitles::setEcologyBased(long index, const std::string &value) {
  if (index < 0 || index > 2)
    vbrt::Raise(9);
  mvarEcologyBased[index] = value;
  SpreadWhileIndependent(value);
}

std::vector<std::pair<std::string, std::string>>::iterator
clsPrimaryTitles::FindCustom(const std::string &key) {
  return std::find_if(mvarCustom.begin(), mvarCustom.end(), [&](const auto &e) { return e.first == key; });
}

std::string clsPrimaryTitles::CustomBased(const std::string &key) const {
  for (const auto &[k, text] : mvarCustom)
    if (k == key)
      return text;
  return {};
}

void clsPrimaryTitles::setCustomBased(const std::string &key, const std::string &value) {
  auto it = FindCustom(key);
  if (it != mvarCustom.end())
    it->second = value;
  else
    mvarCustom.emplace_back(key, value);
  SpreadWhileIndependent(value);
}

// The text comes first and the key second, the reverse of setCustomBased; both are strings, so
// swapped arguments still compile.
void clsPrimaryTitles::AddACustomBasedTitle(const std::string &value, const std::string &key) {
  if (FindCustom(key) == mvarCustom.end())
    mvarCustom.emplace_back(key, value);
}

// The remaining keys are not renumbered.
void clsPrimaryTitles::DeleteCustomBased(const std::string &key) {
  auto it = FindCustom(key);
  if (it == mvarCustom.end())
    vbrt::Raise(5);
  mvarCustom.erase(it);
}

// Runs only on a write: switching the flag off changes no text until the next setter call. MARSSIM
// is overwritten here too, although its own setter does not spread.
void clsPrimaryTitles::SpreadWhileIndependent(const std::string &value) {
  if (mvarAnalysisDependent)
    return;
  mvarHumanHealthBased = value;
  mvarEcologyBased[1] = value;
  mvarEcologyBased[2] = value;
  mvarMARSSIMBased = value;
  mvarConcentrationBased = value;
  for (auto &entry : mvarCustom)
    entry.second = value;
}

clsPrimaryTitles clsPrimaryTitles::CopyOf(const clsPrimaryTitles &source) {
  clsPrimaryTitles target;
  // The flag goes first because the setters below consult it. Left at its default of false, a
  // source with concentration "A" and human health "B" would end with "B" in both.
  target.setAnalysisDependent(source.AnalysisDependent());
  target.setConcentrationBased(source.ConcentrationBased());
  for (long k = 1; k <= source.NumberOfCustomBasedValues(); ++k)
    target.setCustomBased(std::to_string(k), source.CustomBased(std::to_string(k)));
  target.setEcologyBased(1, source.EcologyBased(1));
  target.setEcologyBased(2, source.EcologyBased(2));
  target.setHumanHealthBased(source.HumanHealthBased());
  // Comes last because, with the flag off, any later spreading setter would replace the MARSSIM
  // text.
  target.setMARSSIMBased(source.MARSSIMBased());
  return target;
}
