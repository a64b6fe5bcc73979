#pragma once
// The outside databases the analyst chooses for the set-ups: what each is called in the
// messages, the names of the empty template and of the worked example that ship in the
// program's data folder, and the sentence that tells where they are.
#include <string>

namespace outsidedb {

enum class Kind { Toxicological, Scenario, Ecological, Custom, MARSSIM, Statistical };

struct Description {
  const char *what;         // "toxicological profiles database"
  const char *templateFile; // "ToxicologicalProfiles.mdb"
  const char *exampleFile;  // "ToxicologicalProfiles-Example.mdb"
};
const Description &Of(Kind kind);

// The folder the templates and examples ship in (the program's data folder).
std::string ShippedFolder();

// "KOVA ships an empty template, <template>, and a worked example, <example>, in <folder>;
// the help (F1) describes their tables."
std::string WhereTheTemplatesAre(Kind kind);

} // namespace outsidedb
