/*
 * Checks variofitnew through the files it exchanges with its caller. A test puts variofitIN.txt in
 * the scratch folder, built from a Request by WriteInput or given as literal text, calls
 * variofitnew(folder), then reads variofitOUT.txt through ReadOutput or, where a refusal is
 * expected, the first line of variofit.dbg. Good fits are judged in two ways: by their weighted
 * error (Wsse) against reference fits from CSV files, and by how closely a known model comes back
 * from lags computed with Gamma. The cases of one test share its folder, so what one case leaves
 * there is present when the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/variography/Variography.h"
#include "tests/platform/variography/VariographyTestSupport.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;
using variography::variofitnew;
using variography::test::ReadReference;

namespace {

// The pair count is a double because Wsse uses it as a weight; a whole count below a million still
// prints without a point or an exponent in WriteInput.
struct LagRow {
  double h, gamma, pairs;
};

// WriteInput takes one azimuth per direction by index, so azimuths needs at least as many entries
// as directions. The number of structures is separate from the list of allowed models: two
// structures of one model would be structures = 2 with a single entry in models.
struct Request {
  std::vector<std::vector<LagRow>> directions; // major, then minor
  std::vector<double> azimuths;
  int structures = 1;
  std::vector<int> models;
  // Wsse applies the same rounding, so the error is measured against the numbers variofitnew read
  // and not against the unrounded lags.
  bool roundLikeTheProgram = true; // h to 3 decimals, gamma to 5
};

// With decimals below 0 the number gets 17 significant digits, enough for a double to read back
// unchanged. Otherwise it is fixed to that many decimals and then shortened: 12.500 becomes "12.5"
// and 3.000 becomes "3".
std::string Num(double v, int decimals = -1) {
  char b[64];
  if (decimals >= 0)
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
  else
    std::snprintf(b, sizeof b, "%.17g", v);
  std::string s = b;
  // Without this test a whole number would lose zeros that count: "150" would become "15".
  if (s.find('.') != std::string::npos) { // the general number form drops trailing zeros
    while (s.back() == '0')
      s.pop_back();
    if (s.back() == '.')
      s.pop_back();
  }
  return s;
}

// variofitIN.txt as the program writes it.
void WriteInput(const fs::path &folder, const Request &r) {
  // Binary mode keeps each "\r\n" as written on every platform; a text stream on Windows would
  // turn it into "\r\r\n".
  std::ofstream out(folder / "variofitIN.txt", std::ios::binary);
  // The two layouts differ in more than the count: with two directions the lag counts share a line
  // and so do the azimuths, with one direction each value stands alone between blanks.
  const bool two = r.directions.size() == 2;
  out << (two ? "2" : "1") << "\r\n";
  if (two) {
    out << r.directions[0].size() << ' ' << r.directions[1].size() << "\r\n";
    out << Num(r.azimuths[0]) << ' ' << Num(r.azimuths[1]) << "\r\n";
  } else {
    out << ' ' << r.directions[0].size() << " \r\n";
    // A minus sign takes the place of the leading blank: 35 is written as " 35 " and -35 as "-35
    // ".
    out << (r.azimuths[0] < 0 ? "" : " ") << Num(r.azimuths[0]) << " \r\n";
  }
  out << r.structures << "\r\n2\r\n";
  // The count is followed by a blank and each model brings its own, so models 1 and 2 give "2  1
  // 2".
  out << r.models.size() << ' ';
  for (int m : r.models)
    out << ' ' << m;
  out << "\r\n1\r\n";
  const std::string gap = "     ";
  // All lags of the major direction come before those of the minor one, and the number in front
  // starts again at 2 for each direction.
  for (const auto &lags : r.directions)
    for (std::size_t i = 0; i < lags.size(); ++i)
      out << i + 2 << gap << Num(lags[i].h, r.roundLikeTheProgram ? 3 : -1) << gap
          << Num(lags[i].gamma, r.roundLikeTheProgram ? 5 : -1) << gap << lags[i].pairs << gap << "22.5"
          << gap << "22.5\r\n";
}

// The order of the fields matters: the recovery test fills them by position in braces, and
// ReadOutput reads a structure's items in this same order.
struct Model {
  double nugget = 0;
  struct S {
    int model;
    double cc, angle, amaj, amin;
  };
  std::vector<S> structures;
};

// variofitOUT.txt: items separated by commas or line ends.
bool ReadOutput(const fs::path &folder, Model &m) {
  // Structures are appended to m, so the caller passes a fresh Model. A missing file gives false
  // and leaves m as it was.
  std::ifstream in(folder / "variofitOUT.txt", std::ios::binary);
  if (!in)
    return false;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // With both kinds of separator turned into blanks, one chain of >> reads either layout:
  // "0.5,1\r\n1,2" becomes the items 0.5, 1, 1 and 2.
  for (char &c : text)
    if (c == ',' || c == '\r' || c == '\n')
      c = ' ';
  std::istringstream items(text);
  double s = 0;
  items >> m.nugget >> s;
  // If the count cannot be read, s is 0 and the loop does not run.
  for (int k = 0; k < static_cast<int>(s); ++k) {
    Model::S st{};
    double model = 0;
    items >> model >> st.cc >> st.angle >> st.amaj >> st.amin;
    st.model = static_cast<int>(model);
    m.structures.push_back(st);
  }
  // A failed read makes the later ones fail too, so this one test covers all items: a file cut
  // short gives false even though m already holds some structures. Reaching the end of the text
  // right after the last number is not a failure.
  return static_cast<bool>(items);
}

double Unit(int model, double h, double a) {
  const double r = h / a;
  if (model == 1)
    return r >= 1 ? 1 : 1.5 * r - 0.5 * r * r * r;
  if (model == 2)
    return 1 - std::exp(-r);
  return 1 - std::exp(-r * r);
}

// The direction is an index into Request::directions, not an angle: 0 takes the major range,
// anything else the minor one.
double Gamma(const Model &m, double h, int direction) {
  double g = m.nugget;
  for (const auto &s : m.structures)
    g += s.cc * Unit(s.model, h, direction == 0 ? s.amaj : s.amin);
  return g;
}

// Weighted squared error with gstat's fit.method 7 weights N / h^2, on the lags as
// written to the input file.
double Wsse(const Model &m, const Request &r) {
  double sum = 0;
  for (std::size_t d = 0; d < r.directions.size(); ++d)
    for (const LagRow &l : r.directions[d]) {
      const double h = r.roundLikeTheProgram ? std::round(l.h * 1e3) / 1e3 : l.h;
      const double g = r.roundLikeTheProgram ? std::round(l.gamma * 1e5) / 1e5 : l.gamma;
      const double e = g - Gamma(m, h, static_cast<int>(d));
      // With 40 pairs at h = 5 and a misfit of 0.1 a lag adds 40 / 25 * 0.01 = 0.016. The division
      // needs h above 0, so lags passed here must not sit at distance 0.
      sum += l.pairs / (h * h) * e * e;
    }
  return sum;
}

class VariogramFit : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test, so this runs before each of them, but
  // not between the cases inside one.
  void SetUp() override { folder = kova::test::MakeScratchFolder("variofit"); }
  fs::path folder;
};

int ModelNumber(const std::string &gstatName) {
  return gstatName == "Sph" ? 1 : gstatName == "Exp" ? 2 : gstatName == "Gau" ? 3 : 0;
}

} // namespace

// The reference fit sets an upper bound for the error, not a target for the parameters: a
// different nugget or range passes as long as the lags are matched no worse.
TEST_F(VariogramFit, FitsAtLeastAsWellAsGstat) {
  const auto lags = ReadReference("fitlags.csv");
  const auto fits = ReadReference("fits.csv");
  ASSERT_GE(lags.rows.size(), 8u);
  ASSERT_EQ(fits.rows.size(), 4u);
  std::vector<LagRow> rows;
  for (std::size_t i = 0; i < lags.rows.size(); ++i)
    rows.push_back({lags.Number(i, "dist"), lags.Number(i, "gamma"), lags.Number(i, "np")});
  for (std::size_t f = 0; f < fits.rows.size(); ++f) {
    Request r;
    r.directions = {rows};
    r.azimuths = {35};
    const std::string first = fits.Text(f, "model1"), second = fits.Text(f, "model2");
    r.models = {ModelNumber(first)};
    // A second structure is asked for only if its model differs from the first; the same model
    // named twice stays a request for one structure.
    if (!second.empty() && ModelNumber(second) != ModelNumber(first)) {
      r.structures = 2;
      r.models.push_back(ModelNumber(second));
      // The models go into the file in ascending order, so a reference case of Exp with Sph is
      // requested as 1 2.
      std::sort(r.models.begin(), r.models.end());
    }
    WriteInput(folder, r);
    ASSERT_TRUE(variofitnew(folder)) << fits.Text(f, "case");
    Model m;
    ASSERT_TRUE(ReadOutput(folder, m)) << fits.Text(f, "case");
    const double gstat = fits.Number(f, "wsse");
    // The relative slack of one part in a million absorbs the last digits of the reference value
    // and of the sums.
    EXPECT_LE(Wsse(m, r), gstat * (1 + 1e-6)) << fits.Text(f, "case");
    for (const auto &s : m.structures) {
      // One direction says nothing about anisotropy, so the angle must be the azimuth given and
      // both ranges must be exactly equal.
      EXPECT_EQ(s.angle, 35);
      EXPECT_EQ(s.amin, s.amaj);
      EXPECT_GE(s.cc, 0);
    }
    EXPECT_GE(m.nugget, 0);
    // With two structures allowed, neither their number nor their order is checked; the error
    // bound above is what counts there.
    if (r.structures == 1) {
      ASSERT_EQ(m.structures.size(), 1u);
      EXPECT_EQ(m.structures[0].model, r.models[0]);
    }
  }
}

// The lags are computed from the model without noise, so the true parameters give zero error and
// the fitted ones can be compared with them directly.
TEST_F(VariogramFit, RecoversTheModelThatMadeTheLags) {
  struct Case {
    const char *name;
    Model truth;
    bool twoDirections;
  };
  const Case cases[] = {
      {"spherical", {0.5, {{1, 2.0, 0, 30, 30}}}, false},
      {"exponential", {0.0, {{2, 3.0, 0, 12, 12}}}, false},
      {"gaussian", {0.2, {{3, 1.5, 0, 20, 20}}}, false},
      {"anisotropic spherical", {0.4, {{1, 2.5, 0, 40, 15}}}, true},
      {"spherical + exponential", {0.3, {{1, 1.0, 0, 10, 10}, {2, 2.0, 0, 40, 40}}}, false},
  };
  for (const Case &c : cases) {
    Request r;
    r.roundLikeTheProgram = false;
    r.structures = static_cast<int>(c.truth.structures.size());
    // Each model number is listed once, however many structures use it; r.structures carries the
    // full count.
    for (const auto &s : c.truth.structures)
      if (std::find(r.models.begin(), r.models.end(), s.model) == r.models.end())
        r.models.push_back(s.model);
    const int directions = c.twoDirections ? 2 : 1;
    r.azimuths = c.twoDirections ? std::vector<double>{60, 150} : std::vector<double>{60};
    for (int d = 0; d < directions; ++d) {
      std::vector<LagRow> rows;
      for (int k = 1; k <= 16; ++k) {
        // The second direction is shifted by 0.37, so its lags start at 4.37 instead of 4. The
        // distances run to 64, past the longest range of 40, so the lags also show where a
        // spherical model levels off.
        const double h = 4.0 * k + 0.37 * d;
        rows.push_back({h, Gamma(c.truth, h, d), 50.0 + 13 * k});
      }
      r.directions.push_back(rows);
    }
    WriteInput(folder, r);
    ASSERT_TRUE(variofitnew(folder)) << c.name;
    Model m;
    ASSERT_TRUE(ReadOutput(folder, m)) << c.name;
    ASSERT_EQ(m.structures.size(), c.truth.structures.size()) << c.name;
    // The added 0.1 keeps a tolerance where the true nugget is 0: it is 1e-5 there and 6e-5 for a
    // nugget of 0.5.
    EXPECT_NEAR(m.nugget, c.truth.nugget, 1e-4 * (c.truth.nugget + 0.1)) << c.name;
    // Structures are compared by position, so the fit has to write the spherical one before the
    // exponential one.
    for (std::size_t s = 0; s < m.structures.size(); ++s) {
      const auto &want = c.truth.structures[s];
      const auto &got = m.structures[s];
      EXPECT_EQ(got.model, want.model) << c.name;
      EXPECT_NEAR(got.cc, want.cc, 1e-4 * want.cc) << c.name;
      EXPECT_NEAR(got.amaj, want.amaj, 1e-4 * want.amaj) << c.name;
      EXPECT_NEAR(got.amin, want.amin, 1e-4 * want.amin) << c.name;
      // The angle expected is the azimuth of the first, major direction; the 0 in the truth tables
      // is a filler that nothing compares.
      EXPECT_EQ(got.angle, 60) << c.name;
    }
  }
}

TEST_F(VariogramFit, BadInputLeavesNoOutputButAReason) {
  const std::string lagLines =
      "2     5     1.2     40     22.5     22.5\r\n3     10     2.3     60     22.5     22.5\r\n";
  struct Case {
    const char *name;
    std::string input; // empty: no input file
  };
  const Case cases[] = {
      {"no input file", ""},
      {"no lag lines (nothing chosen)", "2\r\n2 2\r\n10 100\r\n1\r\n2\r\n1  1\r\n1\r\n"},
      {"no model allowed", "1\r\n 2 \r\n 10 \r\n1\r\n2\r\n0 \r\n1\r\n" + lagLines},
      {"unknown model", "1\r\n 2 \r\n 10 \r\n1\r\n2\r\n1  4\r\n1\r\n" + lagLines},
      {"text in a lag line",
       "1\r\n 2 \r\n 10 \r\n1\r\n2\r\n1  1\r\n1\r\n2     5     x     40\r\n" + lagLines},
      {"a variogram that is 0 everywhere", "1\r\n 2 \r\n 10 \r\n1\r\n2\r\n1  1\r\n1\r\n2     5     0     40  "
                                           "   22.5     22.5\r\n3     10     0     "
                                           "60     22.5     22.5\r\n"},
      {"only lags at distance 0",
       "1\r\n 1 \r\n 10 \r\n1\r\n2\r\n1  1\r\n1\r\n2     0     1.5     40     22.5     22.5\r\n"},
  };
  for (const Case &c : cases) {
    // The folder still holds the previous case's input, which would otherwise serve the case that
    // is meant to have none.
    fs::remove(folder / "variofitIN.txt");
    if (!c.input.empty())
      std::ofstream(folder / "variofitIN.txt", std::ios::binary) << c.input;
    // A readable older result is planted before each call, so the test shows that a refused fit
    // removes it and does not merely refrain from writing.
    std::ofstream(folder / "variofitOUT.txt", std::ios::binary) << "0.5\r\n1\r\n1\r\n2\r\n0\r\n30\r\n30\r\n";
    EXPECT_FALSE(variofitnew(folder)) << c.name;
    EXPECT_FALSE(fs::exists(folder / "variofitOUT.txt"))
        << c.name << ": an older fit must not pass for this one";
    std::ifstream debug(folder / "variofit.dbg");
    std::string reason;
    std::getline(debug, reason);
    // Searching backwards from position 0 can match there alone, which makes this a test of how
    // the line begins.
    EXPECT_EQ(reason.rfind("No output written: ", 0), 0u) << c.name << ": " << reason;
    // The opening words take 19 characters, so at least seven more must follow, counting any
    // carriage return that getline leaves.
    EXPECT_GT(reason.size(), 25u) << c.name << ": the reason follows";
  }
  // the same lags with a model allowed do fit
  std::ofstream(folder / "variofitIN.txt", std::ios::binary)
      << "1\r\n 2 \r\n 10 \r\n1\r\n2\r\n1  2\r\n1\r\n" + lagLines;
  // Counterpart to the refusals: nearly the same text with an allowed model gives a fit. The last
  // refused case left no output file, so the one found here is new.
  EXPECT_TRUE(variofitnew(folder));
  EXPECT_TRUE(fs::exists(folder / "variofitOUT.txt"));
}

// Counts far beyond what the file holds are refused for what they count, not read as some
// other count.
TEST_F(VariogramFit, CountsBeyondTheFileAreRefusedForWhatTheyCount) {
  const std::string lagLines =
      "2     5     1.2     40     22.5     22.5\r\n3     10     2.3     60     22.5     22.5\r\n";
  // 1e300 and 1E+19 both exceed a signed 64-bit integer, so a plain conversion could not hold
  // them. They must give the same reason as an ordinary shortfall, such as 3 lags announced and 2
  // present.
  const struct {
    std::string input, reason;
  } cases[] = {
      {"1\r\n 1e300 \r\n 10 \r\n1\r\n2\r\n1  1\r\n1\r\n" + lagLines,
       "variofitIN.txt holds fewer lag lines than its counts say"},
      {"2\r\n2 1E+19\r\n10 100\r\n1\r\n2\r\n1  1\r\n1\r\n" + lagLines + lagLines,
       "variofitIN.txt holds fewer lag lines than its counts say"},
      {"1\r\n 3 \r\n 10 \r\n1\r\n2\r\n1  1\r\n1\r\n" + lagLines,
       "variofitIN.txt holds fewer lag lines than its counts say"},
      {"1\r\n 2 \r\n 10 \r\n1\r\n2\r\n1e300  1\r\n1\r\n" + lagLines,
       "line 6 of variofitIN.txt does not list its models"},
      {"1\r\n 2 \r\n 10 \r\n1\r\n2\r\n2  1\r\n1\r\n" + lagLines,
       "line 6 of variofitIN.txt does not list its models"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.input);
    std::ofstream(folder / "variofitIN.txt", std::ios::binary) << c.input;
    EXPECT_FALSE(variofitnew(folder));
    EXPECT_FALSE(fs::exists(folder / "variofitOUT.txt"));
    std::ifstream debug(folder / "variofit.dbg");
    std::string reason;
    std::getline(debug, reason);
    // getline drops just the newline, so the carriage return before it is part of the text
    // compared.
    EXPECT_EQ(reason, "No output written: " + c.reason + "\r");
  }
}
