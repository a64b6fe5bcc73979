#pragma once
// Object names: the rules a table, field or index name must meet, and quoting.
#include <string>
#include <string_view>

namespace dao::detail {

// Raises 3125 unless `name` is a valid object name.
void CheckObjectName(std::string_view name, bool isField);
// True for a name of the layer's own description tables ("MSysDao...", letter case aside).
bool IsLayerMetadataName(std::string_view name);
// "name" with embedded quotes doubled, for SQL text.
std::string Quote(std::string_view name);
// Equality of names without case (ASCII and Latin-1 letters).
bool SameName(std::string_view a, std::string_view b);
std::string FoldName(std::string_view name);

} // namespace dao::detail
