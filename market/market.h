#pragma once

// Production, the game shop and the market.

void RunProductionHallScene();
void RunMachinesScene();
void RunPackagingScene();
void RunWarehouseScene();
void RunGameShopScene();
void RunChartsScene();
void RunAllTimeChartsScene();
void RunAssortmentScene();
void RunMagazineScene();
void RunMagazineReviewScene();
void RunMarketingScene();
void RunSurveyScene();
