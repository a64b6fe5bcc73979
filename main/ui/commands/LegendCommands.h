#pragma once
// The "Legends" window's command: shows or hides the legend manager beside the picture.

namespace commands {

class MainWindowHost;

class LegendCommands {
public:
  explicit LegendCommands(MainWindowHost &host) : mHost(host) {}
  // Shows the "Legends" window when its menu item was not ticked and hides it when it was,
  // ticking the item to match; the window's close box clears the tick.
  void mnuLegendManager();

private:
  MainWindowHost &mHost;
};

} // namespace commands
