#pragma once
// What many benchmarks share: a main that runs them with an application object on the
// offscreen platform or on the display (for windows and pictures), and a scratch folder for
// the run's files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace benchsupport {

// Runs the benchmarks the arguments select under an application object on the display, or
// on the offscreen platform when there is none, after `readOptions` (when given) took the
// benchmark's own flags out of the arguments.
inline int RunWindowedBenchmarks(int argc, char **argv, void (*readOptions)(int &, char **) = nullptr) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (readOptions)
    readOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Runs the benchmarks the arguments select under an application object on the offscreen
// platform.
inline int RunOffscreenBenchmarks(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return RunWindowedBenchmarks(argc, argv);
}

// A folder of the run's own under the temporary folder, named by the prefix and the process
// id, made on first use and removed with everything in it when the run ends.
inline const std::filesystem::path &RunFolder(const std::string &prefix) {
  struct Folder {
    std::filesystem::path path;
    explicit Folder(const std::string &name)
        : path(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static Folder folder(prefix);
  return folder.path;
}

} // namespace benchsupport
