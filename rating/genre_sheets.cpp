/*
 * Builds the region and layout tables that let a scene show any screenshot of a genre's sheet. One
 * grid of cells is computed at compile time and shared by the layouts of all genres, which differ
 * only in title and bitmap. Every sheet is assigned to the same surface, so a region says where a
 * picture lies but not which genre it belongs to. The two lookup functions turn numbers counted
 * from 1 into table entries, or nullptr when out of range.
 */
#include "rating/genre_sheets.h"

#include "engine/surfaces.h"

namespace {

constexpr const char* kCellNames[kScreenshotCells] = {
    "screenshot 1",  "screenshot 2",  "screenshot 3",  "screenshot 4",  "screenshot 5",
    "screenshot 6",  "screenshot 7",  "screenshot 8",  "screenshot 9",  "screenshot 10",
    "screenshot 11", "screenshot 12", "screenshot 13", "screenshot 14", "screenshot 15",
    "screenshot 16", "screenshot 17", "screenshot 18", "screenshot 19", "screenshot 20",
    "screenshot 21", "screenshot 22", "screenshot 23", "screenshot 24", "screenshot 25",
};

constexpr int32_t kCellWidth = 196;
constexpr int32_t kCellHeight = 161;
constexpr int32_t kColumns = 5;

// Wraps the array because a function cannot return a bare one.
struct CellTable {
  SheetRegion cells[kScreenshotCells];
};
constexpr CellTable MakeCells() {
  CellTable table{};
  for (int32_t i = 0; i < kScreenshotCells; ++i) {
    // The added 1 skips the separating line between cells. For i = 7, column 2 and row 1 give left
    // 1 + 197 * 2 = 395 and top 1 + 162 = 163, so the region ends at 591, 324.
    const int32_t left = 1 + (kCellWidth + 1) * (i % kColumns), top = 1 + (kCellHeight + 1) * (i / kColumns);
    table.cells[i] = {
        i, kCellNames[i], SurfaceSceneButtons, {left, top, left + kCellWidth, top + kCellHeight}, BlitOpaque};
  }
  return table;
}
constexpr CellTable kCells = MakeCells();
static_assert(RegionsInOrder(kCells.cells));

constexpr SceneSheet Sheet(const char* file) { return {SurfaceSceneButtons, file, kNoColorKey}; }
// Row order is genre minus one and must match kGenreSheetLayouts, which picks its sheet by
// position.
constexpr SceneSheet kGenreSheets[kRatedGenreCount][1] = {
    {Sheet("Grafik\\geschick.bmp")},   {Sheet("Grafik\\arcade.bmp")},     {Sheet("Grafik\\denk.bmp")},
    {Sheet("Grafik\\jump.bmp")},       {Sheet("Grafik\\rpg.bmp")},        {Sheet("Grafik\\adventure.bmp")},
    {Sheet("Grafik\\strategie.bmp")},  {Sheet("Grafik\\sport.bmp")},      {Sheet("Grafik\\kampf.bmp")},
    {Sheet("Grafik\\simulation.bmp")}, {Sheet("Grafik\\wirtschaft.bmp")}, {Sheet("Grafik\\aufbau.bmp")},
    {Sheet("Grafik\\echtzeit.bmp")},   {Sheet("Grafik\\3daction.bmp")},   {Sheet("Grafik\\movie.bmp")},
};

}  // namespace

// Spelled out because an array cannot be initialised from another array; a larger kScreenshotCells
// needs more entries here and in kCellNames.
const SheetRegion kScreenshotCellRegions[kScreenshotCells] = {
    kCells.cells[0],  kCells.cells[1],  kCells.cells[2],  kCells.cells[3],  kCells.cells[4],
    kCells.cells[5],  kCells.cells[6],  kCells.cells[7],  kCells.cells[8],  kCells.cells[9],
    kCells.cells[10], kCells.cells[11], kCells.cells[12], kCells.cells[13], kCells.cells[14],
    kCells.cells[15], kCells.cells[16], kCells.cells[17], kCells.cells[18], kCells.cells[19],
    kCells.cells[20], kCells.cells[21], kCells.cells[22], kCells.cells[23], kCells.cells[24],
};

// The range is tested before indexing: 1 gives entry 0, 25 gives entry 24, and 0 or 26 gives
// nullptr.
const SheetRegion* ScreenshotCellRegion(int32_t cell) {
  return cell >= 1 && cell <= kScreenshotCells ? &kScreenshotCellRegions[cell - 1] : nullptr;
}

const SceneLayout kGenreSheetLayouts[kRatedGenreCount] = {
    {"Skill game screenshots", kGenreSheets[0], kScreenshotCellRegions},
    {"Arcade game screenshots", kGenreSheets[1], kScreenshotCellRegions},
    {"Puzzle game screenshots", kGenreSheets[2], kScreenshotCellRegions},
    {"Platformer screenshots", kGenreSheets[3], kScreenshotCellRegions},
    {"Role-playing game screenshots", kGenreSheets[4], kScreenshotCellRegions},
    {"Adventure screenshots", kGenreSheets[5], kScreenshotCellRegions},
    {"Strategy game screenshots", kGenreSheets[6], kScreenshotCellRegions},
    {"Sports game screenshots", kGenreSheets[7], kScreenshotCellRegions},
    {"Fighting game screenshots", kGenreSheets[8], kScreenshotCellRegions},
    {"Simulation screenshots", kGenreSheets[9], kScreenshotCellRegions},
    {"Business game screenshots", kGenreSheets[10], kScreenshotCellRegions},
    {"Building game screenshots", kGenreSheets[11], kScreenshotCellRegions},
    {"Real-time strategy screenshots", kGenreSheets[12], kScreenshotCellRegions},
    {"3D action screenshots", kGenreSheets[13], kScreenshotCellRegions},
    {"Interactive movie screenshots", kGenreSheets[14], kScreenshotCellRegions},
};

// Genre 4 gives entry 3, the platformer layout with jump.bmp. The result points into the constant
// table, so callers must not free it.
const SceneLayout* GenreSheetLayout(int32_t genre) {
  return IsRatedGenre(genre) ? &kGenreSheetLayouts[genre - 1] : nullptr;
}
