#pragma once

// The persisted records of the game state and the record arrays. Every record is a fixed sequence
// of signed 32-bit little-endian integers without gaps, because the arrays go into the save files
// as raw bytes: offsets, widths and reserved words are a file format and must not change.
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Games

constexpr int kGameRecordCount = 331;  // records in g_games (and in the save block)
constexpr int kGameSlotCount = 301;    // records 0..300 are scanned, allocated and cleared

enum GameStage : int32_t {
  GameStageNone = 0,           // free record, or a project whose development has not started
  GameStageInDevelopment = 1,  // development running
  GameStageFinished = 2,       // finished and rated (player) or released (rival)
};

enum Owner : int32_t {
  OwnerNone = 0,  // free record
  OwnerPlayer = 1,
  OwnerRival1 = 2,
  OwnerRival2 = 3,
};

// One game on the market or in development.
struct GameRecord {
  int32_t title[20];  // character codes, empty places 0
  int32_t titlePad;
  int32_t occupied;  // 1 = stays on the market, never allocated again
  int32_t stage;     // GameStage
  int32_t daysLeft;
  int32_t scoreA;
  int32_t scoreB;
  int32_t scoreC;
  int32_t taskDone[42];     // element t-1: task t finished
  int32_t wageCost[3];      // wages of staff groups A, B, C charged to the project
  int32_t genre;            // main genre 1..15
  int32_t subGenres[2];     // 0 none, 1..15
  int32_t taskQuality[41];  // quality points of tasks 2..42 (element t-2)
  int32_t rating;
  int32_t sliders[4];
  int32_t daysInDevelopment;
  int32_t owner;      // Owner
  int32_t licenceId;  // 0 none, 1..116
  int32_t unitCost;
  int32_t boxItems[6];
  int32_t tenthBoxItemKind;
  int32_t stock;
  int32_t inAssortment;
  int32_t releaseYear;
  int32_t releaseDay;
  int32_t appeal;
  int32_t price;
  int32_t unitsSold;
  int32_t rivalTitleIndex;
  int32_t daysFinishedCapped;
  int32_t daysFinished;
  int32_t unitsThisMonth;
  int32_t unitsLastMonth;
  int32_t chartMark;
  int32_t completedYear;
  int32_t completedDay;
  int32_t productionCost;
  int32_t adDays[5];
  int32_t awardMark;
  int32_t extras[4];
  int32_t platform;  // 0..2
  int32_t levelOptions[3];
  int32_t extrasCost;
  int32_t levelOptionsCost;
  int32_t marketingSpend;
  int32_t boxVariant;
  int32_t reviews[4][4];    // {scoreA, scoreB, scoreC, rating} of four magazines
  int32_t screenshotIndex;  // 1..25 once rated
  int32_t outOfStockNoticeSent;
  int32_t lowStockNoticeSent;
  int32_t productionStarted;
  int32_t marketingBuzz;
  int32_t revenueTotal;
  int32_t revenueThisMonth;
  int32_t revenueLastMonth;
  int32_t reservedTail[11];
};
static_assert(sizeof(GameRecord) == 804);

extern GameRecord g_games[kGameRecordCount];

// The player's project record: the lowest record 0..300 that is not occupied. With none free,
// g_currentGame keeps its value.
void ReserveProjectRecord();
// The record a rival release takes: the lowest record 0..300 that is not occupied and is not
// g_currentGame, marked occupied and finished at once; -1 (nothing taken) when none qualifies.
int32_t TakeRivalGameRecord();
// All 201 integers of a record set to 0.
void ClearGameRecord(int32_t index);
// A game of the player's in the shop's assortment.
bool IsListedPlayerGame(const GameRecord& game);
// A game of the player's in the assortment whose stock has run out: the rule of the sold-out
// letter, for whatever else tells of it.
bool IsSoldOut(const GameRecord& game);

// ---------------------------------------------------------------------------------------------
// Persons and figures

enum StaffGroup : int32_t {
  StaffGroupA = 0,
  StaffGroupB = 1,
  StaffGroupC = 2,
};

constexpr int kPersonRecordCount = 102;  // per group; persons 1..100 are used
constexpr int kFirstPerson = 1;
constexpr int kLastPerson = 100;

// One person of the job market or of the staff.
struct PersonRecord {
  int32_t reservedA;
  int32_t groupCode;  // StaffGroup + 2
  int32_t favouriteGenre;
  int32_t skills[4];  // each 1..5; [1] speed, [3] stamina
  int32_t dailyWage;
  int32_t reservedB;
  int32_t holidayDaysLeft;
  int32_t jobMarketRoll;  // 1 = applicant at the job centre
  int32_t employed;
  int32_t age;
  int32_t mood;  // 0..100, 33 or less is unhappy
  int32_t cellDaysLeft;
  int32_t moodDropTimer;
  int32_t unhappyNoticeSent;
  int32_t reservedC[3];
  int32_t schedule[30];  // task ids packed from element 0; task + 100 when done; 0 empty
  int32_t reservedTail[40];
};
static_assert(sizeof(PersonRecord) == 360);

