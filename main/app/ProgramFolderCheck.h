#pragma once
// The program folder at start: KOVA keeps its working copies of projects, its settings and its
// work files there, and starts only where it can use it.
namespace app {

// Whether the program folder can be used; otherwise the analyst is told which folder and why,
// in a message box and on the standard error, and start-up is to end.
bool ProgramFolderIsUsable();

} // namespace app
