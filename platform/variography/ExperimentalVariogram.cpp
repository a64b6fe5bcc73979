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

double ToleranceCosine(double degrees) {
  return std::cos((degrees <= 0.0 ? 45.0 : degrees) * kDegree);
}

bool Accepts(const Direction &d, double dx, double dy, double dz, double h, double eps) {
  double dxy = std::sqrt(dx * dx + dy * dy);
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

} // namespace

void gamv3m(const double *x, const double *y, const double *z, const double *v, const double &nd,
            const double & /*a6*/, const double & /*a7*/, const double &L, const double & /*a9*/,
            const double & /*a10*/, const double & /*a11*/, const double &eps, const double &azm,
            const double &atol, const double &bandwh, const double &dip, const double &dtol,
            const double &bandwd, const double &tmin, const double &tmax, const double &nlag,
            const double &xlag, const double &xltol, const double & /*ndir*/, const double & /*nvarg*/,
            const double & /*ivtail*/, const double & /*ivhead*/, const double &ivtype, double *dis,
            double *gam, double *np, const double &cut) {
  const long length = std::isfinite(L) ? std::lround(L) : 0;
  if (length > 0 && dis && gam && np) {
    std::fill(dis, dis + length, 0.0);
    std::fill(gam, gam + length, 0.0);
    std::fill(np, np + length, 0.0);
  }
  const long lags = std::isfinite(nlag) ? std::lround(nlag) : 0;
  const long count = std::isfinite(nd) ? std::lround(nd) : 0;
  if (!dis || !gam || !np || !x || !y || !z || !v || lags < 1 || length < lags + 2 || count < 2 ||
      !(xlag > 0.0))
    return;
  const double tolerance = xltol > 0.0 ? xltol : 0.5 * xlag;
  const double epsilon = std::max(eps, 0.0);
  const double maxDistance = (lags + 0.5) * xlag;
  const bool indicator = std::lround(ivtype) == 10;

  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    if (!(v[i] >= tmin && v[i] < tmax))
      continue;
    const double value = indicator ? (v[i] <= cut ? 1.0 : 0.0) : v[i];
    points.push_back({x[i], y[i], z[i], value});
  }
  // Sorted by easting, the pairs of a point end where the easting gap passes the
  // largest separation that counts.
  std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.x < b.x; });

  Direction d{};
  d.ux = std::sin(azm * kDegree);
  d.uy = std::cos(azm * kDegree);
  d.anyAzimuth = atol >= 90.0;
  d.cosAtol = ToleranceCosine(atol);
  d.bandH = bandwh;
  d.cosDip = std::cos(dip * kDegree);
  d.sinDip = std::sin(dip * kDegree);
  d.anyDip = dtol >= 90.0;
  d.cosDtol = ToleranceCosine(dtol);
  d.bandV = bandwd;

  const std::size_t n = points.size();
  const std::size_t slots = static_cast<std::size_t>(lags) + 2;
  // Fixed chunks of first points, each with its own sums, added in chunk order: the
  // result does not depend on how many threads ran.
  const std::size_t chunkCount = std::min<std::size_t>(64, std::max<std::size_t>(1, n / 64));
  std::vector<std::vector<LagSums>> partial(chunkCount, std::vector<LagSums>(slots));
  auto runChunk = [&](std::size_t c) {
    std::vector<LagSums> &sums = partial[c];
    // chunks of equal pair counts: point i has about n - i later partners
    auto bound = [&](std::size_t k) {
      const double f = 1.0 - std::sqrt(1.0 - static_cast<double>(k) / chunkCount);
      return std::min(n, static_cast<std::size_t>(std::llround(f * n)));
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
        long first, last;
        if (h <= epsilon) {
          first = last = 1;
        } else {
          first = std::max(0L, static_cast<long>(std::ceil((h - tolerance) / xlag))) + 2;
          last = std::min(lags, static_cast<long>(std::floor((h + tolerance) / xlag))) + 2;
          while (first <= last && std::fabs(h - (first - 2) * xlag) > tolerance)
            ++first;
          while (last >= first && std::fabs(h - (last - 2) * xlag) > tolerance)
            --last;
          if (first > last || !Accepts(d, dx, dy, dz, h, epsilon))
            continue;
        }
        const double diff = b.value - a.value;
        for (long l = first; l <= last; ++l) {
          LagSums &s = sums[static_cast<std::size_t>(l - 1)];
          s.pairs += 1.0;
          s.distance += h;
          s.squares += diff * diff;
        }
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
  for (std::size_t l = 0; l < slots; ++l) {
    LagSums total;
    for (const auto &sums : partial) {
      total.pairs += sums[l].pairs;
      total.distance += sums[l].distance;
      total.squares += sums[l].squares;
    }
    if (total.pairs > 0.0) {
      dis[l] = total.distance / total.pairs;
      gam[l] = total.squares / (2.0 * total.pairs);
      np[l] = total.pairs;
    }
  }
}

} // namespace variography
