#pragma once
// The window part of the session reset: hides the finder, drops the polygon point editor,
// clears the main form's plot window, its step panel, the step forms and its menus and
// status panels, and clears and hides every other window.
class frmTheMainForm;

namespace app {

void ResetWindows(frmTheMainForm &frame);

} // namespace app
