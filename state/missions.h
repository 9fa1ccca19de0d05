#pragma once

// Mission select.
void RunMissionSelectScene();
