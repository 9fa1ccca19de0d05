// The concept editor's page 0, the basics: the concept's title, its confirmation and its three
// genres, picked from the palette.
#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines.h"

using namespace concept_editor;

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
    if (g_leftClick == 1 && IsGenre(g_carriedItem)) {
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
  DrawLines(text, g_fontArial20Bold, kWhite, {{kLineNewGameHeading, 200, 101}});
  DrawLines(text, g_fontArial20Bold, kBlack, {{kLineNewGameHeading, 201, 102}});
  DrawLines(text, g_fontArial16Heavy, kBlack,
            {{kLineMainGenreLabel, 209, 168},
             {kLineFirstSubGenreLabel, 105, 251},
             {kLineSecondSubGenreLabel, 259, 251},
             {kLineCoreWorkLabel, 181, 344}});
  DrawLines(text, g_fontArial16Heavy, kWhite,
            {{kLineMainGenreLabel, 210, 169},
             {kLineFirstSubGenreLabel, 106, 252},
             {kLineSecondSubGenreLabel, 260, 252},
             {kLineCoreWorkLabel, 182, 345}});
  DrawLines(text, g_fontArial16, kBlack, {{kLineConfirmConcept, 505, 431}});
  UpdateOkButton(c, text);
  DrawBitmapTitle(c.title, 133, 132, SurfaceBitmapFont5);
  for (int32_t g = 1; g <= 15; ++g) {
    if (!GenreInSlot(c, g) && g_carriedItem != g) DrawGenreIcon(g, PaletteCell(g).x, PaletteCell(g).y);
  }
  UpdateConceptBaseBlock();
  DrawBasePreviewBars();
  for (int32_t g = 1; g <= 15; ++g) {
    if (!GenreResearched(g)) Draw(kGenreLock, PaletteCell(g).x, PaletteCell(g).y);
  }
  for (int32_t s = 0; s < 3; ++s) DrawGenreIcon(*GenreSlotField(c, s), kGenreSlots[s].x, kGenreSlots[s].y);
  UpdateGenreSlots(c);
  UpdateGenrePalette(c);
  DrawBaseLabel();
  RightPressEmptiesHand();
  UpdateConceptPageButtons();
}
