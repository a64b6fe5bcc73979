#pragma once
// The number texts of the hot-spot result windows: sizes and probabilities rounded to
// seven decimals in the general number form, sample sizes as whole numbers.
#include <QString>

namespace ElipgridResultTexts {

QString Rounded(double value);
QString Whole(long value);
// " The probability of hitting a hot spot of size <size> is <probability>%"
QString Probability(double size, double probability);
// Centres the window and gives it and its controls the help context 6519.
void PrepareWindow(QWidget &window, long &helpContextId);

} // namespace ElipgridResultTexts
