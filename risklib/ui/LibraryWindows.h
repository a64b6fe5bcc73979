#pragma once
// The windows library of the risk and statistics library (PLOVAv41Windows): every window of
// the library, and the implementations of the library's classes that are windows. The
// computations (PLOVAv41) reach them only through what InstallLibraryWindows installs: the
// makers of those classes (see risklib/common/ObjectFactory.h) and the message boxes of the
// library's notes (risklib/common/LibraryMessage.h). The program installs them at start-up;
// a test or a tool that shows the library's windows installs them before.
#include <memory>

namespace plova {

// The windows library's implementation of a public class that is a window; each class
// defines its one specialisation beside its implementation.
template <class Interface> std::unique_ptr<Interface> MakeWindow();

// Installs the makers of every window class and the message boxes; installing again
// changes nothing.
void InstallLibraryWindows();

} // namespace plova
