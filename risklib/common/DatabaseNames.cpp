#include "risklib/common/DatabaseNames.h"

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Value.h"
#include "platform/vbrt/RtError.h"

namespace plova {

std::string Bracketed(const std::string &name) {
  // A bracketed name ends at its first "]": such a name is refused rather than quoted.
  if (name.empty() || name.find(']') != std::string::npos)
    throw vbrt::RtError(3265, "Item not found in this collection.");
  return "[" + name + "]";
}

// The engine would read an unknown name as a text and answer with it, so names are
// checked against the table before any statement uses them.
void CheckNames(dao::Database &database, const std::string &table, const std::vector<std::string> &fields) {
  dao::TableDef &definition = database.TableDefs(table);
  for (const std::string &field : fields)
    definition.Fields(field);
}

std::vector<dao::Value> BoundTexts(const std::vector<std::string> &keys) {
  std::vector<dao::Value> values;
  values.reserve(keys.size());
  for (const std::string &key : keys)
    values.emplace_back(key);
  return values;
}

std::string Marks(size_t count) {
  std::string marks;
  for (size_t i = 0; i < count; ++i)
    marks += i == 0 ? "?" : ", ?";
  return marks;
}

} // namespace plova
