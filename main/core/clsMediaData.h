#pragma once
// The eleven media (data categories) of a project: short code, full name and whether the
// project holds data of each, plus the medium currently chosen. Indexes run 0 to 11;
// entry 0 is never used. An index outside 0..11 raises run-time error 9.
#include <array>
#include <memory>
#include <string>

class clsMediaData {
public:
  static constexpr long kLastMedium = 11;

  clsMediaData();

  // An independent record with the same texts, flags (1..11) and current medium.
  std::shared_ptr<clsMediaData> Clone() const;

  // Human-health analyses need data of soil, surface water, sediment or groundwater.
  bool MediaAreAvailableForHumanHealth() const;
  // Ecological analyses need data of soil, surface water, sediment or biota.
  bool MediaAreAvailableForEcological() const;

  std::string FullMediaName(long id) const;
  void setFullMediaName(long id, const std::string &value);
  bool MediaIsAvailable(long id) const;
  void setMediaIsAvailable(long id, bool value);
  std::string MediaString(long id) const;
  void setMediaString(long id, const std::string &value);

  long MediaId() const { return mvarMediaId; }
  void setMediaId(long value) { mvarMediaId = value; }

private:
  long mvarMediaId = 0;
  std::array<std::string, 12> mvarFullNames;
  std::array<bool, 12> mvarAvailable{};
  std::array<std::string, 12> mvarShortCodes;
};
