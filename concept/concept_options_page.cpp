// The concept editor's page 3: the platforms, the extras and level options, and finishing or
// discarding the concept.
#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/konzeptentwicklung.h"

namespace {

// Scans figures 3 to 98 on every call and keeps no count between frames, so the result is at most
// 96.
int32_t AudienceOf(int32_t platform) {
  int32_t count = 0;
  for (int32_t f = 3; f <= 98; ++f) count += g_figures[f].preferredPlatform == platform ? 1 : 0;
  return count;
}

// The finish button's release: the tests in order, then the concept into the hand. True when the
// scene was left.
bool FinishConcept() {
  ConceptRecord& c = Edited();
  // Only the first failing test is reported, and each refusal returns before the hand, the scene
  // or the finished mark is touched. Any nonzero extra passes the last test, and neither the level
  // options nor the platform is tested.
  if (c.basicsConfirmed == 0) {
    FinishRefused(DialogConceptNotConfirmed);
    return false;
  }
  if (!TitleGiven(c)) {
    FinishRefused(DialogConceptNameMissing);
    return false;
  }
  if (c.extras[0] == 0 && c.extras[1] == 0 && c.extras[2] == 0 && c.extras[3] == 0) {
    FinishRefused(DialogConceptOptionMissing);
    return false;
  }
  // The concept's index goes into the hand before g_editedConcept becomes kNoConcept below; the
  // other way round the hand would carry kNoConcept. The reference c was taken at the top, so the
  // finished mark still reaches the same record.
  g_carriedItem = ItemConcept;
  g_carriedItemValue = g_editedConcept;
  LeaveToOffice();
  c.finished = 1;
  g_editedConcept = kNoConcept;
  PlayClickSound();
  return true;
}

}  // namespace

// The order matters: the page shows the extras' hints by looping from kOptionsPageFirstExtra up to
// kOptionsPageCdConsole, so the console's entry has to stay behind the four extras.
constexpr std::array<HintPlace, kOptionsPagePlaceCount> kOptionsPageHints = {
    HintPlace{kExtras[0].area, kLineFirstExtraHint, HintSide::Left},
    HintPlace{kExtras[1].area, kLineFirstExtraHint + 1, HintSide::Left},
    HintPlace{kExtras[2].area, kLineFirstExtraHint + 2, HintSide::Left},
    HintPlace{kExtras[3].area, kLineFirstExtraHint + 3, HintSide::Left},
    HintPlace{kPlatforms[2].area, kLineHintCdConsoleFrom1990, HintSide::Right},
};

