#pragma once
// The prefix part of every saved record: the owner sets it before each save or load, and
// the record writes its keys under it.
#include <string>

#include "viewer3d/util/CViewSaver.h"

namespace oxel {

class PrefixedSerializable : public ISerializable {
public:
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  std::string mPrefix;
};

} // namespace oxel
