#include "platform/dao/backends/mdb/MdbShadow.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace dao::mdb {

namespace {

std::mutex gMutex;
ConvertLimits gLimits;

// The folder of this process's copies; removed when the process ends.
struct ShadowFolder {
  fs::path path;
  ShadowFolder() {
    std::error_code ec;
    path = fs::temp_directory_path(ec) / ("kova-dao-" + std::to_string(::getpid()));
    fs::create_directories(path, ec);
  }
  ~ShadowFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

ShadowFolder &Folder() {
  static ShadowFolder folder;
  return folder;
}

std::map<std::string, std::string> &Shadows() {
  static std::map<std::string, std::string> shadows;
  return shadows;
}

std::string ToolPath() {
  if (const char *env = std::getenv("KOVA_MDB2SQLITE"); env && *env)
    return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path next = exe.parent_path() / "mdb2sqlite";
    if (fs::exists(next, ec))
      return next.string();
  }
#ifdef KOVA_DAO_TOOL_DIR
  fs::path built = fs::path(KOVA_DAO_TOOL_DIR) / "mdb2sqlite";
  if (fs::exists(built, ec))
    return built.string();
#endif
  return "mdb2sqlite";
}

// Runs the converter; returns its exit code, or -1 when it was stopped or could not run.
int RunConverter(const std::string &source, const std::string &destination) {
  const std::string tool = ToolPath();
  const ConvertLimits limits = gLimits;
  pid_t pid = ::fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    // Child: only calls that are safe after fork.
    struct rlimit cpu {
      static_cast<rlim_t>(limits.seconds), static_cast<rlim_t>(limits.seconds)
    };
    ::setrlimit(RLIMIT_CPU, &cpu);
    struct rlimit size {
      static_cast<rlim_t>(limits.maxOutputBytes), static_cast<rlim_t>(limits.maxOutputBytes)
    };
    ::setrlimit(RLIMIT_FSIZE, &size);
    int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    const char *argv[] = {tool.c_str(), source.c_str(), destination.c_str(), nullptr};
    ::execvp(tool.c_str(), const_cast<char *const *>(argv));
    ::_exit(127);
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
  int status = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid)
      break;
    if (r < 0)
      return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string ScratchFolder() {
  return Folder().path.string();
}

void SetConvertLimits(const ConvertLimits &limits) {
  std::lock_guard lock(gMutex);
  gLimits = limits;
}

std::string ShadowOf(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    detail::Fail(errFileNotFound, path);
  std::error_code ec;
  std::string canonical = fs::weakly_canonical(path, ec).string();
  std::string key = canonical + "|" + std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) +
                    "." + std::to_string(st.st_mtim.tv_nsec);
  std::lock_guard lock(gMutex);
  auto it = Shadows().find(key);
  if (it != Shadows().end() && fs::exists(it->second, ec))
    return it->second;
  fs::path out = Folder().path / ("shadow-" + std::to_string(Shadows().size() + 1) + ".db");
  fs::remove(out, ec);
  int rc = RunConverter(canonical, out.string());
  if (rc != 0) {
    fs::remove(out, ec);
    detail::Fail(errUnrecognizedFormat, path);
  }
  Shadows()[key] = out.string();
  return out.string();
}

} // namespace dao::mdb
