#pragma once

// The street view's table of the control kit: its five sheets, every picture it draws from them
// (SheetRegion rows; the data-pack test reads them through the scene table) and where it draws
// them. Each rectangle is written once, here.
//
// Sheets of the street view (loaded on its first frame):
//   haus1.bmp, haus2.bmp, haus3.bmp  1024 x 460, magenta key: the panorama of world x 0..3071
//   front.bmp                        magenta key: the loose pictures below
//   back1.bmp                        1024 x 300, no key: the sky
// Source rectangles are (left, top)-(right, bottom), right and bottom exclusive; positions are the
// world point of the top-left corner (screen x = world x - g_cameraX, y unchanged).
#include <cstdint>
#include <iterator>

#include "engine/controls.h"
#include "engine/surfaces.h"

constexpr int32_t RectWidth(const Rect& r) { return r.right - r.left; }
constexpr int32_t RectHeight(const Rect& r) { return r.bottom - r.top; }

inline constexpr SceneSheet kStreetSheets[] = {
    {SurfaceSceneBackground, "Grafik\\haus1.bmp", kKeyMagenta}, {SurfaceSceneButtons, "Grafik\\haus2.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\haus3.bmp", kKeyMagenta},      {SurfaceSceneSheetA, "Grafik\\front.bmp", kKeyMagenta},
    {SurfaceSceneSheetB, "Grafik\\back1.bmp", kNoColorKey},
};

// ---- The panorama and the sky ----

constexpr int32_t kStreetWorldWidth = 3072;
constexpr int32_t kPanoramaSheetWidth = 1024;
constexpr int32_t kPanoramaSheetHeight = 460;
constexpr int32_t kSkySheetWidth = 1024;
constexpr int32_t kSkyHeight = 300;
// The sky moves at one eleventh of the camera.
constexpr int32_t kSkyParallaxDivisor = 11;
// The panorama shows the sky (key) only above this row, and through the two stops of the lift
// shaft; everything else of it is opaque.
constexpr int32_t kPanoramaSkyRows = 300;
constexpr Rect kLiftShaftWindow{879, 65, 943, 348};

// ---- The pictures ----

enum StreetPictureId : int32_t {
  // Each panorama sheet whole (the backdrop copies the slice of it in view) and the sky.
  StreetPanorama1,
  StreetPanorama2,
  StreetPanorama3,
  StreetSky,
  // front.bmp
  StreetPavementTile,
  StreetLiftShaft,
  StreetLiftCabin,
  StreetLiftLeftLeaf,
  StreetLiftRightLeaf,
  StreetLowerStopIndicator,
  StreetUpperStopIndicator,
  StreetArrivalLamp,
  StreetOpenDoorWide,
  StreetOpenDoorNarrow,
  StreetFirstFrontPiece,
  StreetFirstBinFrame = StreetFirstFrontPiece + 10,
  StreetLightHead = StreetFirstBinFrame + 9,
  StreetPauseBench,
  // Pieces of haus1.bmp that the row pass paints again over the figures behind the walls right of
  // four room doors (source and position are the same place; opaque, so they hold no key).
  StreetFirstUpperWallRepaint,
  StreetFirstLowerWallRepaint = StreetFirstUpperWallRepaint + 2,
  // Standard.bmp: the rain drop, the sale tags of the three firms, the lit window of the last
  // light, the kiosk sign's six pictures, and the person window with its pictures.
  StreetRainDrop = StreetFirstLowerWallRepaint + 2,
  StreetFirstSaleTag,
  StreetLitWindow = StreetFirstSaleTag + 3,
  StreetFirstSignImage,
  StreetPersonWindow = StreetFirstSignImage + 6,
  StreetPersonWindowClosePressed,
  StreetFirstGenreTile,
  StreetFirstPlatformPicture = StreetFirstGenreTile + 14,
  StreetFirstErrandIcon = StreetFirstPlatformPicture + 2,
  StreetPictureCount = StreetFirstErrandIcon + 9,
};

// The object between the sabotage shop and the job centre: nine frames of its opening, frame k at
// (225 + 44k, 156).
constexpr int kHoverObjectFrameCount = 9;
constexpr int32_t kHoverObjectFrameStep = 44;
constexpr Rect BinFrame(int32_t k) {
  return {225 + kHoverObjectFrameStep * k, 156, 268 + kHoverObjectFrameStep * k, 229};
}
// The person window's tile of favourite genre g (1..14), 32 x 32, side by side from x 129.
constexpr Rect GenreTile(int32_t g) { return {129 + 33 * (g - 1), 0, 161 + 33 * (g - 1), 32}; }

