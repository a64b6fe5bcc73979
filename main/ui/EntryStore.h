#pragma once
// What the analyst enters lives in the open project's working copy from the moment it is
// entered, so that a road that fills the steps again from the project, a kill of the program
// and the way out all find it there. A click, a key or a box left in the program's windows
// notes that an entry may have been made; once the program waits for the analyst again (no
// question of its own on screen and no work running) the store installed here writes what is
// noted, the step entries and every setting as a save writes them. A command, and the roads
// that fill the steps again, store what the windows hold before they begin.
#include <functional>

namespace entrystore {

// The store: takes the step entries and writes the settings into the working copy, telling a
// failed write when `tell` (else the failure is left for a later store to tell: the entry
// stays noted). Installed once by the window that owns the steps; nullptr takes it away. Gives
// the store installed before.
using Store = std::function<void(bool tell)>;
Store Install(Store store);

// An entry may have been made: it is stored once the program waits for the analyst again.
void Note();

// Whether something noted is still to be stored.
bool Pending();

// Stores what the windows hold now, noted or not.
void StoreNow();

// Before a command: stores what is noted, a failure left untold (the command meets the same
// disk and tells its own failure; the entry is still noted and told by the next store).
void StoreBeforeACommand();

} // namespace entrystore
