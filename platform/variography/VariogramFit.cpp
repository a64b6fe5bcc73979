/*
 * Fits a nugget and one or two nested structures to experimental variogram lags read from a text
 * file and writes the model to another. The entry point parses the input, hands it to the model
 * selection and writes the result only after that has returned. Selection tries the allowed models
 * singly and, if wanted, in pairs. For each choice an outer search moves the logarithms of the
 * ranges, while an inner linear solve finds the best nugget and contributions for those ranges.
 * Bad input and unusable fits leave this path as exceptions.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <Eigen/Dense>

#include "platform/gislib/WorkFiles.h"
#include "platform/variography/NelderMead.h"

#include "platform/variography/Variography.h"

namespace variography {

namespace fs = std::filesystem;

namespace {

using FitFailure = gislib::InputError;

// Holds the second to fourth numbers of a lag line; the direction comes from the block the line
// stands in.
struct Lag {
  int direction; // 0 major, 1 minor
  double h;
  double gamma;
  double pairs;
};

struct FitInput {
  int directions = 1;
  std::vector<double> azimuths;
  int structuresWanted = 1;
  std::vector<int> models; // allowed: 1 spherical, 2 exponential, 3 Gaussian
  std::vector<Lag> lags;
};

// With a single direction minorRange equals majorRange, which makes the structure isotropic.
struct Structure {
  int model = 1;
  double contribution = 0.0;
  double majorRange = 0.0;
  double minorRange = 0.0;
};

// The infinite starting error lets the first fit with a finite error win a plain "less than"
// comparison.
struct Fit {
  double nugget = 0.0;
  std::vector<Structure> structures;
  double wsse = std::numeric_limits<double>::infinity();
};

// Unit structure (sill 1) at separation h for range a; no practical-range factor.
double UnitVariogram(int model, double h, double a) {
  // At h = 5 and a = 10, r is 0.5: the spherical model gives 0.5 * (1.5 - 0.125) = 0.6875, the
  // exponential about 0.393 and the Gaussian about 0.221. expm1 keeps the digits that 1 - exp(-r)
  // would lose at small r.
  const double r = h / a;
  switch (model) {
  case 1:
    return r >= 1.0 ? 1.0 : r * (1.5 - 0.5 * r * r);
  case 2:
    return -std::expm1(-r);
  default:
    return -std::expm1(-r * r);
  }
}

// ---- reading variofitIN.txt ----

std::vector<double> Numbers(const std::string &line, int lineNo) {
  std::vector<double> out;
  for (std::string_view item : gislib::SplitItems(line)) {
    double v = 0;
    if (!gislib::ParseNumber(item, v))
      throw FitFailure("line " + std::to_string(lineNo) + " of variofitIN.txt is not a list of numbers");
    out.push_back(v);
  }
  return out;
}

// Infinity and NaN fail as well, since their difference is NaN and the comparison is then false.
// Callers can therefore round an accepted value without a separate test for finiteness.
bool IsWhole(double v) {
  return std::fabs(v - std::round(v)) < 1e-9;
}

FitInput ReadInput(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw FitFailure("cannot open " + file.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  if (lines.size() < 7)
    throw FitFailure("variofitIN.txt holds fewer than 7 lines");
  auto need = [&](int lineNo, std::size_t count) {
    auto v = Numbers(lines[static_cast<std::size_t>(lineNo - 1)], lineNo);
    if (v.size() < count)
      throw FitFailure("line " + std::to_string(lineNo) + " of variofitIN.txt holds fewer than " +
                       std::to_string(count) + " numbers");
    return v;
  };
  FitInput input;
  const double directions = need(1, 1)[0];
  if (directions != 1.0 && directions != 2.0)
    throw FitFailure("the number of directions must be 1 or 2");
  input.directions = static_cast<int>(directions);
  const auto counts = need(2, static_cast<std::size_t>(input.directions));
  input.azimuths = need(3, static_cast<std::size_t>(input.directions));
  const double wanted = need(4, 1)[0];
  if (wanted != 1.0 && wanted != 2.0)
    throw FitFailure("the number of structures must be 1 or 2");
  input.structuresWanted = static_cast<int>(wanted);
  const auto models = need(6, 1);
  // The first number counts the models after it: "2 1 3" allows spherical and Gaussian. The count
  // is checked against the numbers present before the loop indexes them.
  if (!IsWhole(models[0]) || models[0] < 0 || std::round(models[0]) > static_cast<double>(models.size() - 1))
    throw FitFailure("line 6 of variofitIN.txt does not list its models");
  for (long k = 0; k < std::lround(models[0]); ++k) {
    const double m = models[static_cast<std::size_t>(k) + 1];
    if (m != 1.0 && m != 2.0 && m != 3.0)
      throw FitFailure("unknown model " + lines[5]);
    // A repeated model is dropped, so the selection does not run the same fit twice.
    if (std::find(input.models.begin(), input.models.end(), static_cast<int>(m)) == input.models.end())
      input.models.push_back(static_cast<int>(m));
  }
  std::size_t next = 7;
  for (int d = 0; d < input.directions; ++d) {
    const double count = counts[static_cast<std::size_t>(d)];
    if (!IsWhole(count) || count < 0)
      throw FitFailure("a lag count of variofitIN.txt is not a whole number");
    // `next` never passes lines.size(), because each block is checked here before it is consumed;
    // the unsigned subtraction thus cannot wrap.
    if (std::round(count) > static_cast<double>(lines.size() - next))
      throw FitFailure("variofitIN.txt holds fewer lag lines than its counts say");
    const auto n = static_cast<std::size_t>(std::lround(count));
    for (std::size_t k = 0; k < n; ++k, ++next) {
      const auto v = need(static_cast<int>(next) + 1, 4);
      input.lags.push_back({d, v[1], v[2], v[3]});
    }
  }
  return input;
}

// ---- the fit ----

// The lags that carry weight (gstat's fit.method 7: N / h^2).
struct WeightedLag {
  int direction;
  double h, gamma, weight;
};

// Holds the usable lags and the largest separation, both fixed by the constructor, so fits for
// different models do not affect each other. Check Empty() before calling Best(): without lags the
// largest separation is 0 and its logarithm gives no starting range.
class Fitter {
public:
  Fitter(const FitInput &input) : mDirections(input.directions) {
    // A lag at distance 0 would divide by zero in the weight, and one without pairs carries no
    // information. 200 pairs at h = 10 weigh 200 / 100 = 2.
    for (const Lag &l : input.lags)
      if (l.h > 0.0 && l.pairs > 0.0)
        mLags.push_back({l.direction, l.h, l.gamma, l.pairs / (l.h * l.h)});
    for (const auto &l : mLags) {
      mMaxH = std::max(mMaxH, l.h);
      mMaxGamma = std::max(mMaxGamma, l.gamma);
    }
  }

  bool Empty() const { return mLags.empty(); }

  // Best fit with the given structure models: ranges by Nelder-Mead over their
  // logarithms from several starts, nugget and contributions by non-negative least
  // squares for every trial set of ranges.
  Fit Best(const std::vector<int> &models) const {
    // The parameters lie structure by structure: two structures in two directions give major 1,
    // minor 1, major 2, minor 2. Evaluate() depends on this layout.
    const int perStructure = mDirections;
    const int dims = perStructure * static_cast<int>(models.size());
    const double fractions[] = {0.15, 0.4, 1.0};
    Fit best;
    std::vector<double> start(static_cast<std::size_t>(dims));
    const int combos = models.size() == 1 ? 3 : 9;
    for (int c = 0; c < combos; ++c) {
      for (std::size_t s = 0; s < models.size(); ++s) {
        // The first structure cycles fastest through the fractions. Of the nine starts for two
        // structures, c = 5 gives the first 1.0 and the second 0.4 of the largest lag distance.
        const double f = fractions[s == 0 ? c % 3 : c / 3];
        for (int d = 0; d < perStructure; ++d)
          start[s * perStructure + d] = std::log(f * mMaxH);
      }
      std::vector<double> theta = Minimise(models, start);
      Fit fit = Evaluate(models, theta);
      if (fit.wsse < best.wsse)
        best = fit;
    }
    return best;
  }

  double MaxH() const { return mMaxH; }

private:
  // The exponential keeps a range positive, and the bounds keep h / a finite however far the
  // search wanders. Beyond a bound the error no longer changes with that parameter.
  double Range(double logRange) const { return std::clamp(std::exp(logRange), 1e-6 * mMaxH, 1e3 * mMaxH); }

  Fit Evaluate(const std::vector<int> &models, const std::vector<double> &theta) const {
    const std::size_t k = models.size() + 1;
    const std::size_t m = mLags.size();
    Eigen::MatrixXd a(m, k);
    Eigen::VectorXd b(m);
    for (std::size_t j = 0; j < m; ++j) {
      const WeightedLag &l = mLags[j];
      // Rows of the matrix and the right side are scaled by the root of the weight, so the plain
      // squared residual of the system is the weighted error.
      const double w = std::sqrt(l.weight);
      a(j, 0) = w;
      for (std::size_t s = 0; s < models.size(); ++s) {
        const double range = Range(theta[s * mDirections + (mDirections == 2 ? l.direction : 0)]);
        a(j, s + 1) = w * UnitVariogram(models[s], l.h, range);
      }
      b(j) = w * l.gamma;
    }
    // Non-negative least squares by trying every set of free coefficients (at most 8):
    // the best feasible subset is the constrained optimum.
    Fit best;
    // Bit 0 frees the nugget and bit s + 1 structure s. With one structure the masks 1, 2 and 3
    // try the nugget alone, the structure alone and both.
    for (unsigned mask = 1; mask < (1u << k); ++mask) {
      std::vector<int> columns;
      for (std::size_t c = 0; c < k; ++c)
        if (mask & (1u << c))
          columns.push_back(static_cast<int>(c));
      Eigen::MatrixXd sub(m, columns.size());
      for (std::size_t c = 0; c < columns.size(); ++c)
        sub.col(static_cast<Eigen::Index>(c)) = a.col(columns[c]);
      const Eigen::VectorXd x = sub.colPivHouseholderQr().solve(b);
      bool feasible = x.allFinite();
      for (Eigen::Index c = 0; c < x.size() && feasible; ++c)
        feasible = x(c) >= 0.0;
      if (!feasible)
        continue;
      const double wsse = (sub * x - b).squaredNorm();
      if (wsse < best.wsse) {
        best.wsse = wsse;
        // Coefficients outside the subset stay 0, so a structure that was left out is still
        // listed, with contribution 0.
        std::vector<double> coef(k, 0.0);
        for (std::size_t c = 0; c < columns.size(); ++c)
          coef[static_cast<std::size_t>(columns[c])] = x(static_cast<Eigen::Index>(c));
        best.nugget = coef[0];
        best.structures.clear();
        for (std::size_t s = 0; s < models.size(); ++s) {
          Structure st;
          st.model = models[s];
          st.contribution = coef[s + 1];
          st.majorRange = Range(theta[s * mDirections]);
          st.minorRange = mDirections == 2 ? Range(theta[s * mDirections + 1]) : st.majorRange;
          best.structures.push_back(st);
        }
      }
    }
    // Reached when no subset was accepted, as the loop does not try the empty one. The error is
    // then that of a model equal to 0 everywhere.
    if (best.structures.empty()) { // all zero is always feasible
      best.wsse = b.squaredNorm();
      best.nugget = 0.0;
      for (std::size_t s = 0; s < models.size(); ++s) {
        const double r = Range(theta[s * mDirections]);
        best.structures.push_back(
            {models[s], 0.0, r, mDirections == 2 ? Range(theta[s * mDirections + 1]) : r});
      }
    }
    return best;
  }

  // Each restart builds a fresh simplex around the best point so far, which can free a search
  // whose simplex has collapsed too early. The step 0.5 multiplies a range by about 1.65. An equal
  // value is still taken over, but only a real decrease earns another restart.
  std::vector<double> Minimise(const std::vector<int> &models, std::vector<double> theta) const {
    auto f = [&](const std::vector<double> &t) { return Evaluate(models, t).wsse; };
    double current = f(theta);
    for (int restart = 0; restart < 8; ++restart) {
      std::vector<double> next = NelderMead(f, theta, 0.5);
      const double value = f(next);
      const bool improved = value < current * (1.0 - 1e-13) || (current > 0 && value == 0);
      if (value <= current) {
        theta = next;
        current = value;
      }
      if (!improved)
        break;
    }
    return theta;
  }

  int mDirections;
  std::vector<WeightedLag> mLags;
  double mMaxH = 0.0;
  double mMaxGamma = 0.0;
};

// Throws instead of returning a model that cannot be used, so the caller can write whatever comes
// back.
Fit FitModel(const FitInput &input) {
  const Fitter fitter(input);
  if (fitter.Empty())
    throw FitFailure("no lag with a positive distance and pairs to fit");
  if (input.models.empty())
    throw FitFailure("no model is allowed");
  Fit best;
  for (int m : input.models) {
    Fit fit = fitter.Best({m});
    if (fit.wsse < best.wsse)
      best = fit;
  }
  if (input.structuresWanted == 2) {
    Fit bestTwo;
    // Starting j at i takes each unordered pair once and includes a model paired with itself,
    // which can describe two ranges of the same shape. Three models give six pairs.
    for (std::size_t i = 0; i < input.models.size(); ++i)
      for (std::size_t j = i; j < input.models.size(); ++j) {
        Fit fit = fitter.Best({input.models[i], input.models[j]});
        if (fit.wsse < bestTwo.wsse)
          bestTwo = fit;
      }
    // Two structures only when both carry a contribution and they fit better than one.
    const bool bothCount = bestTwo.structures.size() == 2 && bestTwo.structures[0].contribution > 0.0 &&
                           bestTwo.structures[1].contribution > 0.0;
    if (bothCount && bestTwo.wsse < best.wsse * (1.0 - 1e-9)) {
      best = bestTwo;
    } else if (bestTwo.wsse < best.wsse) {
      // one of the two vanished: keep the structure that carries the sill
      Fit one = bestTwo;
      one.structures.erase(std::remove_if(one.structures.begin(), one.structures.end(),
                                          [](const Structure &s) { return s.contribution <= 0.0; }),
                           one.structures.end());
      // When the nugget alone fits best, both structures are gone; one is put back with
      // contribution 0 so that the model still has a structure.
      if (one.structures.empty())
        one.structures.push_back(bestTwo.structures.front());
      else if (one.structures.size() == 2)
        one.structures.resize(1);
      best = one;
    }
  }
  // The shorter structure comes first in the output, whichever order the search found them in.
  std::sort(best.structures.begin(), best.structures.end(),
            [](const Structure &a, const Structure &b) { return a.majorRange < b.majorRange; });
  for (const Structure &s : best.structures)
    if (!std::isfinite(s.contribution) || !std::isfinite(s.majorRange) || !std::isfinite(s.minorRange))
      throw FitFailure("the fit did not converge");
  if (!std::isfinite(best.nugget))
    throw FitFailure("the fit did not converge");
  // Nugget 0.2 with contributions 0.5 and 0.3 gives a sill of 1.
  double sill = best.nugget;
  for (const Structure &s : best.structures)
    sill += s.contribution;
  // A model without sill would make every kriging system singular.
  if (!(sill > 0.0))
    throw FitFailure("the experimental variograms are 0 at every lag: no model to fit");
  return best;
}

// ---- writing variofitOUT.txt ----

void AppendItem(std::string &out, double v) {
  gislib::AppendNumber(out, v);
  out += "\r\n";
}

// Writes the nugget and the number of structures, then five items for each structure, so two
// structures make 12 items. The order is the file's only structure, since no item is labelled.
std::string Format(const Fit &fit, double angle) {
  std::string out;
  AppendItem(out, fit.nugget);
  AppendItem(out, static_cast<double>(fit.structures.size()));
  for (const Structure &s : fit.structures) {
    AppendItem(out, s.model);
    AppendItem(out, s.contribution);
    AppendItem(out, angle);
    AppendItem(out, s.majorRange);
    AppendItem(out, s.minorRange);
  }
  return out;
}

} // namespace

bool variofitnew() {
  return variofitnew(fs::path("."));
}

bool variofitnew(const fs::path &folder) {
  // On failure no output is left, so an older fit cannot pass for this one.
  return gislib::RunEstimation(folder, "variofit.dbg", "variofitOUT.txt", [&](gislib::CallFiles &files) {
    const FitInput input = ReadInput(folder / "variofitIN.txt");
    const Fit fit = FitModel(input);
    // ReadInput has ensured at least one azimuth. The first one is the major direction and is
    // written as the angle of every structure.
    gislib::WriteFileAtomically(files.outputFile, Format(fit, input.azimuths.front()));
  });
}

} // namespace variography
