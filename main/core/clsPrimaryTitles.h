#pragma once
// One title (or one legend number format) with a text per analysis basis: concentration,
// human health, the two ecological bases, MARSSIM and one per custom analysis, keyed by the
// custom analysis's position ("1" for analysis type 6). While the title is not analysis
// dependent, writing one text (MARSSIM apart) writes them all, so the picture reads the
// same whatever analysis is selected.
#include <string>
#include <utility>
#include <vector>

class clsPrimaryTitles {
public:
  bool AnalysisDependent() const { return mvarAnalysisDependent; }
  void setAnalysisDependent(bool value) { mvarAnalysisDependent = value; }

  const std::string &ConcentrationBased() const { return mvarConcentrationBased; }
  void setConcentrationBased(const std::string &value);
  const std::string &HumanHealthBased() const { return mvarHumanHealthBased; }
  void setHumanHealthBased(const std::string &value);
  // Index 1 the benchmark basis, 2 the dose basis; 0 is kept but never spread to. Any
  // other index raises 9 and changes nothing.
  const std::string &EcologyBased(long index) const;
  void setEcologyBased(long index, const std::string &value);
  const std::string &MARSSIMBased() const { return mvarMARSSIMBased; }
  void setMARSSIMBased(const std::string &value) { mvarMARSSIMBased = value; }

  // The empty text when no custom text is held under the key.
  std::string CustomBased(const std::string &key) const;
  // Replaces or adds the text under the key, then spreads it like the other setters.
  void setCustomBased(const std::string &key, const std::string &value);
  // Adds a custom text under a key not held yet; never spreads, never replaces.
  void AddACustomBasedTitle(const std::string &value, const std::string &key);
  // Removes the text under the key; an absent key raises 5.
  void DeleteCustomBased(const std::string &key);
  long NumberOfCustomBasedValues() const { return static_cast<long>(mvarCustom.size()); }

  // A new title holding the source's flag and texts, assigned through the ordinary setters
  // (concentration, custom keys 1..count, ecology 1 and 2, human health, MARSSIM): with the
  // flag off every variant but MARSSIM ends as the human-health text; ecology 0 and custom
  // keys beyond the count are not copied.
  static clsPrimaryTitles CopyOf(const clsPrimaryTitles &source);

private:
  void SpreadWhileIndependent(const std::string &value);
  std::vector<std::pair<std::string, std::string>>::iterator FindCustom(const std::string &key);

  bool mvarAnalysisDependent = false;
  std::string mvarConcentrationBased;
  std::string mvarHumanHealthBased;
  std::string mvarEcologyBased[3];
  std::string mvarMARSSIMBased;
  std::vector<std::pair<std::string, std::string>> mvarCustom;
};
