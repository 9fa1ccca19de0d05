// The concept editor's page 0, the basics: the concept's title, its confirmation and its three
// genres, picked from the palette.
#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines/entwicklung.h"

namespace {

// Page 0.

// The genre slots' fields: the main genre, then the two sub-genres.
int32_t* GenreSlotField(ConceptRecord& c, int32_t slot) { return slot == 0 ? &c.genre : &c.subGenres[slot - 1]; }

bool GenreInSlot(const ConceptRecord& c, int32_t genre) {
  return c.genre == genre || c.subGenres[0] == genre || c.subGenres[1] == genre;
}

void DrawGenreIcon(int32_t genre, int32_t x, int32_t y) {
  if (genre >= ItemGenreFirst && genre <= ItemGenreLast) Draw(GenreIcon(genre), x, y);
}

void UpdateGenreSlots(ConceptRecord& c) {
  for (int32_t s = 0; s < 3; ++s) {
    if (!PointerIn(kGenreSlots[s].area)) continue;
    int32_t* field = GenreSlotField(c, s);
    if ((g_leftClick == 1 || g_rightClick == 1) && c.basicsConfirmed == 1) {
      OpenDialog(DialogGenresFixed);
      g_leftClick = 0;
      g_rightClick = 0;
      PlayClickSound();
    }
    if (g_leftClick == 1 && g_carriedItem == 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = *field;
      *field = 0;
    }
    if (g_leftClick == 1 && IsCarriedGenre(g_carriedItem)) {
      PlayClickSound();
      g_leftClick = 0;
      *field = g_carriedItem;
      g_carriedItem = 0;
    }
  }
}

void UpdateGenrePalette(const ConceptRecord& c) {
  for (int32_t g = 1; g <= 15; ++g) {
    if (!PointerIn(PaletteCell(g).area)) continue;
    Draw(kInfoBullet, 443, 301);
    const int32_t first = 17 + 7 * (g - 1);
    DrawLines(kConceptText, g_fontArial16, kBlack,
              {{first, 460, 300},
               {first + 1, 443, 320},
               {first + 2, 443, 340},
               {first + 3, 443, 360},
               {first + 4, 443, 380},
               {first + 5, 443, 400}});
    if (g_leftClick == 1 && GenreResearched(g) && g_carriedItem == 0 && !GenreInSlot(c, g)) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = g;
    } else if (g_leftClick == 1 && g_carriedItem == g) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = 0;
    }
  }
}

void UpdateOkButton(ConceptRecord& c, const FileLines& text) {
  if (g_openLetter != 0 || !HeldPicture(kConfirmButton)) return;
  if (g_leftClick == 1) {
    DrawLines(text, g_fontArial16, kBlack, {{kLineConfirmConcept, 506, 432}});
  }
  if (g_leftClick != 2) return;
  if (c.genre > 0) {
    PlayClickSound();
    if (TitleGiven(c)) {
      c.basicsConfirmed = 1;
      PlayClickSound();
    } else {
      OpenDialog(DialogConceptNameMissing);
      g_leftClick = 0;
      g_popupClick = 0;
    }
  } else {
    OpenDialog(DialogMainGenreMissing);
    g_leftClick = 0;
    PlayClickSound();
  }
}

// The core block's label on its first two cells: the block's short name, as the feature plan
// labels it.
void DrawBaseLabel() {
  const PlanRecord& plan = EditedPlan();
  for (int32_t i = 0; i < 30; ++i) {
    if (plan.cells[i] != kPlanBaseTask || plan.cells[i + 1] != kPlanBaseTask) continue;
    char name[kTextLineBytes];
    ReadFileLine(kOtherText, kTaskCatalogue[kPlanBaseTask].shortNameLine, name);
    TextBlock block(kWhite);
    block.Line(110 + 16 * (i % 15) + 5, 375 + 26 * (i / 15), name);
    return;
  }
}

// The heading centred on the left panel (x 88..379), white with a black copy one pixel right and
// down; each slot's label centred over its slot (the main genre's, the two sub-genres', the core
// work's row of cells), black with a white copy one pixel right and down.
void DrawCentredLabels(const FileLines& text) {
  struct Centred {
    int32_t line, centreX, y;
  };
  constexpr Centred kHeading{kLineNewGameHeading, 233, 101};
  constexpr Centred kLabels[] = {{kLineMainGenreLabel, 230, 168},
                                 {kLineFirstSubGenreLabel, 180, 251},
                                 {kLineSecondSubGenreLabel, 280, 251},
                                 {kLineCoreWorkLabel, 230, 344}};
  {
    TextBlock block(kWhite, g_fontArial20Bold);
    block.LineCentredOn(kHeading.centreX, kHeading.y, text[kHeading.line]);
    block.Colour(kBlack);
    block.LineCentredOn(kHeading.centreX + 1, kHeading.y + 1, text[kHeading.line]);
  }
  TextBlock block(kBlack, g_fontArial16Heavy);
  for (const Centred& l : kLabels) block.LineCentredOn(l.centreX, l.y, text[l.line]);
  block.Colour(kWhite);
  for (const Centred& l : kLabels) block.LineCentredOn(l.centreX + 1, l.y + 1, text[l.line]);
}

}  // namespace

void RunConceptBasicsPage() {
  ConceptRecord& c = Edited();
  if (g_leftClick == 1 && PointerIn(kTitleField)) {
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
    BeginConceptNameEntry();
    g_textEntryOpen = 1;
  }
  g_backdrop.Draw(kBasicsLayers);
  if (c.basicsConfirmed == 1) Draw(kConfirmTicked, 424, 418);
  const FileLines text(kDevelopmentText, kLineNewGameHeading, kLineConfirmConcept);
  DrawCentredLabels(text);
  DrawLines(text, g_fontArial16, kBlack, {{kLineConfirmConcept, 505, 431}});
  UpdateOkButton(c, text);
  DrawBitmapTitle(c.title, 133, 132, SurfaceBitmapFont5);
  for (int32_t g = 1; g <= 15; ++g) {
    if (!GenreInSlot(c, g) && g_carriedItem != g) DrawGenreIcon(g, PaletteCell(g).x, PaletteCell(g).y);
  }
  UpdateConceptBaseBlock();
  DrawBasePreviewBars();
  // A genre not yet researched keeps its tile, dimmed, with the lock's small padlock in a corner.
  for (int32_t g = 1; g <= 15; ++g) {
    if (GenreResearched(g)) continue;
    const IconSpot cell = PaletteCell(g);
    if (!GenreInSlot(c, g) && g_carriedItem != g) {
      ShadeBackBufferRect({cell.x, cell.y, cell.x + kGenreTileSide, cell.y + kGenreTileSide});
    }
    Draw(kGenreLock, cell.x, cell.y);
  }
  for (int32_t s = 0; s < 3; ++s) DrawGenreIcon(*GenreSlotField(c, s), kGenreSlots[s].x, kGenreSlots[s].y);
  UpdateGenreSlots(c);
  UpdateGenrePalette(c);
  DrawBaseLabel();
  RightPressEmptiesHand();
  UpdateConceptPageButtons();
}
