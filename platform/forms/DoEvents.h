#pragma once
// Lets the windows repaint and take pointer and key input inside a long loop.
namespace forms {

// Processes the pending events; does nothing without an application object.
void DoEvents();

} // namespace forms
