#pragma once
// The description of one x-y graph.

class clsGraphStructure {};