inline constexpr SheetRegion kStreetRegions[] = {
    {StreetPanorama1, "panorama, world x 0..1023", SurfaceSceneBackground, {0, 0, 1024, 460}, BlitKeyed},
    {StreetPanorama2, "panorama, world x 1024..2047", SurfaceSceneButtons, {0, 0, 1024, 460}, BlitKeyed},
    {StreetPanorama3, "panorama, world x 2048..3071", SurfaceSceneExtra, {0, 0, 1024, 460}, BlitKeyed},
    {StreetSky, "sky", SurfaceSceneSheetB, {0, 0, 1024, 300}, BlitOpaque},
    {StreetPavementTile, "pavement tile", SurfaceSceneSheetA, {281, 74, 340, 148}, BlitOpaque},
    {StreetLiftShaft, "lift shaft", SurfaceSceneSheetA, {159, 138, 223, 229}, BlitOpaque},
    {StreetLiftCabin, "lift cabin", SurfaceSceneSheetA, {80, 138, 158, 234}, BlitOpaque},
    {StreetLiftLeftLeaf, "lift door, left leaf", SurfaceSceneSheetA, {0, 138, 39, 235}, BlitKeyed},
    {StreetLiftRightLeaf, "lift door, right leaf", SurfaceSceneSheetA, {40, 138, 79, 235}, BlitKeyed},
    {StreetLowerStopIndicator, "lower-stop indicator", SurfaceSceneSheetA, {224, 138, 233, 151}, BlitOpaque},
    {StreetUpperStopIndicator, "upper-stop indicator", SurfaceSceneSheetA, {234, 138, 243, 151}, BlitOpaque},
    {StreetArrivalLamp, "lift arrival lamp", SurfaceSceneSheetA, {244, 138, 254, 148}, BlitKeyed},
    {StreetOpenDoorWide, "open room door, wide", SurfaceSceneSheetA, {59, 669, 115, 751}, BlitOpaque},
    {StreetOpenDoorNarrow, "open room door, narrow", SurfaceSceneSheetA, {176, 656, 232, 737}, BlitOpaque},
    // The street-front layer: what stands before the doorways (frames, porches, counters).
    {StreetFirstFrontPiece + 0,
     "company ground floor left of its door",
     SurfaceSceneSheetA,
     {0, 0, 397, 72},
     BlitKeyed},
    {StreetFirstFrontPiece + 1,
     "company ground floor right of its door",
     SurfaceSceneSheetA,
     {0, 72, 279, 137},
     BlitKeyed},
    {StreetFirstFrontPiece + 2, "company building's right corner", SurfaceSceneSheetA, {0, 236, 44, 567}, BlitKeyed},
    {StreetFirstFrontPiece + 3, "bank and kiosk", SurfaceSceneSheetA, {45, 236, 427, 362}, BlitKeyed},
    {StreetFirstFrontPiece + 4, "game shop and marketing agency", SurfaceSceneSheetA, {45, 366, 366, 491}, BlitKeyed},
    {StreetFirstFrontPiece + 5,
     "park terrace and production hall",
     SurfaceSceneSheetA,
     {276, 493, 564, 694},
     BlitKeyed},
    {StreetFirstFrontPiece + 6,
     "licence auction porch and sabotage shop",
     SurfaceSceneSheetA,
     {428, 235, 648, 362},
     BlitKeyed},
    {StreetFirstFrontPiece + 7, "licence auction window bay", SurfaceSceneSheetA, {649, 235, 758, 322}, BlitKeyed},
    {StreetFirstFrontPiece + 8, "job centre", SurfaceSceneSheetA, {367, 363, 587, 450}, BlitKeyed},
    {StreetFirstFrontPiece + 9, "research laboratory", SurfaceSceneSheetA, {45, 493, 275, 648}, BlitKeyed},
    {StreetFirstBinFrame + 0, "bin frame 1", SurfaceSceneSheetA, BinFrame(0), BlitKeyed},
    {StreetFirstBinFrame + 1, "bin frame 2", SurfaceSceneSheetA, BinFrame(1), BlitKeyed},
    {StreetFirstBinFrame + 2, "bin frame 3", SurfaceSceneSheetA, BinFrame(2), BlitKeyed},
    {StreetFirstBinFrame + 3, "bin frame 4", SurfaceSceneSheetA, BinFrame(3), BlitKeyed},
    {StreetFirstBinFrame + 4, "bin frame 5", SurfaceSceneSheetA, BinFrame(4), BlitKeyed},
    {StreetFirstBinFrame + 5, "bin frame 6", SurfaceSceneSheetA, BinFrame(5), BlitKeyed},
    {StreetFirstBinFrame + 6, "bin frame 7", SurfaceSceneSheetA, BinFrame(6), BlitKeyed},
    {StreetFirstBinFrame + 7, "bin frame 8", SurfaceSceneSheetA, BinFrame(7), BlitKeyed},
    {StreetFirstBinFrame + 8, "bin frame 9", SurfaceSceneSheetA, BinFrame(8), BlitKeyed},
    {StreetLightHead, "lit street light", SurfaceSceneSheetA, {0, 568, 25, 593}, BlitKeyed},
    // The bench at the street's far end, with the player resting on it.
    {StreetPauseBench, "pause picture", SurfaceSceneSheetA, {399, 0, 431, 54}, BlitOpaque},
    {StreetFirstUpperWallRepaint + 0, "wall right of room B", SurfaceSceneBackground, {712, 77, 790, 163}, BlitOpaque},
    {StreetFirstUpperWallRepaint + 1, "wall right of room C", SurfaceSceneBackground, {520, 77, 581, 159}, BlitOpaque},
    {StreetFirstLowerWallRepaint + 0, "wall right of room D", SurfaceSceneBackground, {361, 269, 430, 352}, BlitOpaque},
    {StreetFirstLowerWallRepaint + 1, "wall right of room A", SurfaceSceneBackground, {710, 271, 790, 352}, BlitOpaque},
    {StreetRainDrop, "rain drop", SurfaceCommon, {826, 70, 828, 72}, BlitOpaque},
    {StreetFirstSaleTag + 0, "sale tag of the company", SurfaceCommon, {833, 86, 914, 106}, BlitKeyed},
    {StreetFirstSaleTag + 1, "sale tag of the first rival", SurfaceCommon, {833, 107, 914, 127}, BlitKeyed},
    {StreetFirstSaleTag + 2, "sale tag of the second rival", SurfaceCommon, {833, 128, 914, 148}, BlitKeyed},
    {StreetLitWindow, "lit window", SurfaceCommon, {873, 18, 894, 34}, BlitOpaque},
    {StreetFirstSignImage + 0, "kiosk sign 1", SurfaceCommon, {859, 35, 882, 51}, BlitOpaque},
    {StreetFirstSignImage + 1, "kiosk sign 2", SurfaceCommon, {859, 52, 882, 68}, BlitOpaque},
    {StreetFirstSignImage + 2, "kiosk sign 3", SurfaceCommon, {859, 69, 882, 85}, BlitOpaque},
    {StreetFirstSignImage + 3, "kiosk sign 4", SurfaceCommon, {883, 35, 906, 51}, BlitOpaque},
    {StreetFirstSignImage + 4, "kiosk sign 5", SurfaceCommon, {883, 52, 906, 68}, BlitOpaque},
    {StreetFirstSignImage + 5, "kiosk sign 6", SurfaceCommon, {883, 69, 906, 85}, BlitOpaque},
    {StreetPersonWindow, "person window", SurfaceCommon, {923, 0, 1123, 250}, BlitKeyed},
    {StreetPersonWindowClosePressed, "person window close pressed", SurfaceCommon, {1124, 142, 1147, 184}, BlitOpaque},
    {StreetFirstGenreTile + 0, "genre 1 tile", SurfaceCommon, GenreTile(1), BlitOpaque},
    {StreetFirstGenreTile + 1, "genre 2 tile", SurfaceCommon, GenreTile(2), BlitOpaque},
    {StreetFirstGenreTile + 2, "genre 3 tile", SurfaceCommon, GenreTile(3), BlitOpaque},
    {StreetFirstGenreTile + 3, "genre 4 tile", SurfaceCommon, GenreTile(4), BlitOpaque},
    {StreetFirstGenreTile + 4, "genre 5 tile", SurfaceCommon, GenreTile(5), BlitOpaque},
    {StreetFirstGenreTile + 5, "genre 6 tile", SurfaceCommon, GenreTile(6), BlitOpaque},
    {StreetFirstGenreTile + 6, "genre 7 tile", SurfaceCommon, GenreTile(7), BlitOpaque},
    {StreetFirstGenreTile + 7, "genre 8 tile", SurfaceCommon, GenreTile(8), BlitOpaque},
    {StreetFirstGenreTile + 8, "genre 9 tile", SurfaceCommon, GenreTile(9), BlitOpaque},
    {StreetFirstGenreTile + 9, "genre 10 tile", SurfaceCommon, GenreTile(10), BlitOpaque},
    {StreetFirstGenreTile + 10, "genre 11 tile", SurfaceCommon, GenreTile(11), BlitOpaque},
    {StreetFirstGenreTile + 11, "genre 12 tile", SurfaceCommon, GenreTile(12), BlitOpaque},
    {StreetFirstGenreTile + 12, "genre 13 tile", SurfaceCommon, GenreTile(13), BlitOpaque},
    {StreetFirstGenreTile + 13, "genre 14 tile", SurfaceCommon, GenreTile(14), BlitOpaque},
    {StreetFirstPlatformPicture + 0, "platform 0 picture", SurfaceCommon, {1124, 0, 1194, 70}, BlitOpaque},
    {StreetFirstPlatformPicture + 1, "platform 1 picture", SurfaceCommon, {1124, 71, 1194, 141}, BlitOpaque},
    // The errand icons by ErrandKind 1..9.
    {StreetFirstErrandIcon + 0, "errand icon: bank", SurfaceCommon, {354, 634, 408, 671}, BlitKeyed},
    {StreetFirstErrandIcon + 1, "errand icon: left edge", SurfaceCommon, {354, 672, 408, 709}, BlitKeyed},
    {StreetFirstErrandIcon + 2, "errand icon: game shop", SurfaceCommon, {409, 672, 463, 709}, BlitKeyed},
    {StreetFirstErrandIcon + 3, "errand icon: research", SurfaceCommon, {409, 634, 463, 671}, BlitKeyed},
    {StreetFirstErrandIcon + 4, "errand icon: production", SurfaceCommon, {409, 596, 463, 633}, BlitKeyed},
    {StreetFirstErrandIcon + 5, "errand icon: job centre", SurfaceCommon, {354, 596, 408, 633}, BlitKeyed},
    {StreetFirstErrandIcon + 6, "errand icon: sabotage", SurfaceCommon, {409, 558, 463, 595}, BlitKeyed},
    {StreetFirstErrandIcon + 7, "errand icon: auction", SurfaceCommon, {354, 558, 408, 595}, BlitKeyed},
    {StreetFirstErrandIcon + 8, "errand icon: marketing", SurfaceCommon, {354, 710, 408, 747}, BlitKeyed},
};
static_assert(RegionsInOrder(kStreetRegions));
static_assert(std::size(kStreetRegions) == StreetPictureCount);
constexpr const SheetRegion& StreetRegion(int32_t id) { return kStreetRegions[id]; }

