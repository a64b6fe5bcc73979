#pragma once
// The editing of a user legend on its colour band in the legend manager: colour stops of a
// continuous or grayscale band (insert, hit, drag, delete) and the categories of a
// categorical legend (split at a press, change or delete a bound typed into its label).
// Heights on the band are given as the fraction d of the band height from its top edge
// (0 at the top, 1 at the bottom). Every change goes straight into the legend.
#include <string>

class clsLegend;

namespace LegendBandEditing {

// A categorical legend keeps at least three categories through the deletion of bounds.
inline constexpr const char *kNeedThreeCategories =
    "You must have at least 3 categories (two threshold values).";
// The same, as the analyst is told when a typed bound makes every inner bound equal.
inline constexpr const char *kNeedThreeCategoriesAfterEdit =
    "You must have at least 3 categories (two threshold values.";
inline constexpr const char *kNeedANumber = "You must enter a numerical value.";

// --- continuous and grayscale bands ---
// The legend position (0 bottom .. 1 top on the program's bands) under the pointer.
double BandPosition(const clsLegend &legend, double d);
// The inner line (2..N-1) within 2 % of the band's range of position p, the lowest first;
// 0 when none.
long HitLine(const clsLegend &legend, double p);
// Inserts a colour stop at p between its neighbours, with the colour on the straight line
// between theirs, and gives its index; 0 (and no change) when p lies on no open segment.
long InsertColorStop(clsLegend &legend, double p);
// Moves line k to position c when that stays strictly between its neighbours; gives whether
// it moved.
bool DragLine(clsLegend &legend, long k, double c);
// The fraction of the band height below its top edge at which line i is drawn.
double LineFraction(const clsLegend &legend, long i);

// --- categorical legends ---
// The category under a press: the index k of its upper bound (0 when the press lies on a
// bound or none holds it) and the value v at which a split would fall.
long CategoryUnderPress(const clsLegend &legend, double d, double &v);
// Splits category k (upper bound index) at v: both parts keep its colour.
void SplitCategory(clsLegend &legend, long k, double v);
// The fraction of the band height below its top edge at which bound i's label stands.
double LabelFraction(const clsLegend &legend, long i);
// Sorts the inner bounds ascending (stable); the open ends and every colour keep their places.
void SortTheCategories(clsLegend &legend);
// Removes threshold k with its colour; the categories on both sides merge.
void DeleteAThreshold(clsLegend &legend, long k);

// The outcome of Enter in the bound's edit box.
struct BoundEdit {
  bool accepted = false; // the box closes
  std::string message;   // shown to the analyst when not empty
};
// Enter with the typed text for bound k: a number replaces the bound (bounds sorted, virtual
// bounds recomputed), an empty text deletes it. A refused text changes nothing.
BoundEdit EnterBound(clsLegend &legend, long k, const std::string &text);

// A typed number as the program reads one: optional blanks and sign, digits, a decimal
// point and an exponent; "nan", "inf" and other words are refused.
bool ReadTypedNumber(const std::string &text, double &value);

} // namespace LegendBandEditing
