#pragma once
// Two flags of the current picture that the dispatcher, the draw dispatcher and the command
// state share: whether the picture may be added to the HTML report (set after a successful
// draw, cleared when a new picture is started or the documentation would change) and
// whether the picture is a data screen (contents 19 and 20; the picture set-ups and the
// categorical colour legend read it).
namespace plot {

extern bool gbEnableTheAddToReportButton;
extern bool gbDataScreenShown;

} // namespace plot
