#include "main/core/colPolygonLevels.h"

void colPolygonLevels::SetTheCurrentUserSelectedPolygonLevel(const std::string &name) {
  for (const auto &level : mCol)
    level->setCurrentUserSelectedLevel(false);
  mCol.Item(name)->setCurrentUserSelectedLevel(true);
}

std::shared_ptr<clsPolygonLevel> colPolygonLevels::CurrentUserSelectedPolygonLevel() const {
  for (const auto &level : mCol)
    if (level->CurrentUserSelectedLevel())
      return level;
  return nullptr;
}

void colPolygonLevels::AddExistingPolygonLevel(std::shared_ptr<clsPolygonLevel> level) {
  const std::string key = level->Name();
  mCol.Add(key, std::move(level));
}

std::shared_ptr<clsPolygonLevel> colPolygonLevels::Item(const std::string &name) const {
  return mCol.Contains(name) ? mCol.Item(name) : nullptr;
}

std::shared_ptr<clsPolygonLevel> colPolygonLevels::Item(long position) const {
  return position >= 1 && position <= mCol.Count() ? mCol.Item(position) : nullptr;
}
