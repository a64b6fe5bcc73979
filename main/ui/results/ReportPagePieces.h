#pragma once
// A report page cut into pieces that the viewer can lay out one after another. A section
// listing many points is one table of up to 10^5 rows; laid out in one go it holds the
// window for a long time, so the cuts fall between rows of a table that is not inside
// another: the piece before a cut closes the table and the next piece opens it again with the
// same opening tag. A page without a long table stays one piece.
#include <QString>
#include <QStringList>

namespace reportpage {

// The pieces of `html`, each ending a table piece after `rowsPerPiece` rows (at least 1).
// Joined with the added closing and opening tags removed they give `html` again.
QStringList SplitIntoPieces(const QString &html, int rowsPerPiece);

} // namespace reportpage