// A picture and the world point where it is drawn.
struct StreetPlacement {
  int32_t picture;
  int32_t x, y;
};

// The pavement tile, copied opaque 58 times along the street at y 460.
constexpr int32_t kPavementY = 460;
constexpr int kPavementTileCount = 58;
constexpr int32_t kPavementTileX[kPavementTileCount] = {
    4,    63,   121,  180,  239,  298,  356,  415,  474,  533,  533,  534,  593,  652,  710,
    769,  828,  887,  945,  1004, 1063, 1122, 1180, 1239, 1298, 1357, 1415, 1474, 1533, 1592,
    1592, 1593, 1652, 1710, 1769, 1828, 1887, 1945, 2004, 2018, 2076, 2135, 2194, 2253, 2311,
    2370, 2429, 2488, 2547, 2548, 2607, 2665, 2724, 2783, 2842, 2901, 2960, 3019};

// The lift: its shaft (at both stops), its cabin (at g_liftY), the two door leaves (the door
// value d cuts d columns off each), the stop indicators and the arrival lamp.
constexpr int32_t kLiftShaftX = 879;
constexpr int32_t kLiftShaftY[2] = {65, 257};  // upper, lower
constexpr int32_t kLiftCabinX = 873;
constexpr int32_t kLiftDoorLeftX = 873;
constexpr int32_t kLiftDoorRightX = 912;
constexpr int32_t kLiftDoorY[2] = {62, 255};  // upper, lower
constexpr int32_t kStopIndicatorX = 855;
constexpr int32_t kStopIndicatorY[2] = {279, 86};  // beside the lower door, beside the upper door
constexpr int32_t kArrivalLampX = 907;
constexpr int32_t kArrivalLampY[2] = {46, 239};  // over the upper door, over the lower door

