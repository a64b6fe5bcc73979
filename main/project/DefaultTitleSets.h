#pragma once
// The title sets a project starts with: one for each of the 60 picture contents (1 to 61
// but 35) and one for each stored result, and the default title templates, fonts and
// positions they get while the project has no "Title Formats" table yet.
#include <memory>
#include <string>

class colResults;
class colTitles;

namespace modDatabaseOperations {

// The main title of the a-priori map of a prior's block variances (content 31).
inline constexpr const char *kPriorVarianceMapTitle = "|Analyte Name| Geobayesian Prior Variance Map";

// A main title template of a picture content as its picture is titled: the former default of the
// a-priori variance map, which named the variances sigma and which projects made before keep in
// their title sets, titles the map by what it shows; any other template, the analyst's own
// included, stands as it is. The title sets keep what the project holds.
std::string MainTitleTemplateShown(long pictureContent, const std::string &storedTemplate);

// A new collection of empty sets: the picture contents in their fixed order, then the
// stored results in gallery order; a result whose name is already a key gets no set.
void CreateTitleFormatSets(std::shared_ptr<colTitles> &titles, const colResults &results);

// The default templates of the picture contents (custom texts under "1".."customCount";
// directionFlag picks "|Database Direction|" over "|KOVA Direction|"), then the default fonts
// and positions of every set. A picture content missing from the collection raises 91.
void SetDefaultTitleFormats(colTitles &titles, long customCount, bool directionFlag);

} // namespace modDatabaseOperations
