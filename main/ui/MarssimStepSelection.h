#pragma once
// What follows a pick in the MARSSIM step's design list once the picked design is current:
// the goal's steps laid out again (with the background step for a rank sum design), the
// layer design and site boundaries for the design, the site set-up step refreshed, and,
// unless a project is loading, a locked design drawn at once in a site without data (the
// base picture otherwise) and the command state applied again. Does nothing while no step
// panel is loaded.
namespace design {

void AfterMarssimDesignPicked();

} // namespace design
