// The concept editor's page 2: the licence slot and the four sliders.
#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines/konzeptentwicklung.h"

// Runs one frame of the page, drawing and handling clicks in the same pass. The licence is drawn
// before its slot is checked, so a licence put down or picked up changes the picture on the next
// run, while a slider click is stored before the boxes are drawn and shows at once. A click that
// is used clears g_leftClick, which keeps the later checks from acting on it again.
void RunLicenceSliderPage() {
  ConceptRecord& c = Edited();
  g_backdrop.Draw(kLicenceLayers);
  if (c.licenceId > 0) {
    DrawRegion(*ItemIcon(ItemLicence, c.licenceId), 553, 319);
    Draw(kLicencePicture, 445, 120);
    const int32_t first = LicenceNameLine(c.licenceId);
    if (first > 0) {
      const FileLines name(kLicenceText, first, first + 1);
      DrawLines(name, g_fontArial16Heavy, kBlack, {{first, 433, 359}});
      DrawLines(name, g_fontArial16, kBlack, {{first + 1, 433, 379}});
    }
    for (int32_t s = 1; s <= LicenceStars(c.licenceId); ++s) Draw(kLicenceStar, 433 + 20 * (s - 1), 399);
  } else {
    // The box of the licence's lines says what a game without one is.
    const FileLines none(kConceptText, kLineConceptNoLicence, kLineConceptNoLicenceHint);
    DrawLines(none, g_fontArial16Heavy, kBlack, {{kLineConceptNoLicence, 433, 359}});
    DrawLines(none, g_fontArial16, kBlack, {{kLineConceptNoLicenceHint, 433, 379}});
  }
  if (g_leftClick == 1 && PointerIn(kLicenceSlotArea)) {
    if (g_carriedItem == ItemLicence && c.licenceId == 0) {
      PlayClickSound();
      c.licenceId = g_carriedItemValue;
      g_carriedItem = 0;
      g_carriedItemValue = 0;
      g_leftClick = 0;
    }
    // Putting a licence down has cleared g_leftClick, so the same click can't pick it up again. A
    // full slot ignores a carried licence; there is no swap.
    if (g_leftClick == 1 && g_carriedItem == 0 && c.licenceId >= 1) {
      PlayClickSound();
      g_carriedItemValue = c.licenceId;
      g_carriedItem = ItemLicence;
      c.licenceId = 0;
      g_leftClick = 0;
    }
  }
  DrawLines(kConceptText, g_fontArial16, kBlack,
            {{10, 100, 100}, {11, 433, 100}, {12, 118, 130}, {13, 118, 200}, {14, 118, 270}, {15, 118, 340}});
  for (int32_t k = 0; k < 4; ++k) {
    for (int32_t v = 0; v < 5; ++v) {
      if (g_leftClick == 1 && PointerIn(SliderStepArea(k, v))) {
        c.sliders[k] = v;
        g_leftClick = 0;
        PlayClickSound2();
      }
    }
  }
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t y = SliderY(k);
    for (int32_t b = 0; b < 5; ++b) Draw(kSliderBoxEmpty, 110 + 50 * b, y);
    // The value is the index of the last filled box: 0 fills one, 2 fills three, at x 110, 160 and
    // 210.
    for (int32_t b = 0; b <= c.sliders[k] && b < 5; ++b) Draw(kSliderBoxFilled, 110 + 50 * b, y);
  }
  UpdateConceptPageButtons();
}
