#pragma once
// STAND-IN for the risk library's five program-wide objects until the library offers
// them: the state creates one of each at every creation and drops them at every release.
class ScenarioParameterEditor {};
class HumanHealthTable {};
class HumanHealthScenarioChoices {};
class HumanHealthModel {};
class ToxicologicalEditor {};
