#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

#include "platform/variography/Variography.h"

namespace variography {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct Point {
  double x, y, z, value;
};

struct LagSums {
  double pairs = 0.0;
  double distance = 0.0;
  double squares = 0.0;
};

struct Direction {
  double ux, uy;  // horizontal unit vector of the azimuth (east, north)
  double cosAtol; // horizontal angle tolerance as a cosine
  bool anyAzimuth;
  double bandH;
  double cosDip, sinDip; // the direction's horizontal and vertical components
  double cosDtol;
  bool anyDip;
  double bandV;
};

// The settings every azimuth of one pass shares.
struct PassSettings {
  double eps, atol, bandwh, dip, dtol, bandwd, tmin, tmax;
  long lags;
  double xlag, xltol;
  bool indicator;
  double cut;
};

double EffectiveTolerance(double degrees) {
  return degrees <= 0.0 ? 45.0 : degrees;
}

Direction MakeDirection(double azm, const PassSettings &p) {
  Direction d{};
  d.ux = std::sin(azm * kDegree);
  d.uy = std::cos(azm * kDegree);
  d.anyAzimuth = p.atol >= 90.0;
  d.cosAtol = std::cos(EffectiveTolerance(p.atol) * kDegree);
  d.bandH = p.bandwh;
  d.cosDip = std::cos(p.dip * kDegree);
  d.sinDip = std::sin(p.dip * kDegree);
  d.anyDip = p.dtol >= 90.0;
  d.cosDtol = std::cos(EffectiveTolerance(p.dtol) * kDegree);
  d.bandV = p.bandwd;
  return d;
}

// The pair test of a direction; dxy is the pair's horizontal separation.
bool Accepts(const Direction &d, double dx, double dy, double dz, double dxy, double h, double eps) {
  const double dcazm = dxy < eps ? 1.0 : (dx * d.ux + dy * d.uy) / dxy;
  if (!d.anyAzimuth && std::fabs(dcazm) < d.cosAtol)
    return false;
  if (std::fabs(d.ux * dy - d.uy * dx) > d.bandH)
    return false;
  if (dcazm < 0.0)
    dxy = -dxy; // measure the dip along the direction, not against it
  const double dcdec = (dxy * d.cosDip + dz * d.sinDip) / h;
  if (!d.anyDip && std::fabs(dcdec) < d.cosDtol)
    return false;
  if (std::fabs(d.cosDip * dz - d.sinDip * dxy) > d.bandV)
    return false;
  return true;
}

// The azimuths whose cone may hold a pair, by the pair's horizontal axis: the half circle
// is cut into equal sectors, each listing the azimuths whose cone (widened by the sector
// and a margin for rounding) reaches it. The exact pair test still decides; the sectors
// only spare it for azimuths that cannot accept the pair.
class ConeSectors {
public:
  ConeSectors(const std::vector<double> &azimuths, const PassSettings &p) {
    mAll.resize(azimuths.size());
    std::iota(mAll.begin(), mAll.end(), 0u);
    // Any angle (or a tolerance that is not a number): every azimuth is a candidate.
    if (!(p.atol < 90.0) || azimuths.size() < 2)
      return;
    const double width = 180.0 / kSectors;
    const double reach = EffectiveTolerance(p.atol) + width / 2 + 1e-3;
    mSectors.resize(kSectors);
    for (std::size_t s = 0; s < kSectors; ++s) {
      const double centre = (static_cast<double>(s) + 0.5) * width;
      for (std::size_t k = 0; k < azimuths.size(); ++k) {
        const double apart = std::fabs(std::fmod(azimuths[k] - centre, 180.0));
        if (!std::isfinite(apart) || std::min(apart, 180.0 - apart) <= reach)
          mSectors[s].push_back(static_cast<unsigned>(k));
      }
    }
  }

