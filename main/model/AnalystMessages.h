#pragma once
// What the modelling chain has to tell the analyst while it runs on (data outside the
// layering, how many samples a screen kept, a warning before it continues): a text with an
// OK button. The program's windows install their message box at start-up; until then, and
// in tools, the text goes to the error stream, where a command-line run can read it.
// Failures do not come this way: they go to the error record and the caller shows them.
#include <functional>
#include <string>

namespace model {

using AnalystTeller = std::function<void(const std::string &text)>;

// Tells the analyst through the installed teller.
void TellAnalyst(const std::string &text);
// Installs a teller (an empty one restores the error stream); gives the previous one.
AnalystTeller SetAnalystTeller(AnalystTeller teller);

} // namespace model