extern PersonRecord g_groupAPersons[kPersonRecordCount];
extern PersonRecord g_groupBPersons[kPersonRecordCount];
extern PersonRecord g_groupCPersons[kPersonRecordCount];

// The person array of a staff group; nullptr for a value that is not a group.
PersonRecord* PersonsOfGroup(int32_t group);
// An applicant: listed by the job market and not employed.
bool IsApplicant(const PersonRecord& person);
// A person has work while the first schedule element is above 0, whatever the later ones hold.
bool HasScheduledWork(const PersonRecord& person);

constexpr int kFigureRecordCount = 101;
constexpr int kPlayerFigure = 0;
constexpr int kFirstCourierFigure = 1;
constexpr int kLastCourierFigure = 2;
constexpr int kFirstPedestrianFigure = 3;
constexpr int kLastPedestrianFigure = 60;
constexpr int kFirstParkedFigure = 61;
constexpr int kLastParkedFigure = 99;
constexpr int kPlayerMirrorFigure = 100;
// Counts over the town's people (favourite genres, platforms) run over these figures.
constexpr int kFirstTownFigure = 3;
constexpr int kLastTownFigure = 98;
// Figure looks: 0..14 the people sheets, 15 the alien sheet.
constexpr int32_t kLastPeopleLook = 14;
constexpr int32_t kAlienLook = 15;

// One walking figure of the street and building view.
struct FigureRecord {
  int32_t x;  // world x; -100 while parked
  int32_t y;  // row of the feet; -100 while parked
  int32_t targetX;
  int32_t targetY;
  int32_t walkFrame;  // 0..44, pose = walkFrame / 5
  int32_t stepInterval;
  int32_t stepTimer;
  int32_t facing;
  int32_t pedestrian;
  int32_t active;
  int32_t errand;
  int32_t reservedA;
  int32_t errandPhase;
  int32_t laneChosen;
  int32_t blocked;
  int32_t blockedSteps;
  int32_t lastErrand;
  int32_t look;  // sprite sheet 0..15
  int32_t errandWaitLimit;
  int32_t reservedB;
  int32_t streetRoute;
  int32_t finalTargetX;
  int32_t finalTargetY;
  int32_t reservedC[7];
  int32_t favouriteGenre;
  int32_t reservedD[19];
  int32_t hidden;
  int32_t inLiftCabin;
  int32_t liftTrip;
  int32_t buildingRoute;
  int32_t preferredPlatform;
  int32_t reservedE[40];
  int32_t queued;
  int32_t reservedF[4];
};
static_assert(sizeof(FigureRecord) == 400);

extern FigureRecord g_figures[kFigureRecordCount];

// The sprite sheet of a figure look: SurfaceFigures1.. for the people, SurfaceAlien for 15; 0 for
// a value outside 0..15.
int32_t FigureLookSurface(int32_t look);

// ---------------------------------------------------------------------------------------------
// Concepts, plans and letters

constexpr int kConceptRecordCount = 32;
// The state of a feature in a concept (ConceptRecord.taskStates, element t - 2).
enum TaskState : int32_t {
  TaskFree = 0,      // neither placed nor excluded: it can be picked from its list
  TaskPlaced = 1,    // its block is in the concept's plan
  TaskExcluded = 2,  // a partner of its exclusive group is placed
};
constexpr int32_t kLastConceptSlot = 30;
constexpr int32_t kNoConcept = 31;  // g_editedConcept while no concept is being designed

// One game concept of the concept editor.
struct ConceptRecord {
  int32_t title[20];
  int32_t reservedA[10];
  int32_t finished;
  int32_t genre;
  int32_t subGenres[2];
  int32_t baseSize;
  int32_t taskStates[41];  // element t-2: TaskState
  int32_t sliders[4];
  int32_t licenceId;
  int32_t basicsConfirmed;
  int32_t inDevelopment;
  int32_t platform;
  int32_t extras[4];
  int32_t levelOptions[3];
  int32_t reservedB[10];
};
static_assert(sizeof(ConceptRecord) == 404);

constexpr int kPlanCellCount = 135;  // 9 rows of 15
constexpr int32_t kPlanBaseTask = 1;
constexpr int32_t kLastTaskId = 42;
// Tasks 2..42 are the features.
constexpr int32_t kFirstFeatureTask = 2;
constexpr int32_t kTaskDoneOffset = 100;  // a finished cell holds task + 100
constexpr int32_t kRemovalMark = 999;     // transient mark while a block is removed

// A task plan of 135 cells.
struct PlanRecord {
  int32_t cells[kPlanCellCount];
  int32_t reservedTail[35];
};
static_assert(sizeof(PlanRecord) == 680);

