#pragma once

// Daily: the instalments of the research slots; a research paid off marks its item researched and
// raises its slot's completion notice, which the day's events turn into a letter.
void PayResearchInstalments();
