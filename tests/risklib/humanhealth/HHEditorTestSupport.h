#pragma once
// What the tests of the human-health parameter editors share: a project holding the
// human-health tables as the set-up copies them, reading a stored value back past the
// editors, and showing an editor with what a test does in it while it is open.
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ModalScript.h"

class QWidget;

namespace dao {
class Database;
}

namespace hhedit {

// The "Value" text of the row of the description ("<no row>", "<null>").
std::string StoredScenarioValue(dao::Database &db, const std::string &table, const std::string &description);
// The field's text in every row named so, joined by "|" ("<null>" for a Null).
std::string StoredChemicalValues(dao::Database &db, const std::string &name, const std::string &field);

// The whole file as it was written.
std::string FileText(const std::string &path);
size_t Occurrences(const std::string &text, const std::string &part);

// The tail of the human-health editors' refusal of a value that is negative or no number.
extern const char *const kNonNegativeTail;

} // namespace hhedit
