#pragma once
// The window part of the session reset: hides the finder, drops the polygon point editor,
// clears the plot window, the step panel, the step forms and the main form's menus and
// status panels, and clears and hides every other window.
namespace app {

void ResetWindows();

} // namespace app
