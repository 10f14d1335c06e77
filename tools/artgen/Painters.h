/*
 * Declares the free functions that paint the generated images, grouped by the source file named
 * above each group. They all have one signature, a Canvas to change and an Image to read, so a
 * single function pointer type, void (*)(Canvas&, const Image&), can hold any of them and a caller
 * can pick a painter at run time. The Image is const, so a painter gets its description through it
 * and leaves its result in the Canvas. Nothing is returned, so a caller learns of no failure from
 * a return value. The header itself holds no state and sets no order of calls.
 */
#pragma once

#include "Canvas.h"
#include "Manifest.h"

// The shapes of the manifest. Each draws one image filling its canvas; tone, icon,
// caption and index come from the image's manifest line.
namespace artgen {

// Scenes, bands and full-width decorations (PaintScenes.cpp).
void paintSplashBack(Canvas&, const Image&);
// The parameter types here and in the definition must stay the same. These are free functions, so
// a definition with other parameters compiles as a separate overload, and a use of the declared
// one then fails only at link time.
void paintSplashLogo(Canvas&, const Image&);
void paintSkyScene(Canvas&, const Image&);
void paintBlobScene(Canvas&, const Image&);
void paintGalaxyScene(Canvas&, const Image&);
void paintWheelScene(Canvas&, const Image&);
void paintGardenScene(Canvas&, const Image&);
void paintSunburstScene(Canvas&, const Image&);
void paintDimmer(Canvas&, const Image&);
void paintGlowDimmer(Canvas&, const Image&);
void paintTopBand(Canvas&, const Image&);
void paintKeyboardBack(Canvas&, const Image&);
void paintGlowStrip(Canvas&, const Image&);
void paintLeaves(Canvas&, const Image&);
void paintGarland(Canvas&, const Image&);
void paintSignboard(Canvas&, const Image&);
void paintGridBackdrop(Canvas&, const Image&);
void paintHeaderBar(Canvas&, const Image&);

// Buttons (PaintButtons.cpp).
void paintCaptionButton(Canvas&, const Image&);
// A setting that a painter needs beyond these two arguments has to travel in the Image or the
// Canvas: an extra parameter, even one with a default value, changes the function's type, and it
// no longer fits a pointer shared with the other painters.
void paintRoundButton(Canvas&, const Image&);
void paintIconTile(Canvas&, const Image&);
void paintGameButton(Canvas&, const Image&);
void paintPlayBadge(Canvas&, const Image&);
void paintStarburst(Canvas&, const Image&);
void paintTagText(Canvas&, const Image&);
void paintHintButton(Canvas&, const Image&);
void paintHintKey(Canvas&, const Image&);
void paintVideoButton(Canvas&, const Image&);
void paintRewardButton(Canvas&, const Image&);
void paintLevelTile(Canvas&, const Image&);
void paintEpisodeButton(Canvas&, const Image&);
void paintBattleLevel(Canvas&, const Image&);
void paintSearchLevelTile(Canvas&, const Image&);

// Plates, bars and panels that hold labels (PaintPlates.cpp).
void paintPlate(Canvas&, const Image&);
void paintCoinPlate(Canvas&, const Image&);
void paintCoinPlateRight(Canvas&, const Image&);
void paintScorePlate(Canvas&, const Image&);
void paintBarFrame(Canvas&, const Image&);
void paintBarFill(Canvas&, const Image&);
void paintTimerBack(Canvas&, const Image&);
void paintLine(Canvas&, const Image&);
void paintPedestal(Canvas&, const Image&);
void paintPlank(Canvas&, const Image&);
void paintMessagePlate(Canvas&, const Image&);
void paintBubbleSlice(Canvas&, const Image&);
void paintTypingPanel(Canvas&, const Image&);
void paintHintPanel(Canvas&, const Image&);
void paintGetCoinPlate(Canvas&, const Image&);

// Letter cells, keys and word boxes (PaintCells.cpp).
void paintWoodButton(Canvas&, const Image&);
void paintPreviewBox(Canvas&, const Image&);
void paintEmptyCell(Canvas&, const Image&);
void paintFilledCell(Canvas&, const Image&);
void paintSearchCell(Canvas&, const Image&);
void paintAnswerSlot(Canvas&, const Image&);
void paintKey(Canvas&, const Image&);
void paintKeyBubble(Canvas&, const Image&);
void paintWordTile(Canvas&, const Image&);
// The signature has no argument for a side, so the left and right variants are two functions, and
// the caller selects the side by the function it names.
void paintWordRowLeft(Canvas&, const Image&);
void paintWordRowRight(Canvas&, const Image&);

// Popups, titles and text art (PaintPanels.cpp).
void paintPanel(Canvas&, const Image&);
void paintDarkPanel(Canvas&, const Image&);
void paintShopPanel(Canvas&, const Image&);
void paintGameOverPop(Canvas&, const Image&);
void paintMissedWordPop(Canvas&, const Image&);
void paintTextArt(Canvas&, const Image&);
void paintRibbonTitle(Canvas&, const Image&);
void paintBannerText(Canvas&, const Image&);
void paintLevelClear(Canvas&, const Image&);
void paintSpeechBubble(Canvas&, const Image&);
void paintHeaderFrame(Canvas&, const Image&);
void paintRibbonBanner(Canvas&, const Image&);

// Pictures (PaintPictures.cpp).
void paintCoin(Canvas&, const Image&);
void paintCoinPile(Canvas&, const Image&);
void paintFreeCoin(Canvas&, const Image&);
void paintRays(Canvas&, const Image&);
void paintHeartEmpty(Canvas&, const Image&);
// As with the word rows, the side is chosen by the function called and not by an argument, so
// swapping the two names still compiles without a warning.
void paintHeartLeft(Canvas&, const Image&);
void paintHeartRight(Canvas&, const Image&);
void paintStarFilled(Canvas&, const Image&);
void paintStarEmpty(Canvas&, const Image&);
void paintJar(Canvas&, const Image&);
void paintHand(Canvas&, const Image&);
void paintSadEmoji(Canvas&, const Image&);
void paintStamp(Canvas&, const Image&);
void paintAvatar(Canvas&, const Image&);
void paintCategoryTile(Canvas&, const Image&);
void paintGameIcon(Canvas&, const Image&);
void paintTypingShortcut(Canvas&, const Image&);
void paintParticleDot(Canvas&, const Image&);
void paintParticleStar(Canvas&, const Image&);
void paintParticleConfetti(Canvas&, const Image&);
void paintParticleTear(Canvas&, const Image&);

// The spin wheel and its stand (PaintWheels.cpp).
void paintSpinWheel(Canvas&, const Image&);
void paintSpinStandBack(Canvas&, const Image&);
void paintSpinRim(Canvas&, const Image&);
void paintSpinLights(Canvas&, const Image&);
void paintSpinHub(Canvas&, const Image&);
void paintMiniSpinBack(Canvas&, const Image&);
void paintMiniSpinFront(Canvas&, const Image&);

}  // namespace artgen
