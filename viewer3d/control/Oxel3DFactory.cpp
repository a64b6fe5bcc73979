#include "viewer3d/control/Oxel3DFactory.h"

#include <utility>

#include "platform/vbrt/FileSizeLimit.h"
#include "viewer3d/control/Oxel3D.h"

namespace oxel {

namespace {
Oxel3DMaker &Installed() {
  static Oxel3DMaker maker;
  return maker;
}
} // namespace

std::unique_ptr<Oxel3DControl> CreateOxel3D(QWidget *parent) {
  // The viewer's writers (saved views, pictures) tell a file-size limit as a failed write.
  vbrt::KeepRunningPastTheFileSizeLimit();
  if (const Oxel3DMaker &maker = Installed())
    return maker(parent);
  return std::make_unique<Oxel3D>(parent);
}

Oxel3DMaker InstallOxel3DMaker(Oxel3DMaker maker) {
  return std::exchange(Installed(), std::move(maker));
}

} // namespace oxel
