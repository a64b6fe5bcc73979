#pragma once
// What the human-health, custom and ecological commands of the main window read from the
// program-wide state in the same way: the current medium and contaminant, the current
// report's folder and working copy, what the current picture's blocks hold, and an
// analysis's assignments as its index table holds them.
#include <functional>
#include <string>
#include <vector>

#include "main/plot/modGraphicFunctionsLibrary.h"

namespace vbrt {
class RtError;
}

namespace riskcommands {

long CurrentMedium();
// The medium of a contaminant (0 for a number without one).
long MediumOf(long contaminant);
std::string CurrentContaminantName();
// The name the human-health profile of the current contaminant has in "Chemical
// Parameters" when the contaminant is matched to one, else the current contaminant's name:
// the contaminant editors find its row by that name.
std::string CurrentHumanHealthProfileName();
// What the blocks of the current picture hold, by its content, the medium, the sample design
// and whether the current contaminant is a pooled entry.
modGraphicFunctionsLibrary::BlockValues CurrentPictureBlockValues();
// Whether the current picture's blocks are estimates of the contaminant's concentration: a
// screen, table or dose that takes concentrations takes these blocks then, and the samples'
// concentrations on every other picture (risks, doses, probabilities and flags are none).
bool CurrentPictureHoldsConcentrations();
// The folder of the current report and the full path of its working copy; both empty when
// no report is current.
std::string CurrentReportFolder();
std::string CurrentWorkingReportName();

// The assignment lists of an analysis as its index table holds them (1-based, pooled
// entries included): names, CAS numbers, registered flags and match indexes.
struct Assignments {
  std::vector<std::string> names, casNumbers;
  std::vector<bool> registered;
  std::vector<long> indexes;
};
// Reads the index table of the open project; a missing table raises vbrt::RtError.
Assignments ReadAssignments(const std::string &indexTable);

// Tells the analyst that a change could not be stored and nothing was changed.
void ShowStoreFailure(const vbrt::RtError &error);
// Tells the analyst that the lists of the main window could not be brought up to date
// after a stored change.
void ShowRefreshFailure(const vbrt::RtError &error);

// What a rematch gives the chosen contaminant and every contaminant that shared its old
// assignment: the new name and CAS number, and the match index of each.
struct Rematch {
  std::string name, casNumber;
  std::function<long(long contaminant)> indexOf;
};
// Rewrites the assignments of `chosen` and of every contaminant 1..count that `inScope`
// accepts and that shared the chosen one's assignment before (its match index when it was
// registered, its name otherwise); gives their numbers.
std::vector<long> RelinkSharedAssignments(Assignments &assignments, long chosen, long count,
                                          const std::function<bool(long contaminant)> &inScope,
                                          const Rematch &rematch);

// The program-wide registered flags and match indexes of the contaminants take the
// assignments' values; the contaminant's included-in-analysis flag follows its own
// inclusion now that it is registered.
void TakeRematchedAssignments(const Assignments &assignments, const std::vector<long> &contaminants,
                              long chosen);

} // namespace riskcommands
