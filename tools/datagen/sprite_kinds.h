// Drawing functions of the sprite library (registered in sprites.cpp).
#pragma once

#include "sprites.h"

// Text and icons.
void spriteBitmapFont(const SpriteArgs& a);
// The functions here share one signature, the same one sprite_lab.cpp uses for the kinds it puts
// in its SpriteKinds table, so changing it means changing both. The const covers the argument
// bundle and not the picture: the lab's functions take a non-const Canvas from a.c and draw on it.
// They place their work relative to a.r, whose left and top need not be 0, and read their options
// from a.p, calling a.p.Fail on a value out of range.
void spriteIcon(const SpriteArgs& a);
// Interface pieces.
void spriteButton(const SpriteArgs& a);
void spriteCloseBox(const SpriteArgs& a);
void spriteDialogFrame(const SpriteArgs& a);
void spriteOkStrip(const SpriteArgs& a);
void spriteTooltip(const SpriteArgs& a);
void spriteNameBubble(const SpriteArgs& a);
void spritePaper(const SpriteArgs& a);
void spritePaperButton(const SpriteArgs& a);
void spriteLoadingFrame(const SpriteArgs& a);
void spriteLoadingSegment(const SpriteArgs& a);
void spriteInfoPanel(const SpriteArgs& a);
void spriteSlot(const SpriteArgs& a);
void spriteStar(const SpriteArgs& a);
void spriteWindow(const SpriteArgs& a);
void spriteRoomFrame(const SpriteArgs& a);
void spriteRoomButton(const SpriteArgs& a);
void spriteAwardsPanel(const SpriteArgs& a);
void spriteLightWindow(const SpriteArgs& a);
void spriteLetter(const SpriteArgs& a);
void spriteSaleTag(const SpriteArgs& a);
void spriteToggleMarker(const SpriteArgs& a);
void spriteLitWindow(const SpriteArgs& a);
void spriteSignFrame(const SpriteArgs& a);
// Item, genre, errand and platform icons, company logos.
void spriteItem(const SpriteArgs& a);
void spriteGenreIcon(const SpriteArgs& a);
void spriteErrandIcon(const SpriteArgs& a);
void spritePlatform(const SpriteArgs& a);
void spriteTaskTile(const SpriteArgs& a);
void spriteListArrow(const SpriteArgs& a);
void spriteLogo(const SpriteArgs& a);
// The status bar.
void spriteStatusBar(const SpriteArgs& a);
void spriteHudPressed(const SpriteArgs& a);
// Mouse pointers.
void spritePointerArrow(const SpriteArgs& a);
void spritePointerPick(const SpriteArgs& a);
void spriteScrollArrow(const SpriteArgs& a);
// Walking figures.
void spriteFigure(const SpriteArgs& a);
// Scenery.
void spriteSky(const SpriteArgs& a);
void spriteHills(const SpriteArgs& a);
void spriteSkyline(const SpriteArgs& a);
void spriteHeadquarters(const SpriteArgs& a);
void spriteStreet(const SpriteArgs& a);
void spriteLamp(const SpriteArgs& a);
void spritePlate(const SpriteArgs& a);
void spriteGlass(const SpriteArgs& a);
void spriteEmblem(const SpriteArgs& a);
// The bank: its hall and its button sheet.
void spriteBankRoom(const SpriteArgs& a);
void spriteBankColumn(const SpriteArgs& a);
void spriteVaultDoor(const SpriteArgs& a);
void spriteWallClock(const SpriteArgs& a);
void spriteTellerCounter(const SpriteArgs& a);
void spriteLoanDesk(const SpriteArgs& a);
void spriteStatementMachine(const SpriteArgs& a);
void spriteRopePost(const SpriteArgs& a);
void spriteVelvetRope(const SpriteArgs& a);
void spritePalm(const SpriteArgs& a);
void spriteChandelier(const SpriteArgs& a);
void spriteHangingSign(const SpriteArgs& a);
void spriteBankForm(const SpriteArgs& a);
void spriteTickBox(const SpriteArgs& a);
void spriteBankStatement(const SpriteArgs& a);
// The office and its screens: the room, the open cupboard, the mission note,
// the share board and bars, the laptop's screen and its pieces.
void spriteOffice(const SpriteArgs& a);
void spriteOpenCupboard(const SpriteArgs& a);
void spriteMissionNote(const SpriteArgs& a);
void spriteShareBoard(const SpriteArgs& a);
void spriteShareBar(const SpriteArgs& a);
void spriteShareBarBack(const SpriteArgs& a);
void spriteLaptopScreen(const SpriteArgs& a);
void spriteLaptopAppButton(const SpriteArgs& a);
void spriteLaptopTab(const SpriteArgs& a);
void spriteLaptopPageButtons(const SpriteArgs& a);
void spriteLaptopPickButton(const SpriteArgs& a);
void spriteSliderBox(const SpriteArgs& a);
// The laboratory's drawing functions have no declaration in this header. sprite_lab.cpp keeps them
// in an unnamed namespace and pairs each with its kind name in kLabKinds, so a new one there needs
// an entry in that table and not a line here. That file also draws its programmer by kind name,
// through DrawKind with "figure", and so does not include this header.
void spriteLaptopStripe(const SpriteArgs& a);
