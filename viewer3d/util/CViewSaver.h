#pragma once
// The key/value store of one saved 3D view. Each object that saves settings writes typed
// values under keys built from the prefix its owner gave it; keys compare without letter
// case and are stored once (a second save of a key raises 457, as the keyed collection
// does); values are kept as text, in the order they were saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oxel {

class CViewSaver {
public:
  void saveBooleanValue(const std::string &key, bool value);
  void saveLongValue(const std::string &key, std::int32_t value);
  void saveDoubleValue(const std::string &key, double value);
  void saveFloatValue(const std::string &key, float value);
  void saveStringValue(const std::string &key, const std::string &value);

  // Each gives `ifMissing` when the key is not stored; a stored text that is no number
  // raises 13 for the numeric gets.
  bool getBooleanValue(const std::string &key, bool ifMissing) const;
  std::int32_t getLongValue(const std::string &key, std::int32_t ifMissing) const;
  double getDoubleValue(const std::string &key, double ifMissing) const;
  float getFloatValue(const std::string &key, float ifMissing) const;
  std::string getStringValue(const std::string &key, const std::string &ifMissing) const;

  bool hasKey(const std::string &key) const;
  // Removes the key and its value; a missing key is no error.
  void deleteIfThere(const std::string &key);
  // The keys in the order they were saved, as they were spelt.
  const std::vector<std::string> &keys() const { return mOrder; }
  void Clear();

private:
  void store(const std::string &key, std::string text);
  const std::string *find(const std::string &key) const;

  std::unordered_map<std::string, std::string> mValues; // by folded key
  std::vector<std::string> mOrder;
};

// What every object saved with a view offers its owner.
class ISerializable {
public:
  virtual ~ISerializable() = default;
  virtual void saveProperties(CViewSaver &saver) = 0;
  virtual void loadProperties(CViewSaver &saver) = 0;
  virtual std::string extraPrefixForNextSaveLoad() const = 0;
  virtual void setExtraPrefixForNextSaveLoad(const std::string &prefix) = 0;
};

} // namespace oxel
