#pragma once

// Where the street view's pictures lie on its sheets and where it draws them. The drawing code and
// the data-pack test both read these tables, so each rectangle is written once.
//
// Sheets of the street view (loaded on its first frame):
//   haus1.bmp, haus2.bmp, haus3.bmp  1024 x 460, magenta key: the panorama of world x 0..3071
//   front.bmp                        magenta key: the pictures below
//   back1.bmp                        1024 x 300, no key: the sky
// Source rectangles are (left, top)-(right, bottom), right and bottom exclusive; positions are the
// world point of the top-left corner (screen x = world x - g_cameraX, y unchanged).
#include <cstdint>

struct StreetRect {
  int32_t left, top, right, bottom;
  constexpr int32_t width() const { return right - left; }
  constexpr int32_t height() const { return bottom - top; }
};

struct StreetPicture {
  StreetRect source;
  int32_t x, y;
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
constexpr StreetRect kLiftShaftWindow{879, 65, 943, 348};

// Pieces of haus1.bmp that the row pass paints again over the figures behind the walls right of
// four room doors (source and position are the same place; opaque, so they hold no key).
constexpr StreetRect kUpperRoomWallRepaints[2] = {{712, 77, 790, 163}, {520, 77, 581, 159}};
constexpr StreetRect kLowerRoomWallRepaints[2] = {{361, 269, 430, 352}, {710, 271, 790, 352}};

// ---- front.bmp ----

// The pavement tile, copied opaque 58 times along the street at y 460.
constexpr StreetRect kPavementTile{281, 74, 340, 148};
constexpr int32_t kPavementY = 460;
constexpr int kPavementTileCount = 58;
constexpr int32_t kPavementTileX[kPavementTileCount] = {
    4,    63,   121,  180,  239,  298,  356,  415,  474,  533,  533,  534,  593,  652,  710,
    769,  828,  887,  945,  1004, 1063, 1122, 1180, 1239, 1298, 1357, 1415, 1474, 1533, 1592,
    1592, 1593, 1652, 1710, 1769, 1828, 1887, 1945, 2004, 2018, 2076, 2135, 2194, 2253, 2311,
    2370, 2429, 2488, 2547, 2548, 2607, 2665, 2724, 2783, 2842, 2901, 2960, 3019};

// The lift: its shaft (opaque, at both stops), its cabin (opaque, at g_liftY), the two door leaves
// (keyed; the door value d cuts d columns off each), the stop indicators (opaque) and the arrival
// lamp (keyed).
constexpr StreetRect kLiftShaft{159, 138, 223, 229};
constexpr int32_t kLiftShaftX = 879;
constexpr int32_t kLiftShaftY[2] = {65, 257};  // upper, lower
constexpr StreetRect kLiftCabin{80, 138, 158, 234};
constexpr int32_t kLiftCabinX = 873;
constexpr StreetRect kLiftDoorLeftLeaf{0, 138, 39, 235};
constexpr StreetRect kLiftDoorRightLeaf{40, 138, 79, 235};
constexpr int32_t kLiftDoorLeftX = 873;
constexpr int32_t kLiftDoorRightX = 912;
constexpr int32_t kLiftDoorY[2] = {62, 255};  // upper, lower
constexpr StreetRect kLowerStopIndicator{224, 138, 233, 151};
constexpr StreetRect kUpperStopIndicator{234, 138, 243, 151};
constexpr int32_t kStopIndicatorX = 855;
constexpr int32_t kStopIndicatorY[2] = {279, 86};  // beside the lower door, beside the upper door
constexpr StreetRect kArrivalLamp{244, 138, 254, 148};
constexpr int32_t kArrivalLampX = 907;
constexpr int32_t kArrivalLampY[2] = {46, 239};  // over the upper door, over the lower door

// The two pictures of an open room door (opaque).
constexpr StreetRect kOpenDoorWide{59, 669, 115, 751};
constexpr StreetRect kOpenDoorNarrow{176, 656, 232, 737};
// Where each open door is drawn: row 4 the upper floor, row 10 the lower floor.
constexpr int32_t kOfficeDoorX = 307, kOfficeDoorY = 78;          // wide
constexpr int32_t kRoomBDoorX = 660, kRoomBDoorY = 77;            // wide
constexpr int32_t kRoomCDoorX = 468, kRoomCDoorY = 77;            // narrow
constexpr int32_t kRoomDDoorX = 308, kRoomDDoorY = 269;           // narrow
constexpr int32_t kDevelopmentDoorX = 469, kDevelopmentDoorY = 269;  // wide
constexpr int32_t kRoomADoorX = 658, kRoomADoorY = 271;           // wide

// The street-front layer: what stands before the doorways (frames, porches, counters), drawn keyed
// at the start of row 12, over every figure of rows 0..11.
constexpr int kStreetFrontPieceCount = 10;
constexpr StreetPicture kStreetFrontPieces[kStreetFrontPieceCount] = {
    {{0, 0, 397, 72}, 191, 314},        // the company building's ground floor, left of its door
    {{0, 72, 279, 137}, 692, 321},      // the ground floor right of its door, to the lift
    {{0, 236, 44, 567}, 935, 41},       // the company building's right corner
    {{45, 236, 427, 362}, 977, 260},    // the bank and the kiosk
    {{45, 366, 366, 491}, 1377, 260},   // the game shop and the marketing agency
    {{276, 493, 564, 694}, 2770, 185},  // the park's terrace and the production hall
    {{428, 235, 648, 362}, 2202, 258},  // the licence auction's porch and the sabotage shop
    {{649, 235, 758, 322}, 2146, 298},  // the licence auction's window bay
    {{367, 363, 587, 450}, 2550, 298},  // the job centre
    {{45, 493, 275, 648}, 1698, 230},   // the research laboratory
};

// The object between the sabotage shop and the job centre: nine frames of its opening, frame k at
// (left + 44k, 156), drawn keyed at (2496, 324) with the street-front layer.
constexpr StreetRect kHoverObjectFirstFrame{225, 156, 268, 229};
constexpr int32_t kHoverObjectFrameStep = 44;
constexpr int kHoverObjectFrameCount = 9;
constexpr int32_t kHoverObjectX = 2496, kHoverObjectY = 324;

// The lit head of a street light (keyed), and the street's six lights (the last one is a lit
// window of the common sheet, opaque).
constexpr StreetRect kStreetLightHead{0, 568, 25, 593};
struct StreetLight {
  int32_t x, y;
  bool fromCommonSheet;
};
constexpr StreetLight kStreetLights[6] = {{2731, 244, false}, {166, 246, false}, {970, 245, false},
                                          {1358, 245, false}, {2012, 245, false}, {2166, 320, true}};
// The kiosk's screen, where the animated sign of the common sheet is drawn.
constexpr int32_t kKioskScreenX = 1289, kKioskScreenY = 317;

// The pause picture: the bench at the street's far end, with the player resting on it (opaque).
constexpr StreetRect kPausePicture{399, 0, 431, 54};
constexpr int32_t kPausePictureX = 2826, kPausePictureY = 288;

// The minimum size of front.bmp that holds all of the above.
constexpr int32_t kFrontSheetMinWidth = 758;
constexpr int32_t kFrontSheetMinHeight = 751;

// ---- Places of the street ----

// Where the art puts each place the player can point at or press: world x and screen y, both
// inclusive. The doors of the town's buildings span their facades; the people enter at `doorX`.
struct StreetPlace {
  const char* name;
  int32_t left, right, top, bottom;
  int32_t doorX;  // the lane x in front of the door; 0 for places that are no doors
};
constexpr StreetPlace kStreetPlaces[] = {
    {"research laboratory", 1696, 2015, 256, 383, 1856},
    {"game shop", 1376, 1535, 256, 383, 1440},
    {"bank", 992, 1260, 256, 383, 1120},
    {"bench at the street's far end", 2830, 2849, 290, 313, 0},
    {"kiosk", 1276, 1320, 302, 352, 0},
    {"cola machine, upper floor", 399, 443, 85, 159, 0},
    {"cola machine, lower floor", 373, 398, 280, 352, 0},
    {"pin board", 762, 845, 77, 130, 0},
    {"production hall", 2898, 3039, 256, 383, 2976},
    {"sabotage shop", 2304, 2495, 256, 383, 2368},
    {"marketing agency", 1551, 1685, 281, 356, 1600},
    {"licence auction", 2048, 2303, 256, 383, 2208},
    {"job centre", 2528, 2751, 256, 383, 2560},
    {"office", 307, 362, 78, 159, 0},
    {"development room", 469, 524, 269, 350, 0},
    {"room C", 468, 523, 78, 159, 0},
    {"room D", 308, 363, 269, 349, 0},
    {"room B", 660, 715, 78, 159, 0},
    {"room A", 658, 713, 271, 352, 0},
};
// The animated object's hover area (world x, screen y, inclusive).
constexpr StreetPlace kHoverObjectArea{"bin", 2496, 2527, 346, 389, 0};
