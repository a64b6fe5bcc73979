#pragma once
// STAND-IN for the open command of the project file subsystem until start-up can call it:
// every path that opens a project goes through this one function.
namespace standin {
// Opens the project named by gsKOVAFileName (modGlobalizedRoutines::OpenTheWorkspace).
void OpenTheWorkspace();
} // namespace standin
