#pragma once
#include <filesystem>

// The variography of the program: experimental variograms of one direction, or of one
// direction turned to several azimuths, computed from arrays (gamv3m, gamv3mAzimuths), and
// the automatic fit of a variogram model to experimental variograms through the work files
// "variofitIN.txt" and "variofitOUT.txt" (variofitnew).
namespace variography {

// Experimental semivariogram (ivtype 1) or indicator semivariogram (ivtype 10, with the
// indicator 1 where value <= cut, else 0) of one direction. Every argument is passed by
// reference as the program passes it; x, y, z, v hold nd samples, and samples outside
// tmin <= v < tmax take no part. Lags: lag 1 collects the pairs not farther apart than
// eps; lag l = 2 .. nlag + 2 the pairs whose separation h lies within xltol of
// (l - 2) * xlag (xltol <= 0: half a lag); pairs farther than (nlag + 1/2) * xlag apart
// take no part. A pair counts in a direction when the angle between its horizontal
// projection and the azimuth azm (degrees clockwise from north) is within atol and its
// horizontal offset from the direction's axis within bandwh, and likewise for the dip
// (dip, dtol, bandwd). A tolerance of 90 degrees or more accepts every angle; a tolerance
// of 0 or less means 45 degrees. dis, gam and np receive, at element l - 1, the mean
// separation, the semivariogram value sum (d^2) / (2 N) and the number of pairs N of lag
// l; a lag without pairs holds 0, 0, 0. The L elements of the three outputs are
// cleared first, and nothing more is done when L < nlag + 2. The arguments a6, a7, a9
// to a11, ndir, nvarg, ivtail and ivhead describe the program's array layout and are
// not needed here.
void gamv3m(const double *x, const double *y, const double *z, const double *v, const double &nd,
            const double &a6, const double &a7, const double &L, const double &a9, const double &a10,
            const double &a11, const double &eps, const double &azm, const double &atol, const double &bandwh,
            const double &dip, const double &dtol, const double &bandwd, const double &tmin,
            const double &tmax, const double &nlag, const double &xlag, const double &xltol,
            const double &ndir, const double &nvarg, const double &ivtail, const double &ivhead,
            const double &ivtype, double *dis, double *gam, double *np, const double &cut);

// gamv3m for several azimuths of one direction at once: the same arguments, with the
// azimuthCount azimuths in place of azm. Each pair of samples is found once and added to
// every azimuth whose cone and band accept it. dis, gam and np hold L elements per azimuth,
// azimuth k from element k * L, each exactly what gamv3m gives for that azimuth alone.
void gamv3mAzimuths(const double *x, const double *y, const double *z, const double *v, const double &nd,
                    const double &a6, const double &a7, const double &L, const double &a9, const double &a10,
                    const double &a11, const double &eps, const double *azimuths, const double &azimuthCount,
                    const double &atol, const double &bandwh, const double &dip, const double &dtol,
                    const double &bandwd, const double &tmin, const double &tmax, const double &nlag,
                    const double &xlag, const double &xltol, const double &ndir, const double &nvarg,
                    const double &ivtail, const double &ivhead, const double &ivtype, double *dis,
                    double *gam, double *np, const double &cut);

// Fits a nugget and one or two nested structures (spherical, exponential, Gaussian) to
// the experimental variograms in "variofitIN.txt" of the folder (the current folder for
// the form without an argument) by weighted least squares, and writes "variofitOUT.txt"
// there. On bad input, no lag or no allowed model, no output file is left and the reason
// goes to "variofit.dbg". Returns whether the output was written.
bool variofitnew();
bool variofitnew(const std::filesystem::path &folder);

} // namespace variography
