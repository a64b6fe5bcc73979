#pragma once
// The Geobayesian prior commands: creating a prior (a named block grid of expert judgement
// over a hidden copy of a layer design, registered as a data name of "Geobayesian Data") and
// opening the painting window of an existing prior. A prior is stored whole or not at all:
// its manager row, its registration and its three tables are one transaction, and the state
// it enlarges is put back when any of it fails. The Geobayesian set-up screen goes on to
// the creation of a prior through this controller; the prior data step and the data
// editor's command on a prior open its painting window through it.
#include <memory>
#include <string>

class clsGeospatialParameters;
namespace analysis {
struct PriorRequest;
}
namespace dao {
class Database;
}

namespace commands {

class MainWindowHost;

class PriorCommands {
public:
  explicit PriorCommands(MainWindowHost &host) : mHost(host) {}
  void mnuCreateANewPrior();
  void mnuSetupGeoBayesianApproach();
  // Writes the prior's manager row, registration and tables as one transaction and enlarges
  // the state; on a failure it says why, takes everything back and gives false.
  bool StoreNewPrior(analysis::PriorRequest &request);
  // Opens the painting window of a prior over the grid and layers of its settings, on the
  // classes stored for its blocks; a prior whose blocks cannot be read is told and not
  // opened. The value classes and the "Show Only Included Shapes" choice the window ends
  // with become the program's.
  void SetUpTheProfessionalJudgmentView(dao::Database &db, const std::string &name,
                                        const std::shared_ptr<clsGeospatialParameters> &geospatialParameters);
  // "Click Here To Change Your Prior" of the prior data step (and the data editor's command
  // on a prior): the painting window on the current prior, then the prior read again, its
  // "only default values" mark cleared, the site step's polygon levels refilled and the
  // goal's base picture redrawn.
  void EditProfessionalJudgmentData();

private:
  // Creates a Geobayesian prior and registers it as a data name of "Geobayesian Data".
  void AddNewProfessionalJudgmentData();
  // The name dialog of a new prior; `canceled` when the analyst gave up.
  void GetAProfessionalJudgmentName(analysis::PriorRequest &request, bool &canceled);

  MainWindowHost &mHost;
};

} // namespace commands
