#pragma once
// One "Update" of the current report: the dated separator, then one section for every
// ticked documentation item in a fixed order. A section that fails stops the sections that
// depend on the success of those before them; the Bayesian and LISA sections are written
// whenever they are ticked. A section that fails, or one of whose writes failed, leaves the
// working copy as it was before that section and stops the sections that depend on it.
#include <string>

class clsDocumentationTracker;
class clsHTMLReport;

namespace kova {
class Session;
}

namespace results {

class ReportPictureSource;

// Writes the ticked sections of the tracker, from the session's records, to the report's working copy. False,
// after "First Choose a valid Report.", when there is no report (or it is named "NONE"); true otherwise, also
// when a section failed (that section has said so). A failure no section traps (a missing estimation or
// variography entry for the current contaminant) raises.
bool UpdateReport(const kova::Session &session, clsHTMLReport *report, const clsDocumentationTracker &tracker,
                  long pictureContent, ReportPictureSource &picture);

} // namespace results
