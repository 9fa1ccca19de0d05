#pragma once

// The street and company-building view: the world update of every in-game frame.
#include <cstdint>

extern int32_t g_cameraX;
extern int32_t g_debugOverlayOn;

void UpdateStreetView();
void DrawDebugOverlay();
void SetFigureStepNormal();
void SetFigureStepFast();