extern ConceptRecord g_concepts[kConceptRecordCount];
extern PlanRecord g_conceptPlans[kConceptRecordCount];
extern PlanRecord g_activePlan;

constexpr int kMailEntryCount = 190;

// A letter waiting in the status bar.
struct MailEntry {
  int32_t used;
  int32_t letterId;  // 1..94
};
static_assert(sizeof(MailEntry) == 8);

extern MailEntry g_mailbox[kMailEntryCount];

// ---------------------------------------------------------------------------------------------
// Production, rivals, street labels, packaging, rain and the laptop's cost lines

constexpr int kProductionLineCount = 3;

struct ProductionLineRecord {
  int32_t loaded;
  int32_t gameIndex;
  int32_t machines;
  int32_t speed;     // 0..5
  int32_t quantity;  // below 0 = no limit
  int32_t running;
  int32_t reservedTail[5];
};
static_assert(sizeof(ProductionLineRecord) == 44);

extern ProductionLineRecord g_productionLines[kProductionLineCount];

// The release timer of one rival company.
struct RivalRecord {
  int32_t releaseCountdown;
  int32_t releasePeriod;
  int32_t reservedTail[99];
};
static_assert(sizeof(RivalRecord) == 404);

extern RivalRecord g_rivals[2];

// One rising revenue label of the street; amount 0 = a free entry.
struct SalePopupRecord {
  int32_t amount;
  int32_t x;
  int32_t y;
  int32_t age;
  int32_t owner;
};
static_assert(sizeof(SalePopupRecord) == 20);

constexpr int kSalePopupCount = 101;
extern SalePopupRecord g_salePopups[kSalePopupCount];

struct BoxItemRecord {
  int32_t kind;  // ItemKind 60 or 100..107; 0 = free
  int32_t x;
  int32_t y;
};
static_assert(sizeof(BoxItemRecord) == 12);

// The one box being designed in the packaging scene.
struct PackagingBoxRecord {
  int32_t boxType;
  int32_t gameIndex;
  int32_t unitCost;
  BoxItemRecord items[10];
};
static_assert(sizeof(PackagingBoxRecord) == 132);

extern PackagingBoxRecord g_packagingBox;

// A rain drop of the street view; not saved.
struct RainDropRecord {
  int32_t x;
  int32_t y;
  int32_t unused;
};
static_assert(sizeof(RainDropRecord) == 12);

constexpr int kRainDropCount = 100;
extern RainDropRecord g_rainDrops[kRainDropCount];

// One line of the laptop's staff cost table.
struct StaffCostRecord {
  int32_t employedCount;
  int32_t salarySum;
};
static_assert(sizeof(StaffCostRecord) == 8);

extern StaffCostRecord g_staffCostTotals[3];

// ---------------------------------------------------------------------------------------------
// Persisted grids and tables

constexpr int kCupboardSize = 31;        // [column][row]; columns 0..4 and rows 0..5 are used
constexpr int32_t kGridKindOffset = 56;  // a grid cell stores ItemKind - 56, 0 = empty

extern int32_t g_cupboardKinds[kCupboardSize][kCupboardSize];
extern int32_t g_cupboardValues[kCupboardSize][kCupboardSize];
extern int32_t g_inventoryKinds[3][2];
extern int32_t g_inventoryValues[3][2];
extern int32_t g_rivalTitleUsed[16][51];
extern int32_t g_researchedItems[3][301];
extern int32_t g_playerShareHistory[36];
extern int32_t g_rival1ShareHistory[36];
extern int32_t g_rival2ShareHistory[36];
extern int32_t g_surveyCounts[15];

// ---------------------------------------------------------------------------------------------
// What a load accepts of the records: the values that later code indexes with or looks up in a
// table, each block's check for its row of the save-block table.
class RangeCheck;
void CheckGameRecords(RangeCheck* check);
void CheckConceptRecords(RangeCheck* check);
void CheckConceptPlans(RangeCheck* check);
void CheckActivePlan(RangeCheck* check);
void CheckGroupAPersons(RangeCheck* check);
void CheckGroupBPersons(RangeCheck* check);
void CheckGroupCPersons(RangeCheck* check);
void CheckMailbox(RangeCheck* check);
void CheckProductionLines(RangeCheck* check);
// The packaging box: its title game, and entries that are free, the title or one of the eight parts.
void CheckPackagingBox(RangeCheck* check);
void CheckFigures(RangeCheck* check);
// The cupboard's and the status bar's item grids, each kind with its value.
void CheckCupboard(RangeCheck* check);
void CheckInventory(RangeCheck* check);
void CheckDiscardBoxFirstSlot(RangeCheck* check);
// The carried item's value, where its kind reads it as an index.
void CheckCarriedItemValue(RangeCheck* check);

constexpr int kNameLength = 25;  // character codes of a name buffer; 20 hold the name
extern int32_t g_playerName[kNameLength];
extern int32_t g_companyName[kNameLength];
