#pragma once
// The axis format sets a project starts with: one for each of the 60 picture contents and
// one for each stored result, and the default fonts, positions and number formats they get
// while the project has no "Axis Formats" table yet.
#include <memory>

class colAxisFormats;
class colResults;

namespace modDatabaseOperations {

// A new collection of empty sets: the picture contents in their fixed order (15 and 16
// after 23), then the stored results; a result whose name is already a key gets no set.
void CreateAxisFormatSets(std::shared_ptr<colAxisFormats> &axisFormats, const colResults &results);

// Fonts and positions of every set, number formats of the picture contents but 15 and 16
// (custom legend formats under "1".."customCount" for contents 10 and 12). A picture content
// missing from the collection raises 91.
void SetDefaultAxisFormats(colAxisFormats &axisFormats, long customCount);

} // namespace modDatabaseOperations
