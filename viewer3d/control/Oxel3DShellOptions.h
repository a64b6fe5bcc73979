#pragma once
// One set of isosurface shell options of the control's view: the grid's own options object
// (count and value range) as the view holds, compares and saves it. The grid reads the same
// object when it prepares shells and cuts, so what the view keeps is what is drawn.
#include <memory>

#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/IShellOptions.h"

namespace oxel {

struct GridViewState;

class Oxel3DShellOptions : public IShellOptions {
public:
  explicit Oxel3DShellOptions(std::shared_ptr<cShellOptions> options) : mOptions(std::move(options)) {}
  // New options of `count` shells from `minimum` to `maximum`.
  Oxel3DShellOptions(std::int32_t count, double minimum, double maximum);

  const std::shared_ptr<cShellOptions> &options() const { return mOptions; }
  bool equals(const IShellOptions &other) const override;
  std::int32_t numberShells() const override { return mOptions->numberShells(); }
  double minValue() const override { return mOptions->minValue(); }
  double maxValue() const override { return mOptions->maxValue(); }
  bool bLastLoadOfPropertiesChangedValues() const override {
    return mOptions->bLastLoadOfPropertiesChangedValues();
  }
  void saveProperties(CViewSaver &saver) override { mOptions->saveProperties(saver); }
  void loadProperties(CViewSaver &saver) override { mOptions->loadProperties(saver); }
  std::string extraPrefixForNextSaveLoad() const override { return mOptions->extraPrefixForNextSaveLoad(); }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override {
    mOptions->setExtraPrefixForNextSaveLoad(prefix);
  }

  // Gives the view new options of `count` shells from `minimum` to `maximum`.
  static void give(CView3D &view, CView3D::ShellKind kind, std::int32_t count, double minimum,
                   double maximum);
  // The grid's options behind a set the view holds; fresh empty ones when it holds none.
  static std::shared_ptr<cShellOptions> optionsOf(const IShellOptions *held);
  // The view's three sets as the grid reads them; a set the view does not have keeps the
  // grid's own.
  static void fill(const CView3D &view, GridViewState &state);

private:
  std::shared_ptr<cShellOptions> mOptions;
};

} // namespace oxel