// Where each open room door is drawn: row 4 the upper floor, row 10 the lower floor.
constexpr StreetPlacement kOfficeDoor{StreetOpenDoorWide, 307, 78};
constexpr StreetPlacement kRoomBDoor{StreetOpenDoorWide, 660, 77};
constexpr StreetPlacement kRoomCDoor{StreetOpenDoorNarrow, 468, 77};
constexpr StreetPlacement kRoomDDoor{StreetOpenDoorNarrow, 308, 269};
constexpr StreetPlacement kDevelopmentDoor{StreetOpenDoorWide, 469, 269};
constexpr StreetPlacement kRoomADoor{StreetOpenDoorWide, 658, 271};

// The street-front layer, drawn keyed at the start of row 12, over every figure of rows 0..11.
constexpr int kStreetFrontPieceCount = 10;
constexpr StreetPlacement kStreetFrontPieces[kStreetFrontPieceCount] = {
    {StreetFirstFrontPiece + 0, 191, 314},  {StreetFirstFrontPiece + 1, 692, 321},
    {StreetFirstFrontPiece + 2, 935, 41},   {StreetFirstFrontPiece + 3, 977, 260},
    {StreetFirstFrontPiece + 4, 1377, 260}, {StreetFirstFrontPiece + 5, 2770, 185},
    {StreetFirstFrontPiece + 6, 2202, 258}, {StreetFirstFrontPiece + 7, 2146, 298},
    {StreetFirstFrontPiece + 8, 2550, 298}, {StreetFirstFrontPiece + 9, 1698, 230},
};

