#include "risklib/ui/ecological/frmEcoBenchmarkShowBIO.h"

namespace {

const std::string kHandbook = "\"Environmental Contaminants in Wildlife Interpreting Tissue Concentrations\" "
                              "edited by the handbook's editors";

frmEcoBenchmarkShow::Layout Biota() {
  frmEcoBenchmarkShow::Layout l;
  l.medium = 5;
  l.objectName = "frmEcoBenchmarkShowBIO";
  l.designCaption = "Tissue Residue Ecological Benchmark Retrieval";
  l.width = 11040;
  l.height = 7785;
  l.captions = {"Biota Ecological Benchmark Retrieval (mg/kg)",
                "Biota Ecological Benchmark Ratios (mg/kg)/(mg/kg)",
                "Biota Ecological Benchmark Screening Results"};
  l.reportTitles = {"Tissue Residue Benchmarks", "Tissue Residue Ratios", "Tissue Residue Screens"};
  l.helpContextId = 3026;
  l.benchmarkFrame = "Tissue Residue Benchmarks";
  l.boxName = "chkBIOBench";
  l.defaultFileName = "biobenchmarks.csv";
  const std::string nysdec = "New York State Department for Environmental Conservation : Fish flesh criteria "
                             "for piscivorous wildlife";
  l.boxes = {
      {"Fish Tissue 1985", 240, 2400, 2535,
       "British Columbia Ministry of Environment- fish tissue concentrations protective of fish and aquatic "
       "life"},
      {"New York State DEC Noncancer pw", 240, 1680, 3015, nysdec},
      {"New York State DEC Cancer pw", 240, 2040, 2655, nysdec},
      {"Environment Ontario 1984 pw", 240, 1320, 2415,
       "Environment Ontario Tissue Residue Guidelines- piscivorous wildlife"},
      {"CEC 1988 fish", 240, 600, 1815, "Commission of European Communities- fish"},
      {"BCMOELP 1998 pw", 240, 240, 2055,
       "British Columbia Ministry of Environment, Land, and Parks fish tissue concentration protective of "
       "piscivorous wildlife"},
      {"CCME 1999 pw", 240, 960, 1815,
       "Canadian Council of Ministers of the Environment- piscivorous wildlife"},
      {"ECW avian blood", 240, 2760, 2775, kHandbook},
      {"ECW mammal liver", 5880, 960, 2055, kHandbook},
      {"ECW mammal kidney", 5880, 600, 1935, kHandbook},
      {"ECW mammal fat", 5880, 240, 1695, kHandbook},
      {"ECW mammal blood", 3240, 3480, 1815, kHandbook},
      {"ECW fish whole body", 3240, 3120, 1935, kHandbook},
      {"ECW fish muscle", 3240, 2760, 1695, kHandbook},
      {"ECW fish egg", 3240, 2400, 1695, kHandbook},
      {"ECW fish brain", 3240, 2040, 1815, kHandbook},
      {"ECW avian liver", 3240, 1680, 1575, kHandbook},
      {"ECW avian kidney", 3240, 1320, 2775, kHandbook},
      {"ECW avian egg", 3240, 960, 2535, kHandbook},
      {"ECW avian diet", 3240, 600, 2415, kHandbook},
      {"ECW avian carcass", 3240, 240, 2535, kHandbook},
      {"ECW avian brain", 240, 3480, 2775, kHandbook},
      {"ECW avian bone", 240, 3120, 2775, kHandbook}};
  l.statistics = {120, 480, 2655, 2535};
  l.benchmarks = {2880, 480, 8055, 3855};
  l.sortAndHelpInBenchmarks = true;
  l.sort = {5520, 2160, 2415, 975};
  l.help = {6120, 3360, 1335, 375};
  l.version = {120, 3120, 2655, 1215};
  l.grid = {120, 4440, 10815, 3255};
  return l;
}

} // namespace

frmEcoBenchmarkShowBIO::frmEcoBenchmarkShowBIO(QWidget *parent) : frmEcoBenchmarkShow(Biota(), parent) {}
