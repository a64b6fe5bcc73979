#pragma once
// A small file system of its own (tmpfs) mounted over a folder, for real full disks. The
// thread that makes it is given a mount namespace of its own first, so that the mount is seen
// by that thread alone and goes with the process however it ends. Mounting needs the right to
// mount: Mounted() says whether the file system was made (a test without it is skipped).
// Fill() takes all the room that is left with a file of its own (FillLeaving all but so many
// bytes); Free() gives it back.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace kova::test {

class SmallFileSystem {
public:
  // `size` as the file system takes it ("4m").
  SmallFileSystem(std::string folder, const std::string &size) : mFolder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return;
    mMounted = ::mount("tmpfs", mFolder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mMounted)
      ::umount2(mFolder.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem &) = delete;
  SmallFileSystem &operator=(const SmallFileSystem &) = delete;

  bool Mounted() const { return mMounted; }
  const std::string &Folder() const { return mFolder; }

  // Writes until the file system refuses a single byte for want of room; true when it did.
  bool Fill() {
    const int fd = ::open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
      return false;
    const std::vector<char> block(64 * 1024, 'x');
    for (std::size_t size = block.size(); size > 0;) {
      if (::write(fd, block.data(), size) < 0) {
        if (errno != ENOSPC)
          break;
        size /= 2;
      }
    }
    const bool full = ::write(fd, block.data(), 1) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
  }
  // Fills the file system and gives `bytes` of the room back; true when it was full before.
  bool FillLeaving(long long bytes) {
    if (!Fill())
      return false;
    std::error_code ec;
    const auto size = static_cast<long long>(std::filesystem::file_size(FillerPath(), ec));
    if (ec)
      return false;
    std::filesystem::resize_file(FillerPath(), static_cast<std::uintmax_t>(std::max(0LL, size - bytes)), ec);
    return !ec;
  }
  void Free() {
    std::error_code ec;
    std::filesystem::remove(FillerPath(), ec);
  }

private:
  std::string FillerPath() const { return mFolder + "/.filler"; }

  std::string mFolder;
  bool mMounted = false;
};

} // namespace kova::test
