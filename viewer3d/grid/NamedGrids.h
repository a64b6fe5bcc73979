#pragma once
// The control's collection of elevation grids or of 2D value grids, keyed by grid name
// without regard to letter case, in order of adding.
#include "platform/vbrt/Collection.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace oxel {

template <class Grid> class NamedGrids {
public:
  void forceUpdateOfDisplayListNextPaint() {
    for (const auto &g : mGrids)
      g->forceUpdateOfDisplayListNextPaint();
  }
  // The grid of that name, or none.
  std::shared_ptr<Grid> getGrid(const std::string &name) const {
    const auto it = find(name);
    return it == mGrids.end() ? nullptr : *it;
  }
  // Index 0 empty, then the names in order of adding.
  std::vector<std::string> getGridNames() const {
    std::vector<std::string> names{std::string()};
    for (const auto &g : mGrids)
      names.push_back(g->gridName());
    return names;
  }
  void clearGrids() { mGrids.clear(); }
  void deleteGrid(const std::string &name) {
    const auto it = find(name);
    if (it != mGrids.end())
      mGrids.erase(it);
  }
  // Replaces any grid of the name by a new one set up with the arguments; when the set-up
  // raises, the old grid is gone and the new one is not added.
  template <class... SetupArguments>
  std::shared_ptr<Grid> addGrid(const std::string &name, SetupArguments &&...arguments) {
    deleteGrid(name);
    auto grid = std::make_shared<Grid>();
    grid->setupGrid(name, std::forward<SetupArguments>(arguments)...);
    mGrids.push_back(grid);
    return grid;
  }
  template <class... DrawArguments> void spitOutOpenGL(DrawArguments &&...arguments) {
    for (const auto &g : mGrids)
      g->spitOutOpenGL(arguments...);
  }
  long Count() const { return static_cast<long>(mGrids.size()); }

private:
  typename std::vector<std::shared_ptr<Grid>>::const_iterator find(const std::string &name) const {
    const std::string key = vbrt::FoldKey(name);
    return std::find_if(mGrids.begin(), mGrids.end(),
                        [&](const auto &g) { return vbrt::FoldKey(g->gridName()) == key; });
  }

  std::vector<std::shared_ptr<Grid>> mGrids;
};

} // namespace oxel
