#include "market/market.h"

#include "engine/frame.h"

// Still to come: the production lines and the ways to machines, packaging and warehouse. Until then the scene shows its name and a right press leaves it.
void RunProductionHallScene() { RunPlaceholderScene("Production hall", SceneStreetView); }

// Still to come: buying and selling machines. Until then the scene shows its name and a right press leaves it.
void RunMachinesScene() { RunPlaceholderScene("Machines", SceneProductionHall); }

// Still to come: the packaging box. Until then the scene shows its name and a right press leaves it.
void RunPackagingScene() { RunPlaceholderScene("Packaging", SceneProductionHall); }

// Still to come: the stock and the sell-off. Until then the scene shows its name and a right press leaves it.
void RunWarehouseScene() { RunPlaceholderScene("Warehouse", SceneProductionHall); }

// Still to come: the shop with its magazine, charts and assortment. Until then the scene shows its name and a right press leaves it.
void RunGameShopScene() { RunPlaceholderScene("Game shop", SceneStreetView); }

// Still to come: the monthly charts. Until then the scene shows its name and a right press leaves it.
void RunChartsScene() { RunPlaceholderScene("Charts", SceneGameShop); }

// Still to come: the all-time charts. Until then the scene shows its name and a right press leaves it.
void RunAllTimeChartsScene() { RunPlaceholderScene("All-time charts", SceneGameShop); }

// Still to come: the games on sale. Until then the scene shows its name and a right press leaves it.
void RunAssortmentScene() { RunPlaceholderScene("Assortment", SceneGameShop); }

// Still to come: the magazine issue. Until then the scene shows its name and a right press leaves it.
void RunMagazineScene() { RunPlaceholderScene("Magazine", SceneGameShop); }

// Still to come: the review pages. Until then the scene shows its name and a right press leaves it.
void RunMagazineReviewScene() { RunPlaceholderScene("Magazine review", SceneMagazine); }

// Still to come: the advertising campaigns. Until then the scene shows its name and a right press leaves it.
void RunMarketingScene() { RunPlaceholderScene("Marketing", SceneStreetView); }

// Still to come: the survey of the town's favourite genres. Until then the scene shows its name and a right press leaves it.
void RunSurveyScene() { RunPlaceholderScene("Market survey", SceneJobCentre); }