// The opening object's frames are drawn keyed at (2496, 324) with the street-front layer.
constexpr int32_t kHoverObjectX = 2496, kHoverObjectY = 324;

// The street's six lights: the lit head (keyed) at each of the first five, and a lit window of
// the common sheet (opaque) at the last.
struct StreetLight {
  int32_t x, y;
  bool fromCommonSheet;
};
constexpr StreetLight kStreetLights[6] = {{2731, 244, false}, {166, 246, false},  {970, 245, false},
                                          {1358, 245, false}, {2012, 245, false}, {2166, 320, true}};
// The kiosk's screen, where the animated sign of the common sheet is drawn.
constexpr int32_t kKioskScreenX = 1289, kKioskScreenY = 317;

// The sale labels: a new one at world x 1360 + random(160), y 256; the tag of the owner at the
// label's point and the amount over it at (+17, +2).
constexpr int32_t kSaleLabelX = 1360, kSaleLabelXSpread = 160, kSaleLabelY = 256;
constexpr int32_t kSaleLabelTextDX = 17, kSaleLabelTextDY = 2;

// The person window, 200 x 250 with its top-left at (g_personWindowX, g_personWindowY), which stay
// in 0..600 and 0..280 (above the status bar). Its parts, relative to that corner.
constexpr int32_t kPersonWindowWidth = 200, kPersonWindowHeight = 250;
constexpr int32_t kPersonWindowMaxX = 600, kPersonWindowMaxY = 280;
constexpr HitArea kPersonWindowCloseArea{XRange{173, 190}, YRange{7, 23}};
struct WindowPoint {
  int32_t x, y;
};
constexpr WindowPoint kPersonWindowClosePressedAt{172, 4};
constexpr WindowPoint kPersonWindowCaptionAt{17, 7};
constexpr WindowPoint kPersonWindowGenreLabelAt{20, 33};
constexpr WindowPoint kPersonWindowPlatformLabelAt{124, 97};
constexpr WindowPoint kPersonWindowErrandAt{109, 45};
constexpr WindowPoint kPersonWindowGenreAt{23, 60};
constexpr WindowPoint kPersonWindowSpriteAt{62, 103};
constexpr WindowPoint kPersonWindowPlatformAt{114, 120};

// The pause picture's place.
constexpr int32_t kPausePictureX = 2826, kPausePictureY = 288;

// The least size of front.bmp that holds all of its pictures.
constexpr int32_t kFrontSheetMinWidth = 758;
constexpr int32_t kFrontSheetMinHeight = 751;

