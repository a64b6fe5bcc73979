#pragma once
// What the tests of the human-health parameter editors share: a project holding the
// human-health tables as the set-up copies them, reading a stored value back past the
// editors, showing an editor with what a test does in it while it is open, and failing each
// write of one of its saves in turn.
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

// Fails each write of one save in turn, until a save is no longer reached by its failure (at
// most `limit` saves): a save a failure reached raises nothing, gives false, leaves the
// project as it was and passes `whenFailed`; a save no failure reached gives true. Gives the
// number of saves a write failed in.
long ProbeEachWriteOfSave(dao::Database &project, forms::ScriptedResponder &responder, long limit,
                          const std::function<void(bool &ok)> &save,
                          const std::function<void(const std::string &what)> &whenFailed = {});

// The next showing of the editor of that name: `act` works in it while it is open, then
// "Exit" closes it.
template <class Editor>
void ExitAfter(kova::test::ModalScript &script, const char *name, const std::function<void(Editor &)> &act) {
  script.On(name, [act](QWidget &w) {
    auto &editor = dynamic_cast<Editor &>(w);
    act(editor);
    editor.cmdExit->click();
  });
}

// The tail of the human-health editors' refusal of a value that is negative or no number.
extern const char *const kNonNegativeTail;

} // namespace hhedit
