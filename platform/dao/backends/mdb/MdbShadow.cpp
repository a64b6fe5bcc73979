#include "platform/dao/backends/mdb/MdbShadow.h"

#include "platform/dao/Constants.h"
#include "platform/dao/backends/mdb/MdbConverter.h"
#include "platform/dao/detail/Connection.h"
#include "platform/vbrt/RtError.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace dao::mdb {

namespace {

// The database layer's "Not enough space on disk.".

std::mutex gMutex;
std::mutex gLimitsMutex;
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

// Files whose conversion failed, with the description of the failure.
std::map<std::string, std::string> &Failures() {
  static std::map<std::string, std::string> failures;
  return failures;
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

// How a conversion ended: the tool's exit code, or a stop by a limit or the system.
struct RunOutcome {
  int code = -1;         // the exit code; -1 when the child did not exit by itself
  bool overTime = false; // stopped at the wall-clock limit
  int signal = 0;        // the signal that ended it (processor time, memory or size limit)
  std::string reason;    // the tool's own first line of explanation
};

// A converter built with AddressSanitizer reserves terabytes of address space for its shadow
// memory at start, so an address-space limit stops it before it reads anything: in such a
// build (the checked test runs) the memory limit is left out.
#if defined(__SANITIZE_ADDRESS__)
#define KOVA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOVA_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KOVA_ADDRESS_SANITIZER
#define KOVA_ADDRESS_SANITIZER 0
#endif

void LimitChild(const ConvertLimits &limits) {
  // Only calls that are safe after fork.
  struct rlimit cpu {
    static_cast<rlim_t>(limits.seconds), static_cast<rlim_t>(limits.seconds)
  };
  ::setrlimit(RLIMIT_CPU, &cpu);
  struct rlimit size {
    static_cast<rlim_t>(limits.maxOutputBytes), static_cast<rlim_t>(limits.maxOutputBytes)
  };
  ::setrlimit(RLIMIT_FSIZE, &size);
  // A copy that grows past its limit stops there, also when this process ignores the signal.
  ::signal(SIGXFSZ, SIG_DFL);
#if !KOVA_ADDRESS_SANITIZER
  struct rlimit memory {
    static_cast<rlim_t>(limits.memoryBytes), static_cast<rlim_t>(limits.memoryBytes)
  };
  ::setrlimit(RLIMIT_AS, &memory);
#endif
}

// The tool's explanation, kept short for a message: its own line, which it writes last after
// whatever the Access reader wrote before it, else the first line written.
std::string Explanation(const std::string &written) {
  const std::string prefix = "mdb2sqlite: ";
  const std::size_t own = written.rfind(prefix);
  const bool found = own != std::string::npos && (own == 0 || written[own - 1] == '\n');
  const std::size_t start = found ? own + prefix.size() : 0;
  std::string line = written.substr(start, written.find('\n', start) - start);
  if (line.size() > 300)
    line = line.substr(0, 300) + " ...";
  return line;
}

// Takes what the child wrote to its error stream so far, keeping its last bytes: a damaged file
// can make the reader write without end, and a full pipe would stop it.
void DrainErrors(int pipe, std::string &kept) {
  constexpr std::size_t kKept = 8192;
  char block[4096];
  for (;;) {
    const ssize_t n = ::read(pipe, block, sizeof block);
    if (n > 0) {
      kept.append(block, static_cast<std::size_t>(n));
      if (kept.size() > kKept)
        kept.erase(0, kept.size() - kKept);
    }
    if (n > 0 || (n < 0 && errno == EINTR))
      continue;
    return;
  }
}

// The child's error stream goes to a pipe, not to a file beside the copy: a full disk would
// lose the explanation with the copy.
RunOutcome RunConverter(const std::string &source, const std::string &destination) {
  const std::string tool = ToolPath();
  const ConvertLimits limits = CurrentConvertLimits();
  RunOutcome outcome;
  int errors[2];
  if (::pipe(errors) != 0)
    return outcome;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(errors[0]);
    ::close(errors[1]);
    return outcome;
  }
  if (pid == 0) {
    LimitChild(limits);
    int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0)
      ::dup2(devnull, 1);
    ::dup2(errors[1], 2);
    ::close(errors[0]);
    ::close(errors[1]);
    const char *argv[] = {tool.c_str(), source.c_str(), destination.c_str(), nullptr};
    ::execvp(tool.c_str(), const_cast<char *const *>(argv));
    ::_exit(127);
  }
  ::close(errors[1]);
  ::fcntl(errors[0], F_SETFL, ::fcntl(errors[0], F_GETFL) | O_NONBLOCK);
  std::string written;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds);
  int status = 0;
  for (;;) {
    DrainErrors(errors[0], written);
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid)
      break;
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0) {
      ::close(errors[0]);
      return outcome;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ::close(errors[0]);
      outcome.overTime = true;
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  DrainErrors(errors[0], written);
  ::close(errors[0]);
  if (WIFSIGNALED(status))
    outcome.signal = WTERMSIG(status);
  if (WIFEXITED(status))
    outcome.code = WEXITSTATUS(status);
  outcome.reason = Explanation(written);
  return outcome;
}

