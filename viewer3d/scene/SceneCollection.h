#pragma once
// The keyed collection behind the scene's collections of spheres, ellipsoids and boxes:
// positions from 1 or keys of any letter case, a null item standing for a new default
// member, and a look-up by OpenGL selection name for picking.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/vbrt/Collection.h"

namespace oxel {

template <class T> class SceneCollection {
public:
  using Ref = std::variant<long, std::string>;

  // A null item adds a new default member; an empty key adds it without one. A key in
  // use raises 457.
  std::shared_ptr<T> Add(std::shared_ptr<T> item = nullptr, const std::string &sKey = {}) {
    if (!item)
      item = std::make_shared<T>();
    mItems.Add(item, sKey.empty() ? std::nullopt : std::optional<std::string>(sKey));
    return item;
  }
  // An unknown position raises 9, an unknown key 5.
  std::shared_ptr<T> Item(const Ref &indexOrKey) const {
    if (std::holds_alternative<long>(indexOrKey))
      return mItems.Item(std::get<long>(indexOrKey));
    return mItems.Item(std::get<std::string>(indexOrKey));
  }
  // The same, with nothing for an unknown position or key.
  std::shared_ptr<T> ItemOrNothing(const Ref &indexOrKey) const {
    std::shared_ptr<T> found;
    vbrt::IgnoreErrors([&] { found = Item(indexOrKey); });
    return found;
  }
  void Remove(const Ref &indexOrKey) {
    if (std::holds_alternative<long>(indexOrKey))
      mItems.Remove(std::get<long>(indexOrKey));
    else
      mItems.Remove(std::get<std::string>(indexOrKey));
  }
  long Count() const { return mItems.Count(); }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

  // The first member, in order, holding the selection name; nothing when none does.
  std::shared_ptr<T> GetMemberbyOpenGLName_ReturnNothingIfNotThere(long name) const {
    for (const auto &member : mItems)
      if (member->CurrentNameforOpenGLSelection() == name)
        return member;
    return nullptr;
  }

private:
  vbrt::Collection<T> mItems;
};

} // namespace oxel
