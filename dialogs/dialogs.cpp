#include "dialogs/dialogs.h"

#include "engine/surfaces.h"

int32_t g_openDialog = 0;
int32_t g_pinBoardLine = 0;
int32_t g_frontEndBoxShown = 0;
int32_t g_discardBoxFirstKind = 0;
int32_t g_discardBoxFirstValue = 0;
int32_t g_objectDialogUsed = 0;
int32_t g_developmentDeskLocked = 0;
int32_t g_devDeskBlocked = 0;

// Still to come with the dialog manager: the dialog frame, its text lines and buttons, and the
// actions of every dialog. Until then nothing is drawn for any dialog value.
void UpdateModalDialog() {}

void UpdateFrontEndDialog() {
  if (g_frontEndBoxShown > 0) {
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(300, 300, 129, 36, 471, 162, 0);
  }
  UpdateModalDialog();
}

// Still to come with the dialog manager: the framed window with seven lines of text\pinwand.txt and
// its close button.
void UpdatePinBoardPopup() {}
