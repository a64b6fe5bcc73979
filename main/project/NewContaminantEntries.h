#pragma once
// Room for one more contaminant in the program-wide per-contaminant state. Contaminants are
// numbered 1 to n and the pooled entries of media 1 to 11 follow as n + 1 to n + 11, so a new
// contaminant n + 1 takes the number of the first pooled entry: every pooled entry, with its
// name, flags, estimation settings, variography and decision values (goal, post-remediation
// concentration, dose criterion, cost per block), moves one number up, and the new
// contaminant starts with entries of its own.
#include <memory>
#include <string>
#include <vector>

class colGeospatialParameters;
class colVariographySets;
class clsMediaData;

namespace modGlobalizedRoutines {

// Adds contaminant n + 1 of the medium (n the present number of contaminants) with empty
// name and flags, fresh estimation settings and a fresh variography set, moves the pooled
// entries up explicitly, lists it last among the medium's contaminants and counts it.
// Contaminant numbers held by the state (the current and the previous one, the data name
// positions, the medium lists) that named a pooled entry follow it. Gives the new number.
long MakeRoomForANewContaminant(long mediaId);

// The per-contaminant state that MakeRoomForANewContaminant and a registration change,
// taken when made and put back by Restore, so a registration that fails leaves nothing.
class ContaminantStateSnapshot {
public:
  ContaminantStateSnapshot();
  ~ContaminantStateSnapshot();
  void Restore() const;

private:
  struct Saved;
  std::unique_ptr<Saved> mSaved;
};

} // namespace modGlobalizedRoutines
