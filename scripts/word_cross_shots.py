#!/usr/bin/env python3
"""Word Cross screenshots through the headless driver, played the way a player would
(letters read from `dump`): the level list, a small-grid and a wide-grid level mid-play
with a word being traced, and the level-complete popup.

    scripts/word_cross_shots.py [BINARY] [OUT_DIR]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from word_connect_shots import WHEEL_CENTRE  # noqa: E402
from word_cross_playthrough import Driver, level_words, trace, wheel  # noqa: E402

SMALL_GRID, WIDE_GRID = 40, 150  # level indexes


def open_level(driver, index):
    driver.send(f"set whichCrossLevel {index}", "open CrossPzl", "wait 2")
    return wheel(driver.dump())


def midplay(driver, index, out):
    """Finds all but two words, then shoots a trace of the next one half way."""
    letters = open_level(driver, index)
    words = level_words(index)
    for word in words[:-2]:
        driver.send(*trace(word, letters))
    lines = trace(words[-2], letters)
    half = lines[: 2 + 2 * (len(words[-2]) // 2)]
    driver.send(*half, "frames 2", f"shot {out}")
    driver.send("move " + WHEEL_CENTRE, "up 384 324", "wait 1.2")


def main(binary, out):
    os.makedirs(out, exist_ok=True)
    driver = Driver(binary, "--seed", "7")
    driver.send("wait 2", "store globleLevelWordCross 41", "open LevelScreenWordCross",
                "wait 2.2", f"shot {out}/word-cross-list.png")
    midplay(driver, SMALL_GRID, f"{out}/word-cross-small-grid.png")
    midplay(driver, WIDE_GRID, f"{out}/word-cross-wide-grid.png")

    letters = open_level(driver, SMALL_GRID)
    for word in level_words(SMALL_GRID):
        driver.send(*trace(word, letters))
    driver.send("wait 4", f"shot {out}/word-cross-level-complete.png")
    driver.dump()
    driver.close()
    for name in ("list", "small-grid", "wide-grid", "level-complete"):
        print(f"{out}/word-cross-{name}.png")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/quillmere-headless",
         sys.argv[2] if len(sys.argv) > 2 else "docs/screenshots")
