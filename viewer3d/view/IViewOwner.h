#pragma once
// The settings of the control that its view passes through: whether the isosurface's
// boundary is drawn, the shell mode and the largest number of shells.
namespace oxel {

enum class enmShellMode : int { SingleShell = 0, MultipleShells = 1 };

class IViewOwner {
public:
  virtual ~IViewOwner() = default;
  virtual bool bDrawIsosurfaceBoundary() const = 0;
  virtual void setbDrawIsosurfaceBoundary(bool value) = 0;
  virtual enmShellMode currentShellMode() const = 0;
  virtual void setCurrentShellMode(enmShellMode mode) = 0;
  virtual long maximumNumberOfShells() const = 0;
  virtual void setMaximumNumberOfShells(long value) = 0;
};

} // namespace oxel