// ---- Places of the street ----

// Where the art puts each place the player can point at or press: its hit area in world x and
// screen y, both ends included (kBothEndsIn), and the line of text\hints.txt that names it. The
// doors of the town's buildings span their facades; the people enter at `doorX`. The places do not overlap.
struct StreetPlace {
  const char* name;
  HitArea area;
  int32_t doorX;  // the lane x in front of the door; 0 for places that are no doors
  int32_t hintLine;
};
// The places in the order the hints test them.
enum StreetPlaceId : int32_t {
  PlaceResearch,
  PlaceGameShop,
  PlaceBank,
  PlaceBench,
  PlaceKiosk,
  PlaceColaUpper,
  PlaceColaLower,
  PlacePinBoard,
  PlaceProductionHall,
  PlaceSabotageShop,
  PlaceMarketing,
  PlaceLicenceAuction,
  PlaceJobCentre,
  PlaceOffice,
  PlaceDevelopment,
  PlaceRoomC,
  PlaceRoomD,
  PlaceRoomB,
  PlaceRoomA,
  StreetPlaceCount,
};
constexpr StreetPlace kStreetPlaces[] = {
    {"research laboratory", HitArea{XRange{1696, 2015}, YRange{256, 383}, kBothEndsIn}, 1856, 1},
    {"game shop", HitArea{XRange{1376, 1535}, YRange{256, 383}, kBothEndsIn}, 1440, 2},
    {"bank", HitArea{XRange{992, 1260}, YRange{256, 383}, kBothEndsIn}, 1120, 3},
    {"bench at the street's far end", HitArea{XRange{2830, 2849}, YRange{290, 313}, kBothEndsIn}, 0, 89},
    {"kiosk", HitArea{XRange{1276, 1320}, YRange{302, 352}, kBothEndsIn}, 0, 64},
    {"cola machine, upper floor", HitArea{XRange{399, 443}, YRange{85, 159}, kBothEndsIn}, 0, 70},
    {"cola machine, lower floor", HitArea{XRange{373, 398}, YRange{280, 352}, kBothEndsIn}, 0, 87},
    {"pin board", HitArea{XRange{762, 845}, YRange{77, 130}, kBothEndsIn}, 0, 85},
    {"production hall", HitArea{XRange{2898, 3039}, YRange{256, 383}, kBothEndsIn}, 2976, 4},
    {"sabotage shop", HitArea{XRange{2304, 2495}, YRange{256, 383}, kBothEndsIn}, 2368, 5},
    {"marketing agency", HitArea{XRange{1551, 1685}, YRange{281, 356}, kBothEndsIn}, 1600, 6},
    {"licence auction", HitArea{XRange{2048, 2303}, YRange{256, 383}, kBothEndsIn}, 2208, 7},
    {"job centre", HitArea{XRange{2528, 2751}, YRange{256, 383}, kBothEndsIn}, 2560, 8},
    {"office", HitArea{XRange{307, 362}, YRange{78, 159}, kBothEndsIn}, 0, 9},
    {"development room", HitArea{XRange{469, 524}, YRange{269, 350}, kBothEndsIn}, 0, 10},
    {"room C", HitArea{XRange{468, 523}, YRange{78, 159}, kBothEndsIn}, 0, 11},
    {"room D", HitArea{XRange{308, 363}, YRange{269, 349}, kBothEndsIn}, 0, 12},
    {"room B", HitArea{XRange{660, 715}, YRange{78, 159}, kBothEndsIn}, 0, 13},
    {"room A", HitArea{XRange{658, 713}, YRange{271, 352}, kBothEndsIn}, 0, 14},
};
static_assert(std::size(kStreetPlaces) == StreetPlaceCount);
// The hit rule on an area of the street, at a world x (the pointer's x plus the camera's).
constexpr bool InWorldArea(const HitArea& area, int64_t worldX, int32_t y) {
  return worldX == static_cast<int32_t>(worldX) && Contains(area, static_cast<int32_t>(worldX), y);
}
constexpr bool InStreetPlace(const StreetPlace& place, int64_t worldX, int32_t y) {
  return InWorldArea(place.area, worldX, y);
}
// The animated object's hover area (world x, screen y).
constexpr HitArea kHoverObjectArea{XRange{2496, 2527}, YRange{346, 389}, kBothEndsIn};