  const std::vector<unsigned> &Candidates(double dx, double dy, double dxy, double eps) const {
    if (mSectors.empty() || dxy < eps)
      return mAll;
    double axis = std::atan2(dx, dy) / kDegree; // clockwise from north, -180 .. 180
    if (axis < 0.0)
      axis += 180.0;
    if (!(axis >= 0.0))
      return mAll;
    const auto s = static_cast<std::size_t>(axis * (kSectors / 180.0));
    return mSectors[std::min(s, kSectors - 1)];
  }

private:
  static constexpr std::size_t kSectors = 1440;
  std::vector<unsigned> mAll;
  std::vector<std::vector<unsigned>> mSectors;
};

std::vector<Point> KeptPoints(const double *x, const double *y, const double *z, const double *v, long count,
                              const PassSettings &p) {
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    if (!(v[i] >= p.tmin && v[i] < p.tmax))
      continue;
    const double value = p.indicator ? (v[i] <= p.cut ? 1.0 : 0.0) : v[i];
    points.push_back({x[i], y[i], z[i], value});
  }
  // Sorted by easting, the pairs of a point end where the easting gap passes the
  // largest separation that counts.
  std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.x < b.x; });
  return points;
}

// Every pair of points is found once, and its separation, lags and squared difference are
// added to the sums of each azimuth that accepts it. The sums of an azimuth grow in the
// same order whatever the other azimuths are, so each azimuth gets exactly the numbers of
// a pass of its own. Output k holds the lags of azimuth k from element k * length.
void RunPass(const std::vector<Point> &points, const std::vector<double> &azimuths, const PassSettings &p,
             std::size_t length, double *dis, double *gam, double *np) {
  const long lags = p.lags;
  const double xlag = p.xlag;
  const double tolerance = p.xltol > 0.0 ? p.xltol : 0.5 * xlag;
  const double epsilon = std::max(p.eps, 0.0);
  const double maxDistance = (lags + 0.5) * xlag;
  std::vector<Direction> directions;
  for (double azm : azimuths)
    directions.push_back(MakeDirection(azm, p));
  const ConeSectors sectors(azimuths, p);

  const std::size_t n = points.size();
  const std::size_t slots = static_cast<std::size_t>(lags) + 2;
  const std::size_t cells = slots * directions.size();
  // Fixed chunks of first points, each with its own sums, added in chunk order: the
  // result does not depend on how many threads ran.
  const std::size_t chunkCount = std::min<std::size_t>(64, std::max<std::size_t>(1, n / 64));
  std::vector<std::vector<LagSums>> partial(chunkCount);
  auto runChunk = [&](std::size_t c) {
    std::vector<LagSums> &sums = partial[c];
    sums.assign(cells, LagSums{});
    // chunks of equal pair counts: point i has about n - i later partners
    auto bound = [&](std::size_t k) {
      const double f = 1.0 - std::sqrt(1.0 - static_cast<double>(k) / chunkCount);
      return std::min(n, static_cast<std::size_t>(std::llround(f * n)));
    };
    auto add = [&](std::size_t direction, long first, long last, double h, double squares) {
      LagSums *row = &sums[direction * slots];
      for (long l = first; l <= last; ++l) {
        LagSums &s = row[static_cast<std::size_t>(l - 1)];
        s.pairs += 1.0;
        s.distance += h;
        s.squares += squares;
      }
    };
    const std::size_t begin = bound(c), end = c + 1 == chunkCount ? n : bound(c + 1);
    for (std::size_t i = begin; i < end; ++i) {
      const Point &a = points[i];
      for (std::size_t j = i + 1; j < n; ++j) {
        const Point &b = points[j];
        const double dx = b.x - a.x;
        if (dx > maxDistance)
          break;
        const double dy = b.y - a.y, dz = b.z - a.z;
        const double hh = dx * dx + dy * dy + dz * dz;
        if (hh > maxDistance * maxDistance)
          continue;
        const double h = std::sqrt(hh);
        const double diff = b.value - a.value;
        if (h <= epsilon) {
          for (std::size_t k = 0; k < directions.size(); ++k)
            add(k, 1, 1, h, diff * diff);
          continue;
        }
        long first = std::max(0L, static_cast<long>(std::ceil((h - tolerance) / xlag))) + 2;
        long last = std::min(lags, static_cast<long>(std::floor((h + tolerance) / xlag))) + 2;
        while (first <= last && std::fabs(h - (first - 2) * xlag) > tolerance)
          ++first;
        while (last >= first && std::fabs(h - (last - 2) * xlag) > tolerance)
          --last;
        if (first > last)
          continue;
        const double dxy = std::sqrt(dx * dx + dy * dy);
        for (unsigned k : sectors.Candidates(dx, dy, dxy, epsilon))
          if (Accepts(directions[k], dx, dy, dz, dxy, h, epsilon))
            add(k, first, last, h, diff * diff);
      }
    }
  };
  const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  if (workers == 1 || n < 2000) {
    for (std::size_t c = 0; c < chunkCount; ++c)
      runChunk(c);
  } else {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
      pool.emplace_back([&] {
        for (std::size_t c = next++; c < chunkCount; c = next++)
          runChunk(c);
      });
    for (auto &t : pool)
      t.join();
  }
  for (std::size_t cell = 0; cell < cells; ++cell) {
    LagSums total;
    for (const auto &sums : partial) {
      total.pairs += sums[cell].pairs;
      total.distance += sums[cell].distance;
      total.squares += sums[cell].squares;
    }
    if (total.pairs > 0.0) {
      const std::size_t at = cell / slots * length + cell % slots;
      dis[at] = total.distance / total.pairs;
      gam[at] = total.squares / (2.0 * total.pairs);
      np[at] = total.pairs;
    }
  }
}

