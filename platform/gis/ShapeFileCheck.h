#pragma once
// What shapelib does not check in a shape file before an overlay takes its records: that the
// file is a shape file at all (its header's code, a shape type that exists, the same type in
// its index), that every record its index (.shx) names lies within the file, holds the counts
// it gives and is of the file's type, and that every bound and coordinate is a finite number
// a site can have (x and y no further than kLargestSiteCoordinate from 0). A problem names where
// it is: the header, the index, or the record (counted from 1, as the file counts them) and
// its point. Damaged records are never read as empty ones.
#include <shapefil.h>

#include <string>

namespace gis {

// Shortest decimal text that reads back as the same double.
std::string ShortestDecimal(double v);

// Hooks for opening a shape file with shapelib that keep the last failure it reports for the
// calling thread (LastShapeLibraryFailure) instead of printing it.
SAHooks ShapeLibraryHooks();
std::string LastShapeLibraryFailure();

// What is wrong with the headers of the shape file `shp` (opened with ShapeLibraryHooks), or
// empty when they are sound.
std::string ShapeHeaderProblem(SHPInfo &shp);

// Reads record `index` (from 0) of `shp` into `object` when it is sound (a null record too);
// otherwise gives what is wrong with it, with `object` null.
std::string ReadSoundRecord(SHPInfo &shp, int index, SHPObject *&object);

} // namespace gis
