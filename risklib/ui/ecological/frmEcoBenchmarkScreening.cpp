/*
 * Offers one benchmark source or a prioritised list, and supplies the data for both. The
 * constructor passes the design to EcoSourceChoiceWindow; ReadChoices reads the single sources of
 * the medium, and EditHierarchy opens the hierarchy window on the stored list. Both find their
 * field of the same table from the medium type, so medium and database have to be set before
 * either runs.
 */
#include "risklib/ui/ecological/frmEcoBenchmarkScreening.h"

#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ui/ecological/frmEcoBenchmarkHierarchy.h"

frmEcoBenchmarkScreening::frmEcoBenchmarkScreening(QWidget *parent)
    : EcoSourceChoiceWindow(
          {.window = "frmEcoBenchmarkScreening",
           .caption = "Ecological Benchmark Screening",
           // Wide enough that the second choice shows its whole caption on one line.
           .width = 7200,
           .closePolicy = ClosePolicy::Hide,
           .helpContext = 3005,
           .prompt = "Select one of the following choices for conducting an ecological benchmark screening:",
           .promptAt = {720, 360, 5760, 495},
           .frame = "Benchmark Screening &Choices:",
           .frameAt = {480, 1080, 6240, 2055},
           .oneSource = "Screen Using O&ne Benchmark Source",
           .oneSourceAt = {840, 1440, 5640, 495},
           .oneSourceChosen = false,
           .list = "cmbBenchmarkChoices",
           .listLeft = 1080,
           .prioritised = "Screen Using a Priorititized &List of Benchmark Sources",
           .prioritisedAt = {840, 2400, 5640, 495},
           .ok = {720, 3480, 1335, 375},
           .cancel = {2932, 3480, 1335, 375},
           .help = {5145, 3480, 1335, 375}},
          parent),
      cmbBenchmarkChoices(mList) {}

std::vector<std::string> frmEcoBenchmarkScreening::ReadChoices() {
  const std::string field = ecotables::ChoicesFieldOf(MediaType());
  if (field.empty())
    plova::Inform("Invalid Media Type");
  bool ok = false;
  // Without a database or a field the result still has the empty entry 0, because the choices
  // count from index 1.
  return mDatabase && !field.empty()
             ? modDatabaseRoutines::ListFieldValues(*mDatabase, ecotables::kHierarchies, field, ok)
             : std::vector<std::string>{std::string()};
}

void frmEcoBenchmarkScreening::EditHierarchy() {
  frmEcoBenchmarkHierarchy hierarchy;
  const std::string field = ecotables::HierarchyFieldOf(MediaType());
  if (field.empty())
    plova::Inform("Invalid media type.");
  bool ok = false;
  // The fallback here has no entries at all, unlike the one in ReadChoices. The check below brings
  // a blank field to the same state: a stored list of {""} becomes {}.
  std::vector<std::string> stored =
      mDatabase && !field.empty()
          ? modDatabaseRoutines::ListFieldValues(*mDatabase, ecotables::kHierarchies, field, ok)
          : std::vector<std::string>();
  // A field without a first entry holds no hierarchy.
  if (!stored.empty() && stored.front().empty())
    stored.clear();
  EditIn(hierarchy, stored);
}
