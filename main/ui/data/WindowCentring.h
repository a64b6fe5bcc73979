#pragma once
// Windows of the sample-data steps centre themselves on the screen when they are first
// shown, once their size is known.
class QWidget;

namespace modDatabaseOperations {

// Centres `window` on its screen (modMiscellaneousCode::CenterForm) the first time it is
// shown; later showings leave it where it is.
void CentreWhenFirstShown(QWidget &window);

} // namespace modDatabaseOperations
