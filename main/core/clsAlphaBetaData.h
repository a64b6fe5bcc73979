#pragma once
// One value class of a Geobayesian prior.

class clsAlphaBetaData {};
