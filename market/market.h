#pragma once

// Production, the game shop and the market.
#include <cstdint>

#include "engine/controls.h"
#include "market/uses_from_above.h"
#include "state/genres.h"

// Production: the line shown in the machines scene (g_selectedProductionLine) is declared with the
// dialogs' services.
// Packaging: the price being set (g_packagingClosed is declared with the engine's services).
extern int32_t g_packagingPrice;
// Warehouse: the game chosen, index + 1 (0 none).
extern int32_t g_warehouseSelection;
struct GameRecord;
// What the warehouse pays for a game's whole stock: (rating / 3 + 50) percent of the unit cost a
// unit, fractions dropped, times the stock; taken in 64 bits and held within the 32-bit range.
int32_t WarehouseSaleValue(const GameRecord& game);
// Marketing and assortment: the game chosen, a record index, or none at 1000 and above (the
// assortment enters with 1000, the agency with 1100); days ordered for media 2..5.
extern int32_t g_selectedGame;
constexpr int32_t kNoSelectedGame = 1000;
constexpr int32_t kNoCampaignGame = 1100;
// What a load accepts of g_selectedGame: a record or one of the values of none.
constexpr bool IsSelectedGameValue(int32_t value) { return (value >= 0 && value <= 300) || value >= kNoSelectedGame; }
extern int32_t g_marketingDaysRest[4];
// Assortment: the letter on the first game placed in the shop was sent.
extern int32_t g_firstListingLetterSent;
// Charts: work values and the five best sellers.
extern int32_t g_revenueChartMax;
extern int32_t g_revenueChartTop[5];
extern int32_t g_unitsChartMax;
extern int32_t g_unitsChartTop[5];
extern int32_t g_allTimeChartMax;
// Magazine: the game reviewed (the first lines, g_magazineNewsLines and
// g_magazineArticleLine, are declared with the clock's services).
extern int32_t g_reviewedGame;
// Survey: the bar width just computed.
extern int32_t g_barWidth;
// Not saved: the magazine's keep-the-files switch, the review opened from the list, and the days
// ordered for marketing medium 1.
extern int32_t g_magazineKeepFiles;
extern int32_t g_reviewFromList;
extern int32_t g_marketingDaysFirst;

// The scenes' tables of sheets and regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kProductionHallLayout;
extern const SceneLayout kMachinesLayout;
extern const SceneLayout kPackagingLayout;
extern const SceneLayout kWarehouseLayout;
extern const SceneLayout kGameShopLayout;
extern const SceneLayout kAssortmentLayout;
extern const SceneLayout kMarketingLayout;
extern const SceneLayout kSurveyLayout;

// Assortment: the stars of a game's appeal, one above each of 0, 14, 29, 44, 59, 74 and 89.
int32_t AssortmentStars(int32_t appeal);
// Marketing: the five media; the price of the days ordered, each medium's days x its price for 30
// days / 30 (990 days of every medium make 6,105,000).
constexpr int32_t kMarketingMedia = 5;
int64_t MarketingTotal();
// Survey: the row of genre 1..15 on the board (one pixel line free between two rows), the top of its
// bar, and a count's bar width (count x 157 / 100, so 96 pedestrians fill 150 pixels).
constexpr int32_t kSurveyGenres = kGenreCount;
struct Rect;
HitArea SurveyRow(int32_t genre);
int32_t SurveyBarY(int32_t genre);
int32_t SurveyBarWidth(int32_t count);

void RunProductionHallScene();
void RunMachinesScene();
// The machine panel's labels of text\maschinen.txt and the prices they fill in.
struct FilledTextBlock;
FilledTextBlock MachineLabelBlock();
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