long WholeOrZero(double value) {
  return std::isfinite(value) ? std::lround(value) : 0;
}

} // namespace

void gamv3mAzimuths(const double *x, const double *y, const double *z, const double *v, const double &nd,
                    const double & /*a6*/, const double & /*a7*/, const double &L, const double & /*a9*/,
                    const double & /*a10*/, const double & /*a11*/, const double &eps, const double *azimuths,
                    const double &azimuthCount, const double &atol, const double &bandwh, const double &dip,
                    const double &dtol, const double &bandwd, const double &tmin, const double &tmax,
                    const double &nlag, const double &xlag, const double &xltol, const double & /*ndir*/,
                    const double & /*nvarg*/, const double & /*ivtail*/, const double & /*ivhead*/,
                    const double &ivtype, double *dis, double *gam, double *np, const double &cut) {
  const long length = WholeOrZero(L);
  const long directions = azimuths ? WholeOrZero(azimuthCount) : 0;
  if (length > 0 && directions > 0 && dis && gam && np) {
    const std::size_t all = static_cast<std::size_t>(length) * static_cast<std::size_t>(directions);
    std::fill(dis, dis + all, 0.0);
    std::fill(gam, gam + all, 0.0);
    std::fill(np, np + all, 0.0);
  }
  const PassSettings p{eps,  atol,  bandwh,
                       dip,  dtol,  bandwd,
                       tmin, tmax,  WholeOrZero(nlag),
                       xlag, xltol, WholeOrZero(ivtype) == 10,
                       cut};
  const long count = WholeOrZero(nd);
  if (!dis || !gam || !np || !x || !y || !z || !v || directions < 1 || p.lags < 1 || length < p.lags + 2 ||
      count < 2 || !(xlag > 0.0))
    return;
  RunPass(KeptPoints(x, y, z, v, count, p), std::vector<double>(azimuths, azimuths + directions), p,
          static_cast<std::size_t>(length), dis, gam, np);
}

void gamv3m(const double *x, const double *y, const double *z, const double *v, const double &nd,
            const double &a6, const double &a7, const double &L, const double &a9, const double &a10,
            const double &a11, const double &eps, const double &azm, const double &atol, const double &bandwh,
            const double &dip, const double &dtol, const double &bandwd, const double &tmin,
            const double &tmax, const double &nlag, const double &xlag, const double &xltol,
            const double &ndir, const double &nvarg, const double &ivtail, const double &ivhead,
            const double &ivtype, double *dis, double *gam, double *np, const double &cut) {
  const double one = 1.0;
  gamv3mAzimuths(x, y, z, v, nd, a6, a7, L, a9, a10, a11, eps, &azm, one, atol, bandwh, dip, dtol, bandwd,
                 tmin, tmax, nlag, xlag, xltol, ndir, nvarg, ivtail, ivhead, ivtype, dis, gam, np, cut);
}

} // namespace variography