void RunPlatformOptionsPage() {
  ConceptRecord& c = Edited();
  g_backdrop.Draw(kOptionsLayers);
  int32_t extrasOn = 0;
  for (int32_t k = 0; k < 4; ++k) {
    // The off picture is drawn in either state and the on picture goes over it. States and costs
    // are read before this frame's clicks are handled, so a toggle made below shows in the next
    // frame.
    Draw(kExtras[k].off, kExtras[k].x, kExtras[k].y);
    if (c.extras[k] == 1) Draw(kExtras[k].on, kExtras[k].x, kExtras[k].y);
    extrasOn += c.extras[k] == 1 ? 1 : 0;
  }
  int32_t optionCost = 0;
  for (int32_t k = 0; k < 3; ++k) {
    Draw(kLevelOptions[k].off, kLevelOptions[k].x, kLevelOptions[k].y);
    if (c.levelOptions[k] == 1) Draw(kLevelOptions[k].on, kLevelOptions[k].x, kLevelOptions[k].y);
    optionCost += kLevelOptionCost[k] * c.levelOptions[k];
  }
  // Each block of lines includes both its ends, so a label drawn from it has to lie between the
  // two lines named here.
  const FileLines labels(kConceptText, kLineConceptPlatformLabel, kLineConceptBuyersInTown);
  const FileLines buttons(kConceptText, kLineConceptLevelsFew, kLineConceptCdConsole);
  DrawLines(labels, g_fontArial16Heavy, kBlack,
            {{kLineConceptExtrasHeading, 525, 120}, {kLineConceptLevelsHeading, 525, 214}});
  DrawLines(labels, g_fontArial16, kBlack,
            {{kLineConceptPlatformLabel, 100, 100},
             {kLineConceptExtrasAndLevels, 430, 100},
             {kLineConceptExtrasCost, 430, 177},
             {kLineConceptLevelsCost, 430, 303}});
  {
    TextBlock block(kBlack, g_fontArial16);
    block.Money(630, 177, int64_t{kExtraCost} * extrasOn);
    block.Money(575, 303, optionCost);
  }
  for (const Toggle& extra : kExtras) {
    if (g_leftClick == 1 && PointerIn(extra.area)) {
      // The index comes from the element's address, which works only because the loop variable is
      // a reference into kExtras; a copy would give a meaningless difference.
      int32_t& on = c.extras[&extra - kExtras];
      on = on == 0 ? 1 : 0;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  for (int32_t k = 0; k < 3; ++k) {
    const Toggle& option = kLevelOptions[k];
    if (g_leftClick == 1 && PointerIn(option.area)) {
      // The old state is read before the whole row is cleared, so at most one level option stays
      // on and a click on the chosen one switches it off. From {0, 1, 0}, a click on option 2
      // gives {0, 0, 1}, and a second click there gives {0, 0, 0}.
      const bool wasOn = c.levelOptions[k] == 1;
      for (int32_t& o : c.levelOptions) o = 0;
      if (!wasOn) c.levelOptions[k] = 1;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  for (const Toggle& platform : kPlatforms) Draw(platform.off, platform.x, platform.y);
  // A platform value outside 0..2 means that none is chosen: no on picture is drawn and the value
  // is not used as an index.
  if (c.platform >= 0 && c.platform <= 2) {
    const Toggle& chosen = kPlatforms[c.platform];
    Draw(chosen.on, chosen.x, chosen.y);
  }
  for (int32_t p = 0; p < 3; ++p) Draw(kAudienceFrame, 194, 180 + 100 * p);
  DrawLines(labels, g_fontArial16Heavy, kBlack,
            {{kLineConceptHomeComputer, 194, 140}, {kLineConceptGamesConsole, 194, 240}});
  DrawLines(labels, g_fontArial16, kBlack,
            {{kLineConceptBuyersInTown, 194, 160},
             {kLineConceptBuyersInTown, 194, 260},
             {kLineConceptBuyersInTown, 194, 360}});
  DrawLines(buttons, g_fontArial16Heavy, kBlack, {{kLineConceptCdConsole, 194, 340}});
  for (int32_t p = 0; p < 3; ++p) {
    // The bar is 1.57 pixels per figure, rounded down: 40 figures give 6280 / 100 = 62 pixels, and
    // the most possible, 96, gives 150. With no figures the width is 0 and nothing is drawn.
    const int32_t width = AudienceOf(p) * 157 / 100;
    if (width > 0) {
      const SheetRegion& bar = kConceptRegions[kAudienceBar];
      DrawSheetRect(bar.surfaceId, 199, 184 + 100 * p,
                    {bar.source.left, bar.source.top, bar.source.left + width, bar.source.bottom}, bar.mode);
    }
  }
  if (PointerIn(kPlatforms[0].area) && g_leftClick == 1) {
    g_leftClick = 0;
    PlayClickSound();
    c.platform = 0;
  }
  if (PointerIn(kPlatforms[1].area) && g_leftClick == 1) {
    g_leftClick = 0;
    PlayClickSound();
    c.platform = 1;
  }
  if (PointerIn(kPlatforms[2].area)) {
    // Before 1990 the third platform cannot be chosen; pointing at it shows the hint, and a press
    // is not used up here.
    if (g_year < 1990) {
      ShowPlaceHint(kOptionsPageHints[kOptionsPageCdConsole]);
    } else if (g_leftClick == 1) {
      g_leftClick = 0;
      PlayClickSound();
      c.platform = 2;
    }
  }
  if (g_openLetter == 0 && HeldPicture(kDiscard)) {
    if (g_leftClick == 2) {
      OpenDialog(DialogDiscardConcept);
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  if (g_openLetter == 0 && HeldPicture(kFinish)) {
    // The release acts only with an empty hand: an item taken from the status bar on this page
    // stays in the hand and is never replaced by the concept.
    if (g_leftClick == 2 && g_carriedItem == 0 && FinishConcept()) return;
  }
  UpdateConceptPageButtons();
  // If the scene is no longer the concept editor once the page buttons have run, the captions and
  // hints are left out.
  if (g_sceneId != SceneConcept) return;
  DrawLines(
      buttons, g_fontArial14, kBlack,
      {{kLineConceptLevelsFew, 471, 272}, {kLineConceptLevelsMore, 549, 272}, {kLineConceptLevelsMost, 623, 272}});
  DrawLines(buttons, g_fontArial16Heavy, kDarkRed, {{kLineConceptDiscard, 506, 345}});
  DrawLines(buttons, g_fontArial16Heavy, kGreen, {{kLineConceptFinish, 508, 396}});
  // The icons of the extras carry no words: the pointer over one names it.
  for (int32_t k = kOptionsPageFirstExtra; k < kOptionsPageCdConsole; ++k) {
    if (PointerIn(kOptionsPageHints[k].area)) ShowPlaceHint(kOptionsPageHints[k]);
  }
}
