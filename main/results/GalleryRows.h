#pragma once
// Where a stored result's array elements sit in its tables: block arrays 200 elements to a
// row (element 200·(r−1)+k in the field "Value k" of row r), rose values one to a row, the
// values of angle 1 first.
namespace galleryrows {

inline constexpr long kValuesPerRow = 200;

// The rows that hold elements 1 to n (none for n below 1).
constexpr long RowsFor(long n) {
  return n < 1 ? 0 : (n + kValuesPerRow - 1) / kValuesPerRow;
}

// The first and last element held by row `row` of an array of n elements.
struct RowSpan {
  long first;
  long last;
};
constexpr RowSpan SpanOfRow(long row, long n) {
  const long first = (row - 1) * kValuesPerRow + 1;
  const long last = row * kValuesPerRow < n ? row * kValuesPerRow : n;
  return {first, last};
}

// The row of rose value (angle, value) when every angle holds `perAngle` values.
constexpr long RoseRow(long angle, long value, long perAngle) {
  return (angle - 1) * perAngle + value;
}

} // namespace galleryrows
