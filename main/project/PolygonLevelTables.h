#pragma once
// The stored polygon levels of a project. "Polygon Levels" keeps one text column per level
// (its name, its number of shapes, its lock count, then per shape its name, exclude flag,
// style, grouped flag, number of segments, ten comment lines and the four coordinates of
// every segment), followed by the key "TableIndexer"; "Polygon Captions" keeps each level's
// caption under its name.
//
// Saving replaces both tables in one transaction: a failed write raises and leaves the
// previous tables. Reading is lenient with files from elsewhere: unreadable cells and
// counts that overrun the column end that level's shapes, and nothing is allocated beyond
// what the table holds.
#include <memory>
#include <string>

class colPolygonLevels;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Rewrites "Polygon Levels" and then "Polygon Captions". With no level, "Polygon Levels" is
// removed and the captions are left as they are. A level without caption is given its
// name as caption, in memory too.
void SavePolygonLevels(dao::Database &db, colPolygonLevels *levels);
void SavePolygonCaptions(dao::Database &db, colPolygonLevels *levels);
// Replaces `levels` by the stored levels (none when the table is missing), then their captions.
void ReadPolygonLevels(dao::Database &db, std::shared_ptr<colPolygonLevels> &levels);
// Sets each level's caption from "Polygon Captions" (its name when it has no row); a missing
// table is first made from the levels.
void ReadPolygonCaptions(dao::Database &db, colPolygonLevels &levels);

// The column that holds a level in "Polygon Levels": the level's name, or "<Level n>" (n its
// position) for a name that cannot name a column there: one the database refuses, the key
// column's own name, or one holding '<' or '>' (which the level-name rules refuse anyway).
std::string PolygonLevelColumnName(const std::string &levelName, long position);

} // namespace modDatabaseOperations
