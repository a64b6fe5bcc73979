#pragma once
// The shapes of one polygon level, keyed by shape name (letter case ignored), in the order
// they were added. Every shape added gets a name no other shape of the level bears.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsPolygonStructure.h"

class colPolygons {
public:
  // Renames the shape so that its name is free in this level, then holds the shape itself.
  std::shared_ptr<clsPolygonStructure> AddAnExistingPolygonStructureToTheCollection(
      std::shared_ptr<clsPolygonStructure> shape);
  // The shape of that name; none when the level has no such shape.
  std::shared_ptr<clsPolygonStructure> Item(const std::string &name) const;
  // The shape at a position from 1; none outside the collection.
  std::shared_ptr<clsPolygonStructure> Item(long position) const;
  long Count() const { return mCol.Count(); }
  // An absent name raises the collection's missing-item error.
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  // The shape's name when it is free, else the first free "<base> n"; an empty name takes
  // its base from the style and is always numbered. Letter case is ignored throughout, as
  // the keys ignore it.
  std::string MakeNameUnique(const clsPolygonStructure &shape) const;

private:
  KeyedCollection<std::shared_ptr<clsPolygonStructure>> mCol;
};
