#include "viewer3d/util/modGetWindowsVersion.h"

#include "platform/vbrt/Format.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel::modGetWindowsVersion {

VersionRecord getVersionRecord() {
  return VersionRecord{};
}

bool bIsWindows95(const VersionRecord &r) {
  return r.platformId == 1 && r.majorVersion == 4 && r.minorVersion == 0;
}
bool bIsWindows98(const VersionRecord &r) {
  return (r.minorVersion > 0 && r.majorVersion == 4) || (r.majorVersion > 4 && r.platformId == 1);
}
bool bIsWindowsNT4(const VersionRecord &r) {
  return r.majorVersion == 4 && r.platformId == 2;
}
// Every NT version from 5 on: a test for exactly 5 would refuse 3D on every later system.
bool bIsWindows2000OrLater(const VersionRecord &r) {
  return r.majorVersion >= 5 && r.platformId == 2;
}

bool getNT4ServicePack(const VersionRecord &r, long n) {
  if (!bIsWindowsNT4(r))
    return false;
  long number = 0;
  if (modUtilities::StringContains(r.servicePackText, "Service Pack", true)) {
    const std::string trimmed = modUtilities::ReplaceString(r.servicePackText, "", "", true);
    double value = 0;
    if (!trimmed.empty() && modUtilities::bConvertToDouble(trimmed.substr(trimmed.size() - 1), value))
      number = static_cast<long>(value);
  }
  return number == n;
}

bool bWindowsVersionCanDisplay3D(const VersionRecord &r) {
  if (bIsWindows95(r) || bIsWindows98(r) || bIsWindows2000OrLater(r))
    return true;
  if (!bIsWindowsNT4(r))
    return false;
  for (long pack = 0; pack <= 3; ++pack)
    if (getNT4ServicePack(r, pack))
      return false;
  return true;
}

bool bIsWindows95() {
  return bIsWindows95(getVersionRecord());
}
bool bIsWindows98() {
  return bIsWindows98(getVersionRecord());
}
bool bIsWindowsNT4() {
  return bIsWindowsNT4(getVersionRecord());
}
bool bIsWindows2000OrLater() {
  return bIsWindows2000OrLater(getVersionRecord());
}
bool getNT4ServicePack(long n) {
  return getNT4ServicePack(getVersionRecord(), n);
}
bool bWindowsVersionCanDisplay3D() {
  return bWindowsVersionCanDisplay3D(getVersionRecord());
}

} // namespace oxel::modGetWindowsVersion
