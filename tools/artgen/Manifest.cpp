#include "Manifest.h"

#include <cstdio>

#include "Painters.h"

namespace artgen {

namespace {

using enum Tone;
using I = Icon;

constexpr ImageDef one(std::string_view name, int w, int h, Painter paint, Tone tone = Orange,
                       Icon icon = I::None, std::string_view caption = {}) {
    return {name, 0, 0, w, h, 0, paint, tone, icon, caption};
}

constexpr ImageDef family(std::string_view name, int first, int last, int w, int h, Painter paint,
                          Tone tone = Orange, Icon icon = I::None, std::string_view caption = {},
                          int widthStep = 0) {
    return {name, first, last, w, h, widthStep, paint, tone, icon, caption};
}

// Sizes are design units at scale 1: a sprite's content size is its image size and
// decides its hit area. Most game layers draw at vertical scale 0.76, so a height h
// shows as 0.76 h; the neighbour distances quoted below are on screen.
constexpr ImageDef kManifest[] = {
    // Splash and main menu. Full-screen art is 768 x 1024; the menu buttons stand
    // 185 apart and show 0.76 of their height, the side buttons 75 apart.
    one("portrait-splash-screen.png", 768, 1024, paintSplashBack, Purple),
    one("portrait_splash_screen.png", 768, 1024, paintSplashLogo, Orange, I::None,
        "QUILLMERE\nWORD GAMES"),
    one("main_bg.png", 768, 1024, paintSkyScene, Blue),
    one("title_box.png", 600, 260, paintSignboard, Wood),
    one("main_leaf.png", 640, 120, paintGarland, Leaf),
    one("title.png", 540, 130, paintTextArt, Orange, I::None, "QUILLMERE"),
    one("word_connect_btn.png", 460, 180, paintGameButton, Orange, I::Wheel, "WORD CONNECT"),
    one("word_cross_btn.png", 460, 180, paintGameButton, Blue, I::Crossword, "WORD CROSS"),
    // The Word Battle button carries no badge child, so its badge is drawn in.
    one("word_battle_play.png", 460, 180, paintGameButton, Purple, I::Swords, "WORD BATTLE#PLAY"),
    one("word_search_btn.png", 460, 180, paintGameButton, Green, I::Magnifier, "WORD SEARCH"),
    one("word_connect_play.png", 130, 56, paintPlayBadge, Red, I::Play, "PLAY"),
    one("word_cross_play.png", 130, 56, paintPlayBadge, Orange, I::Play, "PLAY"),
    one("sound_on_button.png", 72, 72, paintRoundButton, Blue, I::SoundOn),
    one("sound_off_button.png", 72, 72, paintRoundButton, Grey, I::SoundOff),
    one("music_on_button.png", 72, 72, paintRoundButton, Purple, I::MusicOn),
    one("music_off_button.png", 72, 72, paintRoundButton, Grey, I::MusicOff),
    one("more_game_button.png", 72, 72, paintRoundButton, Teal, I::Grid),
    one("store_button.png", 72, 72, paintRoundButton, Gold, I::Cart),
    one("rateus_button.png", 72, 72, paintRoundButton, Pink, I::Star),
    one("m_tag_ani.png", 110, 110, paintStarburst, Red),
    family("m_new_tag_%d.png", 0, 1, 80, 44, paintTagText, Gold, I::None, "NEW"),

    // Word Connect episodes (buttons 135 apart in the list) and the level grid.
    one("bg_episode_select.png", 768, 1024, paintBlobScene, Blue),
    one("home_button.png", 84, 84, paintRoundButton, Orange, I::Home),
    one("back_button.png", 84, 84, paintRoundButton, Orange, I::Back),
    one("select_episode.png", 460, 100, paintRibbonTitle, Orange, I::None, "SELECT EPISODE"),
    family("episode_select_%d.png", 1, 23, 700, 125, paintEpisodeButton, Orange, I::None,
           "EPISODE %d"),
    family("episode_select_lock_%d.png", 1, 23, 700, 125, paintEpisodeButton, Grey, I::Lock,
           "EPISODE %d"),
    one("level_progress_bar.png", 232, 30, paintBarFrame, Navy),
    one("level_progress.png", 224, 22, paintBarFill, Green),
    one("episode_completed_stamp.png", 120, 104, paintStamp, Green, I::Check, "DONE"),
    one("level_bg.png", 768, 1024, paintBlobScene, Teal),
    one("episode_frame.png", 560, 110, paintHeaderFrame, Wood),
    family("episode_%d.png", 1, 23, 400, 70, paintTextArt, Gold, I::None, "EPISODE %d"),
    // Drawn at 1.3 x in a 240 x 190 grid under the frame at y = 930 (Word Connect)
    // and 0.85 x in a 183 x 179 grid (Word Cross).
    one("level_btn.png", 160, 150, paintLevelTile, Orange),
    one("level_lock_btn.png", 160, 150, paintLevelTile, Grey, I::Lock),
    one("wc_levels.png", 460, 100, paintRibbonTitle, Blue, I::None, "WORD CROSS"),

    // Pause popup: buttons 120 apart.
    one("bg.png", 768, 1024, paintGalaxyScene, Navy),
    one("bg_blank.png", 768, 1024, paintDimmer, Navy),
    one("pause_pop.png", 540, 780, paintPanel, Purple, I::None, "PAUSED"),
    one("resume_button.png", 300, 96, paintCaptionButton, Green, I::Play, "RESUME"),
    one("pause_sound_on_button.png", 300, 96, paintCaptionButton, Blue, I::SoundOn, "SOUND ON"),
    one("pause_sound_off_button.png", 300, 96, paintCaptionButton, Grey, I::SoundOff, "SOUND OFF"),
    one("pause_music_on_button.png", 300, 96, paintCaptionButton, Teal, I::MusicOn, "MUSIC ON"),
    one("pause_music_off_button.png", 300, 96, paintCaptionButton, Grey, I::MusicOff, "MUSIC OFF"),
    one("pause_level_button.png", 300, 96, paintCaptionButton, Orange, I::Grid, "LEVELS"),
    one("p_back_button.png", 300, 96, paintCaptionButton, Orange, I::Back, "BACK"),
    one("pause_home_button.png", 300, 96, paintCaptionButton, Red, I::Home, "HOME"),
    one("t_free_hint_btn.png", 340, 100, paintRewardButton, Pink, I::Camera, "FREE COINS#+50"),

    // Rate-us popup (stars 110 apart), more games, info.
    // The stars stand 8 below the panel's centre, the rate button 157.
    one("rate_pop.png", 640, 480, paintPanel, Pink, I::None,
        "RATE US\nEnjoying the games? Tap a star!"),
    one("rate_star_1.png", 96, 96, paintStarFilled, Gold),
    one("rate_star_2.png", 96, 96, paintStarEmpty, Grey),
    one("rate_us_button.png", 280, 90, paintCaptionButton, Green, I::Star, "RATE US"),
    one("rate_close_btn.png", 72, 72, paintRoundButton, Red, I::Close),
    one("more_game_bg.png", 768, 1024, paintBlobScene, Purple),
    one("more_tex.png", 460, 100, paintRibbonTitle, Purple, I::None, "MORE GAMES"),
    one("m_close_btn.png", 84, 84, paintRoundButton, Red, I::Close),
    family("game_%d.png", 1, 6, 220, 220, paintGameIcon, Orange),
    one("info_pop.png", 640, 760, paintPanel, Orange, I::Info,
        "HOW TO PLAY\nSwipe across the letters\nof the wheel to spell words.\n\nEvery "
        "answer fills its row.\nExtra words fill the bonus jar.\n\nStuck? A hint shows a "
        "letter.\n\nTap to continue"),
    one("t_info_pop.png", 640, 800, paintPanel, Purple, I::Info,
        "HOW TO PLAY\nAnswer your rival with a word\nthat starts with the last letter\nof "
        "its word (shown in red).\n\nWords of 3 to 9 letters score\none point per letter. "
        "No repeats!\n\n20 seconds per turn.\nFirst to the target wins.\n\nTap to "
        "continue"),

    // The letter wheel. 7-letter slots lie 130 apart across and 95 down; the 6- and
    // 7-letter button shows 104 x 70, the 3- to 5-letter one 130 x 76. The letter label
    // stands 45 (50) above the bottom edge, near the body's centre.
    one("wood_button.png", 130, 100, paintWoodButton, Wood),
    one("wood_button_1.png", 104, 92, paintWoodButton, Wood),
    // One pixel tall: the rubber band's vertical scale is its length.
    one("line.png", 14, 1, paintLine, Cream),
    // Preview of the traced word, one image per letter count (label size 55).
    family("word_type_box_%d.png", 1, 7, 90, 76, paintPreviewBox, Cream, I::None, {}, 34),

    // Word Connect and Word Cross screen (not squeezed; the wheel centre is (384, 324)).
    one("bg1.png", 768, 1024, paintWheelScene, Orange),
    one("bg_up_part.png", 768, 150, paintTopBand, Navy),
    one("right_level_button.png", 190, 64, paintPlate, Navy),
    one("pause_button1.png", 70, 70, paintRoundButton, Orange, I::Pause),
    one("main_coin_button.png", 200, 64, paintCoinPlate, Navy),
    one("coin_plus_button.png", 48, 48, paintRoundButton, Green, I::Plus),
    one("button_under_part_right.png", 96, 44, paintPedestal, Wood),
    one("shuffle_button.png", 84, 84, paintRoundButton, Blue, I::Shuffle),
    // The caption is the price of a hint letter (WordConnect::kHintCost).
    one("hint_button_1.png", 84, 84, paintHintButton, Teal, I::None, "50"),
    one("hint_button_2.png", 84, 84, paintHintButton, Teal, I::Star, "50"),
    one("extra_wards.png", 84, 96, paintJar, Teal),
    one("free_coin_button_back.png", 90, 90, paintRoundButton, Pink),
    one("animation.png", 90, 90, paintRays, Gold),
    one("free_coin_up.png", 90, 90, paintFreeCoin, Pink, I::None, "FREE"),
    one("coin_win.png", 80, 80, paintCoin, Gold),
    family("w_appreciate_%d.png", 0, 7, 460, 120, paintTextArt, Gold, I::None,
           "GOOD!|GREAT!|AWESOME!|AMAZING!|EXCELLENT!|FANTASTIC!|BRILLIANT!|PERFECT!"),
    // The spin shortcut: plate 0 holds the small wheel 1 at (51, 69) and the pointer
    // overlay 2 at (63, 65), whose own origin thus falls on the plate's. The plate stays
    // narrow: at (72.5, 352) it must clear the 7-letter slot at x = 170.
    one("spin_0.png", 104, 130, paintMiniSpinBack, Purple),
    one("spin_1.png", 92, 92, paintSpinWheel, Purple),
    one("spin_2.png", 126, 130, paintMiniSpinFront, Purple),
    one("mini_game_icon.png", 120, 120, paintTypingShortcut, Blue),
    // Answer boxes, 90 apart in a row, rows 75 to 100 apart.
    one("box_empty.png", 84, 84, paintEmptyCell, Cream),
    one("box_set_button.png", 84, 84, paintFilledCell, Gold),
    one("extra_word_pop.png", 600, 620, paintDarkPanel, Teal, I::None, "BONUS WORDS"),
    one("get_coin_pop.png", 284, 130, paintGetCoinPlate, Gold),
    one("progress_bar.png", 420, 44, paintBarFrame, Navy),
    one("progress.png", 408, 32, paintBarFill, Gold),
    one("collect_button.png", 280, 90, paintCaptionButton, Green, I::Coin, "COLLECT"),
    one("close_button1.png", 280, 90, paintCaptionButton, Red, I::Close, "CLOSE"),
    one("close_button.png", 76, 76, paintRoundButton, Red, I::Close),
    one("t_watch_video_pop.png", 600, 520, paintPanel, Pink, I::Coin,
        "FREE COINS\nWatch a short video\nand get 50 coins!"),
    one("t_watch_video_button.png", 300, 96, paintCaptionButton, Pink, I::Camera, "WATCH"),
    one("close_btn1.png", 76, 76, paintRoundButton, Red, I::Close),
    // The finger tip is the top-left corner (anchor (0, 1)).
    one("hand1.png", 100, 120, paintHand, Cream),

    // Level complete of the letter-wheel games and Word Search.
    family("level_clear_ani%d.png", 1, 9, 560, 200, paintLevelClear, Orange, I::None,
           "LEVEL CLEAR!"),
    // The multiplier label sits at (146, 51); the picture keeps that spot free.
    one("get_coin_with_video_button.png", 320, 102, paintVideoButton, Gold, I::Coin, "#146"),
    one("level_c_continue_btn.png", 320, 100, paintCaptionButton, Green, I::Next, "CONTINUE"),

    // Word Cross cells: 76 x 56 apart on the big grid, 55 x 43 on the small one.
    one("word_cross_box_big.png", 70, 70, paintEmptyCell, Cream),
    one("word_cross_box_up_big.png", 70, 70, paintFilledCell, Gold),
    one("box.png", 52, 52, paintEmptyCell, Cream),
    one("box_2.png", 52, 52, paintFilledCell, Gold),

    // Word Search play. Cells sit 120 x 91 apart at scale 1 (6 x 6) down to 80 x 61
    // at scale 0.67 (9 x 9).
    one("word_s_bg.png", 768, 1024, paintGardenScene, Leaf),
    family("word_s_bg_leaf_%d.png", 0, 1, 768, 220, paintLeaves, Leaf),
    one("ws_black_box_middle.png", 750, 740, paintGridBackdrop, Navy),
    one("ws_bg_ui_panel.png", 380, 100, paintPlank, Wood),
    one("word_s_pause_button.png", 80, 80, paintRoundButton, Leaf, I::Pause),
    one("s_right_button.png", 180, 56, paintCoinPlateRight, Wood),
    one("word_s_progress_back.png", 500, 56, paintTimerBack, Wood, I::Clock),
    one("word_s_progress.png", 400, 30, paintBarFill, Orange),
    one("s_free_coin_button.png", 100, 90, paintIconTile, Pink, I::Camera, "FREE"),
    one("s_hint_button.png", 100, 90, paintIconTile, Teal, I::Bulb, "HINT"),
    family("s_big_button_%d.png", 0, 9, 108, 108, paintSearchCell, Cream),
    one("word_s_ans_box.png", 236, 60, paintAnswerSlot, Wood),

    // Word Search categories (tiles 256 x 250 apart) and levels (182 x 180 apart; the
    // lists are 8.8 and 154 tile heights tall).
    one("word_s_level_ui_panel.png", 768, 130, paintHeaderBar, Wood),
    one("word_s_back_button.png", 84, 84, paintRoundButton, Leaf, I::Back),
    one("select_c_tex.png", 460, 90, paintTextArt, Gold, I::None, "SELECT CATEGORY"),
    family("word_s_level_%d.png", 1, 9, 236, 240, paintCategoryTile, Leaf, I::None,
           "BIRDS & ANIMALS|FRUITS & VEG.|RIVER & MOUNTAIN|PLANTS & FLOWERS|SCI. & "
           "ASTRONOMY|CITY & COUNTRIES|CARS|FISH & OCEAN|INFINITY MODE"),
    family("word_s_level_lock_%d.png", 1, 9, 236, 240, paintCategoryTile, Grey, I::Lock,
           "BIRDS & ANIMALS|FRUITS & VEG.|RIVER & MOUNTAIN|PLANTS & FLOWERS|SCI. & "
           "ASTRONOMY|CITY & COUNTRIES|CARS|FISH & OCEAN|INFINITY MODE"),
    one("word_s_watch_video_pop.png", 600, 560, paintPanel, Leaf, I::Lock,
        "LOCKED\nWatch a short video\nto unlock this category!"),
    one("word_s_unlock_button.png", 300, 90, paintCaptionButton, Pink, I::Camera, "UNLOCK"),
    one("word_s_cancel_button.png", 300, 90, paintCaptionButton, Red, I::Close, "CANCEL"),
    one("ws_lvl_btn_1.png", 150, 146, paintSearchLevelTile, Pink, I::Play),
    one("ws_lvl_btn_2.png", 150, 146, paintSearchLevelTile, Blue, I::Check),
    one("ws_lvl_btn_lock.png", 150, 146, paintSearchLevelTile, Grey, I::Lock),

    // Word Search level end.
    one("ws_level_fail.png", 520, 160, paintBannerText, Red, I::None, "TIME'S UP!"),
    // The tears start from the eyes at (45, 63) and (92, 63), y up.
    one("sad_emoji.png", 140, 130, paintSadEmoji, Gold),
    one("try_again_with_coin_video_button.png", 360, 100, paintRewardButton, Pink, I::Camera,
        "TRY AGAIN#+75"),
    one("wstry_again_button.png", 300, 96, paintCaptionButton, Orange, I::Replay, "TRY AGAIN"),

    // Word Battle match: keys 75 apart across and 80 down.
    one("t_bg.png", 768, 1024, paintBlobScene, Navy),
    one("t_bg_up.png", 768, 150, paintTopBand, Purple),
    one("up_tex_panel.png", 440, 52, paintMessagePlate, Cream),
    // As keyboard_bg1: placed at (384, 58) it covers the keys and the band below.
    one("keyboard_bg.png", 768, 400, paintKeyboardBack, Navy),
    one("t_pause_button.png", 56, 56, paintRoundButton, Purple, I::Pause),
    one("info_button_ipad.png", 56, 56, paintRoundButton, Blue, I::Info),
    one("tb_coin_btn.png", 160, 52, paintCoinPlate, Navy),
    one("tb_plus_button.png", 44, 44, paintRoundButton, Green, I::Plus),
    one("avtar_you.png", 130, 130, paintAvatar, Orange),
    family("avtar_%d.png", 1, 10, 130, 130, paintAvatar, Orange),
    family("%c.png", 'a', 'z', 68, 74, paintKey, Cream),
    // The letter sits 40 below the top; the bubble hangs 30 above its key.
    one("tap_box.png", 84, 110, paintKeyBubble, Cream),
    one("tex_eraser_button.png", 96, 74, paintKey, Red, I::Eraser),
    one("t_typing_panel.png", 760, 100, paintTypingPanel, Cream),
    one("t_loading.png", 720, 12, paintBarFill, Orange),
    one("t_done_button.png", 150, 74, paintCaptionButton, Green, I::None, "DONE"),
    family("t_hint_button_%d.png", 1, 2, 110, 74, paintHintKey, Teal, I::Coin, "50"),
    family("t_hint_video_button_%d.png", 1, 2, 110, 74, paintHintKey, Pink, I::Camera),
    // Three hint words at x = 129, 375 and 621 of the panel.
    one("hint_tex_panel.png", 760, 80, paintHintPanel, Cream),
    one("up_tex_panel1.png", 640, 62, paintMessagePlate, Cream),
    one("oh_no_pop.png", 330, 120, paintSpeechBubble, Red, I::None, "OH NO!\nALREADY USED!"),
    // Word boxes of 0 to 15 letters. The opponent's grows with its word (points at
    // x = 120 + 14 n); the player's keeps its word's right end at x = 205.
    family("l_type_box_%d.png", 0, 15, 170, 64, paintWordRowLeft, Cream, I::None, {}, 14),
    family("r_type_box_%d.png", 0, 15, 230, 64, paintWordRowRight, Cream),

    // The definition bubble of a tapped word (all word games), drawn unsqueezed: a plate
    // in three slices (top, middle, bottom) whose middle stretches to the wrapped text.
    family("definition_bubble_%d.png", 0, 2, 600, 40, paintBubbleSlice, Cream),

    // Word Battle tutorial, level list (buttons 133.7 apart, the list 209 tall) and
    // the result.
    one("demo_tex.png", 420, 110, paintSpeechBubble, Blue, I::None,
        "Answer with a word that starts\nwith the red letter!"),
    one("t_level_button_1.png", 620, 128, paintBattleLevel, Purple, I::Swords),
    one("t_level_button_lock.png", 620, 128, paintBattleLevel, Grey, I::Lock),
    one("completed_stamp.png", 130, 90, paintStamp, Green, I::Check, "WON"),
    one("word_battle_tex.png", 440, 70, paintRibbonTitle, Purple, I::None, "WORD BATTLE"),
    one("you_missed_word_pop.png", 600, 600, paintMissedWordPop, Orange, I::None,
        "OUT OF TIME!\nComplete this turn\nwith a hint word?"),
    one("use_hint_auto_c.png", 340, 100, paintRewardButton, Green, I::Bulb, "USE HINT#-50"),
    one("watch_video_to_solve_button.png", 340, 100, paintCaptionButton, Pink, I::Camera,
        "WATCH TO SOLVE"),
    one("you_won_bg.png", 768, 1024, paintGlowDimmer, Purple),
    one("tex_box.png", 640, 820, paintDarkPanel, Purple),
    one("you_won_tex.png", 460, 130, paintTextArt, Gold, I::None, "YOU WON!"),
    one("you_loss_tex.png", 460, 130, paintTextArt, Blue, I::None, "YOU LOST"),
    one("vs_tex.png", 120, 100, paintTextArt, Red, I::None, "VS"),
    one("tb_coin.png", 64, 64, paintCoin, Gold),
    one("win_continue_btn.png", 300, 96, paintCaptionButton, Green, I::Next, "CONTINUE"),
    one("win_replay_btn.png", 300, 96, paintCaptionButton, Orange, I::Replay, "REPLAY"),

    // Typing game (squeezed layer): tiles 53 apart while they wait above the screen.
    one("tex_button.png", 236, 74, paintWordTile, Cream),
    one("keyboard_bg1.png", 768, 400, paintKeyboardBack, Blue),
    one("heart_glow1.png", 768, 80, paintGlowStrip, Red),
    one("heart_box.png", 170, 60, paintPlate, Navy),
    one("heart_empty.png", 44, 40, paintHeartEmpty, Red),
    one("heart_half1.png", 44, 40, paintHeartLeft, Red),
    one("heart_half2.png", 44, 40, paintHeartRight, Red),
    one("pause_button.png", 60, 60, paintRoundButton, Blue, I::Pause),
    one("video_ads_btn.png", 56, 56, paintRoundButton, Pink, I::Camera),
    one("score_box.png", 200, 52, paintScorePlate, Navy, I::Star),
    one("t_coin_btn.png", 180, 60, paintCoinPlate, Navy),
    one("t_lvl_fail_pop.png", 600, 560, paintGameOverPop, Blue, I::None, "GAME OVER"),
    one("lvl_fail_next_button.png", 260, 90, paintCaptionButton, Green, I::Next, "NEXT"),

    // Spin wheel (squeezed panel). The parts are placed around the wheel centre
    // (383.5, 734); each part's own centre is off that point by its stand offset.
    one("spin-wheel_bg.png", 768, 1024, paintSunburstScene, Purple),
    one("spin_back_button.png", 84, 84, paintRoundButton, Orange, I::Back),
    one("spin_stand_0.png", 720, 720, paintSpinStandBack, Purple),
    one("spin_stand_1.png", 548, 548, paintSpinWheel, Purple),
    one("spin_stand_2.png", 660, 640, paintSpinRim, Gold),
    one("spin_stand_3.png", 660, 660, paintSpinLights, Gold),
    one("spin_stand_4.png", 140, 640, paintSpinHub, Red),
    one("spin_stand_5.png", 460, 100, paintRibbonBanner, Purple),
    one("spin_stand_6.png", 260, 110, paintCaptionButton, Green, I::None, "SPIN"),
    one("free_spin_button.png", 120, 110, paintIconTile, Pink, I::Camera, "FREE SPIN"),
    one("coin_2.png", 72, 72, paintCoin, Gold),
    one("clam_popup.png", 600, 520, paintDarkPanel, Gold),
    one("clam_coin.png", 110, 96, paintCoinPile, Gold),
    // "CLAIM 2X" (size 56, about 225 wide) is a label at (142, 45) on this button.
    one("clam_video_button.png", 340, 90, paintVideoButton, Gold, I::None, "#142"),

    // Coin shop.
    one("shop_pop.png", 640, 880, paintShopPanel, Gold),
    one("shop_text.png", 360, 90, paintTextArt, Gold, I::None, "COIN SHOP"),
    one("free_video_button.png", 280, 100, paintRewardButton, Pink, I::Camera, "FREE#+50"),

    // Particle textures: white or light, so that the effects can tint them.
    one("particle_dot.png", 32, 32, paintParticleDot, Cream),
    one("particle_star.png", 48, 48, paintParticleStar, Cream),
    one("particle_confetti.png", 16, 24, paintParticleConfetti, Cream),
    one("particle_tear.png", 24, 32, paintParticleTear, Blue),
};

std::string formatIndex(std::string_view pattern, int index) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == 'd') {
                out += std::to_string(index);
                ++i;
                continue;
            }
            if (pattern[i + 1] == 'c') {
                out += static_cast<char>(index);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string memberCaption(std::string_view caption, int member, int index) {
    size_t start = 0;
    for (int m = 0; m < member; ++m) {
        const size_t bar = caption.find('|', start);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    const size_t end = caption.find('|', start);
    return formatIndex(caption.substr(start, end == std::string_view::npos ? end : end - start),
                       index);
}

}  // namespace

std::span<const ImageDef> manifest() {
    return kManifest;
}

std::vector<Image> expandManifest() {
    std::vector<Image> images;
    for (const ImageDef& def : kManifest) {
        for (int index = def.first; index <= def.last; ++index) {
            Image image;
            image.name = formatIndex(def.name, index);
            image.width = def.width + def.widthStep * (index - def.first);
            image.height = def.height;
            image.index = index;
            image.caption = memberCaption(def.caption, index - def.first, index);
            image.tone = def.tone;
            image.icon = def.icon;
            image.def = &def;
            images.push_back(std::move(image));
        }
    }
    return images;
}

}  // namespace artgen
