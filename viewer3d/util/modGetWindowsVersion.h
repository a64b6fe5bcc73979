#pragma once
// The operating-system checks the viewer makes before it offers 3D. The viewer runs on
// systems that all display 3D, so the version record answers as the newest system the
// checks know (NT 5.0) and the 3D check passes.
#include <string>

namespace oxel::modGetWindowsVersion {

struct VersionRecord {
  long platformId = 2;
  std::string platformName = "Windows NT";
  long majorVersion = 5;
  long minorVersion = 0;
  std::string versionText = "5.0";
  std::string buildNumber = "0";
  std::string servicePackText;
  long servicePackNumber = 0;
};

VersionRecord getVersionRecord();
bool bIsWindows95();
bool bIsWindows98();
bool bIsWindowsNT4();
bool bIsWindows2000OrLater();
bool getNT4ServicePack(long n);
// Windows 95, 98, NT 4 with service pack 4 or later, and NT 5 or later.
bool bWindowsVersionCanDisplay3D();

// The same tests on a given record.
bool bIsWindows95(const VersionRecord &record);
bool bIsWindows98(const VersionRecord &record);
bool bIsWindowsNT4(const VersionRecord &record);
bool bIsWindows2000OrLater(const VersionRecord &record);
bool getNT4ServicePack(const VersionRecord &record, long n);
bool bWindowsVersionCanDisplay3D(const VersionRecord &record);

} // namespace oxel::modGetWindowsVersion
