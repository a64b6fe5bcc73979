#pragma once
// The program's icon, on every window's title bar (the main window, its child windows and the
// dialogs): a block map of a site, its blocks shaded from clean to contaminated.
#include <QIcon>

namespace app {

QIcon ProgramIcon();

} // namespace app
