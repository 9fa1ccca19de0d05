#pragma once

// The research laboratory.

void RunResearchScene();
