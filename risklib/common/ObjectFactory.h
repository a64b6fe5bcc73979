#pragma once
// How the main program creates the library's objects: each public class is an interface,
// created through its factory. The default maker of a class is the library's own
// implementation (a class not built yet has one that does no work and says the feature
// is not available yet); a host or a test installs another maker in its place.
//
// The library is two: its computations (PLOVAv41) and its windows (PLOVAv41Windows, above
// it). A class whose implementation is a window of the library is made by the maker the
// windows library installs at the program's start-up (plova::InstallLibraryWindows); its
// interface says so by defining its default as WindowMaker<Interface>::Make. Until the
// windows are installed such a class cannot be made, and making one raises 429.
#include <functional>
#include <memory>
#include <utility>

namespace plova {

// The library's own implementation of a public class; each class defines its one
// specialisation beside its implementation, or in its header when a window implements it.
template <class Interface> std::unique_ptr<Interface> MakeDefault();

template <class Interface> class ObjectFactory {
public:
  using Maker = std::function<std::unique_ptr<Interface>()>;

  // A new object from the installed maker, or the library's own when none is installed.
  static std::unique_ptr<Interface> Create() {
    const Maker &maker = Slot();
    return maker ? maker() : MakeDefault<Interface>();
  }
  // Installs a maker (an empty one restores the library's own) and gives the previous one.
  static Maker Install(Maker maker) { return std::exchange(Slot(), std::move(maker)); }

private:
  static Maker &Slot() {
    static Maker installed;
    return installed;
  }
};

// Raises 429 "<className> cannot be made: the windows of the risk library are not
// installed".
[[noreturn]] void RaiseWindowsNotInstalled(const char *className);

// The library's own maker of a class that a window implements, installed once by the
// windows library.
template <class Interface> class WindowMaker {
public:
  using Maker = std::function<std::unique_ptr<Interface>()>;

  static std::unique_ptr<Interface> Make(const char *className) {
    const Maker &maker = Slot();
    if (!maker)
      RaiseWindowsNotInstalled(className);
    return maker();
  }
  // Installs the windows' maker and gives the previous one.
  static Maker Install(Maker maker) { return std::exchange(Slot(), std::move(maker)); }

private:
  static Maker &Slot() {
    static Maker installed;
    return installed;
  }
};

// A new object of a public class of the library.
template <class Interface> std::unique_ptr<Interface> Create() {
  return ObjectFactory<Interface>::Create();
}

} // namespace plova
