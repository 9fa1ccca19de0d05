#pragma once

// The office, the cupboard, the laptop, the personnel office, the job centre, the market-share screen and the mission-goal note.

void RunOfficeScene();
void RunCupboardScene();
void RunLaptopScene();
void RunPersonnelOfficeScene();
void RunJobCentreScene();
void RunMarketShareScene();
void RunMissionGoalScene();
