#pragma once
// What the 3D options window needs of the control that owns it: the scene objects it
// edits (point groups, flat grids, the block grid), the titles, painting, saved views and
// the deletion of grids. The control implements it; tests give the window a fake one.
// A window without a host acts as a window whose view has no control.
#include <memory>
#include <string>

#include "viewer3d/grid/CElevationGrids.h"
#include "viewer3d/grid/CValueGrid2Ds.h"

namespace oxel {

class CMorvelGrid;
class CViewDatabase;
class CViewSaver;
class PointGroups;

class IOptionsHost {
public:
  virtual ~IOptionsHost() = default;

  // --- scene objects; null when the control keeps none
  virtual PointGroups *pointGroups() = 0;
  virtual CElevationGrids *elevationGrids() = 0;
  virtual CValueGrid2Ds *valueGrid2Ds() = 0;
  virtual CMorvelGrid *valueGrid() = 0;
  // The largest point size the graphics library draws, read once by the control.
  virtual int maximumPointSize() const = 0;

  // --- painting
  virtual bool disableAllPainting() const = 0;
  virtual void setdisableAllPainting(bool value) = 0;
  virtual void Refresh() = 0;

  // --- titles (1 main title, 2 subtitle, 3 to 5 the x, y and z axis titles)
  virtual std::string title(int which) const = 0;
  virtual void setTitle(int which, const std::string &text) = 0;

  // --- saved views
  // The project's view table, or null when views go to files.
  virtual CViewDatabase *viewDatabase() = 0;
  // The scene's settings with the comment; writing replaces the file only once complete.
  virtual bool saveViewToFile(const std::string &path, const std::string &comment, std::string &message) = 0;
  virtual std::string getViewAsString(const std::string &comment) = 0;
  // Raises when the file cannot be read.
  virtual CViewSaver getViewSaverFromFile(const std::string &path) = 0;
  virtual void loadPropertiesFromSaver(CViewSaver &saver) = 0;

  // --- grids deleted on the window's behalf
  virtual void deleteElevationGrid(const std::string &gridName, bool updateDisplayNow) = 0;
  virtual void deleteValue2DGrid(const std::string &gridName, bool updateDisplayNow) = 0;
};

} // namespace oxel
