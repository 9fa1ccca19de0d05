#pragma once

// The concept editor.

void RunConceptScene();