std::string SizeWords(long long bytes) {
  return bytes % (1LL << 20) == 0 ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// The copy could not be written: a fault of the disk it is made on, not of the file.
bool CopyNotWritten(const RunOutcome &outcome) {
  return outcome.code == ConvertNoSpace || outcome.code == ConvertNotWritten;
}

// The description of a failed conversion: the layer's own words, then what went wrong.
std::string FailureText(const std::string &path, const RunOutcome &outcome, const ConvertLimits &limits) {
  if (CopyNotWritten(outcome))
    return "The Access file '" + path + "' could not be read: its copy in " + Folder().path.string() +
           " could not be written (" + (outcome.reason.empty() ? "a disk error" : outcome.reason) +
           "). Make room on that disk, or give KOVA another temporary folder (TMPDIR), and try again.";
  std::string text = "Unrecognized database format '" + path + "'.";
  if (outcome.overTime)
    text +=
        " Reading it took longer than " + std::to_string(limits.wallSeconds) + " seconds and was stopped.";
  else if (outcome.signal == SIGXFSZ)
    text += " Its copy grew past the " + SizeWords(limits.maxOutputBytes) +
            " KOVA allows for it and was stopped.";
  else if (outcome.signal != 0)
    text += " Reading it needed more than " + std::to_string(limits.memoryBytes >> 20) + " MB of memory or " +
            std::to_string(limits.seconds) + " seconds of processing and was stopped.";
  else if ((outcome.code == ConvertFailed || outcome.code == ConvertDamaged) && !outcome.reason.empty())
    text += " The copy was refused because " + outcome.reason + ".";
  else if (outcome.code < 0 || outcome.code > ConvertDamaged)
    text += " The converter could not be run (" + std::to_string(outcome.code) + ").";
  return text;
}

} // namespace

std::string ScratchFolder() {
  return Folder().path.string();
}

void SetConvertLimits(const ConvertLimits &limits) {
  std::lock_guard lock(gLimitsMutex);
  gLimits = limits;
  // Other limits may let a file through that failed before.
  std::lock_guard shadows(gMutex);
  Failures().clear();
}

ConvertLimits CurrentConvertLimits() {
  std::lock_guard lock(gLimitsMutex);
  return gLimits;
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
  if (auto failed = Failures().find(key); failed != Failures().end())
    vbrt::Raise(errUnrecognizedFormat, failed->second, "DAO.Database");
  fs::path out =
      Folder().path / ("shadow-" + std::to_string(Shadows().size() + Failures().size() + 1) + ".db");
  fs::remove(out, ec);
  const RunOutcome outcome = RunConverter(canonical, out.string());
  if (outcome.code != 0) {
    fs::remove(out, ec);
    const std::string text = FailureText(path, outcome, CurrentConvertLimits());
    if (CopyNotWritten(outcome))
      vbrt::Raise(outcome.code == ConvertNoSpace ? errDiskFull : errDiskIO, text, "DAO.Database");
    // Only what the file itself caused is remembered; a converter that could not be started, or
    // a disk that had no room for the copy, is tried again next time.
    if (outcome.overTime || outcome.signal != 0 ||
        (outcome.code >= ConvertFailed && outcome.code <= ConvertDamaged))
      Failures()[key] = text;
    vbrt::Raise(errUnrecognizedFormat, text, "DAO.Database");
  }
  Shadows()[key] = out.string();
  return out.string();
}

} // namespace dao::mdb
