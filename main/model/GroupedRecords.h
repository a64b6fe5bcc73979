#pragma once
// Sample records grouped by contaminant, as the univariate statistics window and the
// benchmark routines take them: group g is names[g] and holds the records from
// firstPositions[g] up to the next group's first position. All lists are 1-based (element 0
// unused); a detect flag is -1 or 1 for a detect and 0 for a non-detect.
#include <string>
#include <vector>

namespace model {

struct GroupedRecords {
  std::vector<std::string> names{""};
  std::vector<long> firstPositions{0};
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  std::vector<long> detectFlags{0};
};

} // namespace model
