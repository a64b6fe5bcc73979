// Pairing the columns of appended data with the project's columns, and the checks of
// an accepted pairing.
#include "main/core/AnalystPrompts.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

namespace modDatabaseOperations {

namespace {
using kova::QuestionAnswer;
using kova::QuestionButtons;

// Returning to the matching is 1; any other answer (or none) ends the import, 2.
long ReturnOrEnd(const std::string &question, QuestionButtons buttons) {
  // No and Cancel both give 2, so the choice of buttons alters what the user is offered but not
  // the result.
  return kova::Prompts().Ask(question, buttons) == QuestionAnswer::Yes ? 1 : 2;
}

// The text starts with the bracket that closes the one opened before the column name in
// CheckColumnRoleMatches.
const char *const kReturnEnding = ") to a new import column. The import cannot continue without this "
                                  "matching. Do you wish to return to column "
                                  "matching?";
} // namespace

// Fills pairing so that pairing[i] is the number of the incoming column for project column i, or 0
// for none. Names count from 1 in both lists, so a list with fewer than two entries has no
// columns, and pairing is then left as it was. Project columns Depth, Name and incoming columns
// name, DEPTH give 0, 2, 1, the leading 0 being the filler slot.
void ProposeColumnMatches(const std::vector<std::string> &projectNames,
                          const std::vector<std::string> &incomingNames, std::vector<long> &pairing) {
  if (projectNames.size() < 2 || incomingNames.size() < 2)
    return;
  pairing.assign(projectNames.size(), 0);
  for (std::size_t i = 1; i < projectNames.size(); ++i) {
    for (std::size_t j = 1; j < incomingNames.size(); ++j) {
      if (TextsEqualNoCase(projectNames[i], incomingNames[j])) {
        pairing[i] = static_cast<long>(j);
        // The first incoming column of that name wins; a later one stays unpaired unless another
        // project column takes it.
        break;
      }
    }
  }
}

// The result is 0 to go on, 1 to return to the matching and 2 to end the import. Roles are checked
// in a fixed order, and the first answer that does not allow going on ends the checks, so the user
// meets one such question at a time. detectChoice is written only when the detection column is
// unmatched; otherwise it keeps the caller's value.
void CheckColumnRoleMatches(const std::vector<long> &projectRoles,
                            const std::vector<std::string> &projectNames,
                            const std::vector<long> &incomingRoles, long &detectChoice, long &result) {
  result = 0;
  // A role is unmatched only if the project has a column for it and the new data have none, -1
  // meaning no column. A role the project itself lacks raises no question.
  auto unmatched = [&](int role) { return projectRoles.at(role) != -1 && incomingRoles.at(role) == -1; };
  auto name = [&](int role) {
    std::size_t position = static_cast<std::size_t>(projectRoles.at(role));
    // A position beyond the list gives an empty name, so the question can still be asked.
    return position < projectNames.size() ? projectNames[position] : std::string();
  };
  struct Required {
    int role;
    const char *what;
  };
  // There is no way on without these five: either answer sets a nonzero result and leaves the
  // method.
  for (Required r :
       {Required{kRoleEasting, "easting"}, Required{kRoleNorthing, "northing"}, Required{kRoleDepth, "depth"},
        Required{kRoleValue, "sample value"}, Required{kRoleName, "name"}}) {
    if (!unmatched(r.role))
      continue;
    result = ReturnOrEnd(std::string("You did not match your old ") + r.what + " column (" + name(r.role) +
                             kReturnEnding,
                         QuestionButtons::YesNo);
    return;
  }
  if (unmatched(kRoleTime)) {
    result =
        ReturnOrEnd("You did not match your old date column (" + name(kRoleTime) +
                        ") to any new import colums. KOVA cannot continue with the import process without "
                        "date information. Would you like to return to column matching to select a date "
                        "column?",
                    QuestionButtons::YesNo);
    return;
  }
  // The CAS number is optional. No falls through to the checks below with the result still 0, Yes
  // returns to the matching, and Cancel or no answer ends the import.
  if (unmatched(kRoleCAS)) {
    const QuestionAnswer answer = kova::Prompts().Ask(
        "You did not match your old CAS number column (" + name(kRoleCAS) +
            ") to a new import column. The import can continue, but as KOVA compares incoming contaminants "
            "to "
            "existing contaminants, it can only rely on the names themselves which can often have alternate "
            "spellings for the same contaminant. It is advisable to return to the column matching window and "
            "select a CAS Number column. Do you wish to return to column matching?",
        QuestionButtons::YesNoCancel);
    if (answer == QuestionAnswer::Yes) {
      result = 1;
      return;
    }
    if (answer != QuestionAnswer::No) {
      result = 2;
      return;
    }
  }
  if (unmatched(kRoleDetect)) {
    // The starting value 1 is none of the accepted choices 2, 3 and 4, so a window that leaves it
    // unchanged ends the import.
    long choice = 1;
    CurrentImportWindows().DetectChoice(
        "You did not match your old detection field (" + name(kRoleDetect) +
            ") to a new import column. Since new data must have a detection column, "
            "please choose one of the following options.",
        choice);
    // The choice is handed out before it is judged, so the caller also receives a 4 or a refused
    // value; it has meaning only when the result is 0.
    detectChoice = choice;
    if (choice == 4) {
      result = 1;
      return;
    }
    // Choices 2 and 3 let the import go on, and the media check still follows.
    if (choice != 2 && choice != 3) {
      result = 2;
      return;
    }
  }
  if (unmatched(kRoleMedia)) {
    result =
        ReturnOrEnd("You did not match your old media column (" + name(kRoleMedia) +
                        ") to any new import columns. KOVA can continue but will assign a media type of "
                        "BASIC to all sample values. You must either terminated the process or return to "
                        "column matching. Would you like to return to column matching?",
                    QuestionButtons::YesNoCancel);
  }
}

// Looks for incoming columns that were left unpaired but bear the name of a project column.
// Unpaired columns with new names pass, and the result stays 0. With project column depth paired
// to the second of the incoming columns Depth and Z, the first is unpaired and clashes with depth,
// so the question is asked.
void CheckUnmatchedColumnNames(const std::vector<std::string> &projectNames,
                               const std::vector<std::string> &incomingNames,
                               const std::vector<long> &pairing, long &result) {
  result = 0;
  for (std::size_t j = 1; j < incomingNames.size(); ++j) {
    bool paired = false;
    // The pairing is indexed by project column and holds incoming numbers, so it is searched by
    // value. An entry of 0 for no partner can never equal j, which starts at 1.
    for (std::size_t i = 1; i < pairing.size(); ++i)
      paired = paired || pairing[i] == static_cast<long>(j);
    if (paired)
      continue;
    for (std::size_t i = 1; i < projectNames.size(); ++i) {
      // The merged sample table cannot hold two fields whose names differ only in case,
      // so the clash test ignores case.
      if (!TextsEqualNoCase(projectNames[i], incomingNames[j]))
        continue;
      result =
          ReturnOrEnd("The new import column " + incomingNames[j] +
                          " wasn't matched to any old import fields, yet a field by that exact name was "
                          "found in the old import fields. KOVA cannot import a field with the same name "
                          "unless it is matched to an older field name. You can either terminated the "
                          "import process or return to the column matching window. Would you like to "
                          "return to the column matching window?",
                      QuestionButtons::YesNo);
      // One clash is enough: the result is now 1 or 2, and any further clashes come up when the
      // check is run again.
      return;
    }
  }
}

} // namespace modDatabaseOperations
