#pragma once
// The creation of a Geobayesian prior data set: the main window's "Create A New Prior"
// command, which the Geobayesian set-up screen runs when the analyst goes on.
namespace analysis {

class PriorCreation {
public:
  virtual ~PriorCreation() = default;
  // Lets the analyst name and make a new prior data set.
  virtual void CreateANewPrior() = 0;
};

// The prior creation in use; never null.
PriorCreation &CurrentPriorCreation();
// Installs a prior creation (nullptr restores the default); gives the previous one.
PriorCreation *SetPriorCreation(PriorCreation *creation);

} // namespace analysis
