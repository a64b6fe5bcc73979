#pragma once
// Program start-up: the entry procedure that shows the main frame and the splash, builds
// the program-wide state, opens the settings database, lays out the standing windows and
// opens the project named on the command line or offers the opening wizard.
#include <string>

class clsEnvironmentalPreferences;
class frmTheMainForm;

namespace modGeneralModeling {

// Runs start-up with the program's command line (the arguments joined by blanks).
void Main(const std::string &commandLine);

// The windows and engines that start-up installs for the program-wide state, the project
// code and the modelling chain, with the environment preferences and the label search;
// gives the main frame they were installed with.
frmTheMainForm &InstallTheProgramsWindowsAndEngines();

// The project path of a command line: a leading double quote and, independently, a
// trailing one are removed; nothing else is trimmed.
std::string CommandLineProjectPath(const std::string &commandLine);

// That path made absolute against the current folder (start-up changes the current folder
// before it opens the project, so a path relative to where the program was started has to
// be resolved first); an empty path stays empty.
std::string CommandLineProjectPathFromHere(const std::string &commandLine);

// Places the step panel at the left edge, the blank step form "4" beside it and the plot
// window over the rest of the main frame's client area.
void LayOutStandingWindows(frmTheMainForm &frame);

// Gives the database layer the analyst's limits for reading Access files (memory and time
// of the converting child process).
void ApplyAccessConversionLimits(const clsEnvironmentalPreferences &prefs);

} // namespace modGeneralModeling
