#pragma once
// What the picture producers read and what they leave for the draw side. The dispatcher
// hands the session the picture is made for, with the current contaminant's samples and
// records, over in PictureInputs and keeps the program-wide result arrays in PictureResults.
// A producer builds its arrays in a PictureOutputs of its own and hands them over only when
// it succeeded, so a failed or cancelled picture leaves the previous picture's data untouched.
#include <optional>
#include <string>
#include <vector>

#include "main/model/estimation/EstimationContext.h"

class clsGeospatialParameters;
class clsMediaData;
class clsVariographySet;
class colLayer;

namespace kova {
class Feedback;
class Session;
} // namespace kova
namespace producers {

// The status bar text while a producer works.
inline constexpr const char *kCalculatingText = "Calculating . . .";
// The report of a picture without usable data.
inline constexpr const char *kNoDataText = "No data are available for completing the map.";
// The refusal of a site-scale decision without the concentration left in a cleaned block.
inline constexpr const char *kPostRemediationMissingText =
    "The site scale decision needs the concentration left in a cleaned block. Enter the "
    "post-remediation concentration of the contaminant and try again.";

struct PictureInputs {
  PictureInputs(kova::Session &session_, const estimation::SampleArrays &samples_, const colLayer &layers_,
                const clsMediaData &media_, const clsGeospatialParameters &settings_)
      : session(session_), samples(samples_), layers(layers_), media(media_), settings(settings_) {}
  // The session the picture is made for: its project, contaminants, settings and records
  // (the risk choices, the sample design's) are what the producers and designs read, and the
  // choices the analyst makes on the way go into its records.
  kova::Session &session;
  // The current contaminant's samples under the data query (1-based).
  const estimation::SampleArrays &samples;
  // The current layer design's layers, with its site boundary.
  const colLayer &layers;
  const clsMediaData &media;
  // The contaminant's estimation parameters (grid, method, search).
  const clsGeospatialParameters &settings;
  // The contaminant's variography set; the kriging methods need it.
  const clsVariographySet *variography = nullptr;
  bool dataSpreadInDepth = false;
  bool useOnlySelectedData = false;
  bool logNormal = false;
  // The first panel of the status bar; none shows nothing.
  kova::Feedback *status = nullptr;
  // The line of the estimation in its caller's progress; none lets the method open its own window.
  kova::Feedback *progress = nullptr;
  // The estimation method tells the analyst of its problems in message boxes.
  bool showMessages = true;
  // Receives the estimation's note of samples its search could not take; none: not wanted.
  std::string *estimationNote = nullptr;
  // The estimation runs in process from the samples given and leaves the work files alone.
  bool inProcess = false;
};

// The program-wide result arrays (1-based, entry 0 unused).
struct PictureResults {
  std::vector<double> plottedValues;
  std::vector<bool> dataIncluded;
  std::vector<double> blockValues;
  std::vector<double> blockVariances;
  // The values a remedial picture decided on (estimates, probabilities or pooled risks).
  std::vector<double> blockEstimates;
  std::vector<bool> blockIncluded;
  std::vector<bool> dataScreenFlags;
  long requiredNumberOfSamples = 0;
  std::vector<double> newSampleEastings, newSampleNorthings, newSampleDepths;
  // The estimation's note of samples its search could not take, shown with the picture.
  std::string estimationNote;
};

// The arrays one producer writes; those it leaves empty keep their earlier contents.
struct PictureOutputs {
  std::optional<std::vector<double>> plottedValues;
  std::optional<std::vector<bool>> dataIncluded;
  std::optional<std::vector<double>> blockValues;
  std::optional<std::vector<double>> blockVariances;
  std::optional<std::vector<double>> blockEstimates;
  std::optional<std::vector<bool>> blockIncluded;
  std::optional<std::vector<bool>> dataScreenFlags;
  std::optional<long> requiredNumberOfSamples;
  std::optional<std::vector<double>> newSampleEastings, newSampleNorthings, newSampleDepths;
};

// Moves the written arrays into the results.
void CommitOutputs(PictureOutputs &&outputs, PictureResults &results);

} // namespace producers
