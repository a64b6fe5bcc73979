#pragma once
// The kinds of sample design the sampling step offers, by design type code (1 to 30): the
// name in the design list, the one-line description, the help topic, and which kinds a
// project offers for its data, medium, pooled entry and analysis type.
#include <string>
#include <vector>

namespace design {

// The name the design list shows for the code; empty for codes the list never offers by
// name (2, 14 to 17) and for codes outside 1 to 30.
std::string SampleDesignListName(long code);
// The description of the code; false (and `description` untouched) for a code without one.
bool SampleDesignDescription(long code, std::string &description);
// The help context id of the code; 0 for a code without a topic and outside 1 to 30.
long SampleDesignHelpContextId(long code);

// The codes the design list offers, in list order. `projectKind` 1 is a project with data,
// 2 a site without data; `pooled` is a pooled entry of the contaminant list. Empty for a
// medium that offers none (soft data in a project with hard data).
std::vector<long> SampleDesignsOffered(long projectKind, bool hardData, long medium, bool pooled,
                                       long analysisType);

} // namespace design
