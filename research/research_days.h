#pragma once

// Daily: the instalments of the running research; a paid item becomes available.
void PayResearchInstalments();
