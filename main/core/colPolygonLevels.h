#pragma once
// The polygon levels of a project, keyed by level name (letter case ignored), with the level
// the analyst last selected.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsPolygonLevel.h"

class colPolygonLevels {
public:
  // Clears every level's mark, then marks the named level; an absent name raises the
  // collection's missing-item error after the marks were cleared.
  void SetTheCurrentUserSelectedPolygonLevel(const std::string &name);
  // The first marked level; none when no level is marked.
  std::shared_ptr<clsPolygonLevel> CurrentUserSelectedPolygonLevel() const;
  // Holds the level under its own name; a taken name raises the duplicate-key error.
  void AddExistingPolygonLevel(std::shared_ptr<clsPolygonLevel> level);
  // The level of that name (or at that position); none when there is none.
  std::shared_ptr<clsPolygonLevel> Item(const std::string &name) const;
  std::shared_ptr<clsPolygonLevel> Item(long position) const;
  bool Contains(const std::string &name) const { return mCol.Contains(name); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsPolygonLevel>> mCol;
};
