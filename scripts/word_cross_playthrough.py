#!/usr/bin/env python3
"""Plays Word Cross through the headless driver the way a player would: from a fresh
store, the main menu's Word Cross button, the level list's next tile, then each level's
words traced over the wheel letters as `dump` shows them, the level-complete popup's
continue button, the rate-us popup closed when it comes, and on to the next level. After
the last level the list must be back. Checks the saved level counter after every level and
the coins at the end (each level pays 2 coins a word on continue).

    scripts/word_cross_playthrough.py [--levels N] [--binary build/quillmere-headless]

Prints one line per level and a summary; exits 1 at the first level that does not end
the way it should."""
import argparse
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless import Driver  # noqa: E402
from word_connect_shots import letters as wheel, path, trace as wheel_trace  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS_LISTED = 203
COUNTER_KEY = "globleLevelWordCross"
BASE_COINS_PER_WORD = 2


def level_words(index):
    with open(os.path.join(ROOT, "assets", "data", "CrossWordData.plist"), "rb") as f:
        words = plistlib.load(f)[f"lvl_{index + 1}"]["Word"]
    return [words[k] for k in sorted(words, key=lambda k: int(k.split("_")[1]))]


def by_image(state, image):
    return [n for n in state["nodes"] if n.get("image") == image and n.get("visible", True)]


def tap(driver, node):
    driver.send(f"tap {node['x']:.0f} {node['y']:.0f}")


def trace(word, letters):
    """Touch lines that spell `word`, letter to letter by way of the wheel's centre."""
    lines = wheel_trace(path(word.upper(), letters))
    # A chosen letter pulses for 0.6 s and takes no new trace meanwhile.
    return lines + ["up " + lines[-1].split(" ", 1)[1], "wait 0.7"]


def tile(state, number):
    """The list's tile showing `number`."""
    nodes = {n["id"]: n for n in state["nodes"]}
    for n in state["nodes"]:
        parent = nodes.get(n["parent"])
        if n.get("text") == str(number) and parent and parent.get("image", "").startswith(
                "level_btn"):
            return parent
    return None


def scene(state):
    return state["scenes"][-1] if state["scenes"] else ""


def play_level(driver, index, state):
    """Traces the level's words until the counter moves, then continues. Returns the new
    state and the word count."""
    words = level_words(index)
    before = state["store"].get(COUNTER_KEY, 0)
    letters = wheel(state)
    for word in words:
        driver.send(*trace(word, letters))
        state = driver.dump()
        if state["store"].get(COUNTER_KEY, 0) != before:
            break
    else:
        raise SystemExit(f"level {index + 1}: every word traced, the level did not end")
    driver.send("wait 3.2")
    state = driver.dump()
    buttons = by_image(state, "level_c_continue_btn.png")
    if not buttons:
        raise SystemExit(f"level {index + 1}: no level-complete popup")
    tap(driver, buttons[0])
    driver.send("wait 2.5")
    state = driver.dump()
    close = by_image(state, "rate_close_btn.png")
    if close:
        # Its buttons pop in 1.2 s after the popup.
        driver.send("wait 1.5")
        tap(driver, close[0])
        driver.send("wait 2.5")
        state = driver.dump()
    return state, len(words)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", type=int, default=LEVELS_LISTED)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "quillmere-headless"))
    args = parser.parse_args()

    driver = Driver(args.binary, "--seed", "7")
    driver.send("wait 2")
    state = driver.dump()
    coins = state["store"]["globleCoin"]
    tap(driver, by_image(state, "word_cross_btn.png")[0])
    driver.send("wait 2.5")
    state = driver.dump()
    if scene(state) != "LevelScreenWordCross":
        raise SystemExit(f"the menu led to {scene(state)}, not the level list")
    rate_us = 0
    for index in range(args.levels):
        if scene(state) == "LevelScreenWordCross":
            button = tile(state, index + 1)
            if not button:
                raise SystemExit(f"level {index + 1}: no tile on the list")
            tap(driver, button)
            driver.send("wait 2.2")
            state = driver.dump()
        if scene(state) != "CrossPzl" or state["globals"]["whichCrossLevel"] != index:
            raise SystemExit(f"level {index + 1}: {scene(state)} shows level "
                             f"{state['globals']['whichCrossLevel'] + 1}")
        state, words = play_level(driver, index, state)
        coins += BASE_COINS_PER_WORD * words
        counter = state["store"][COUNTER_KEY]
        rate_us += 1 if state["store"].get("FirstTimeRateUs") else 0
        print(f"level {index + 1}: {words} words, counter {counter}, coins "
              f"{state['store']['globleCoin']}, now {scene(state)}", flush=True)
        if counter != index + 1 or state["store"]["globleCoin"] != coins:
            raise SystemExit(f"level {index + 1}: counter {counter}, coins "
                             f"{state['store']['globleCoin']} (expected {index + 1}, {coins})")
    end = scene(state)
    driver.close()
    if args.levels == LEVELS_LISTED and end != "LevelScreenWordCross":
        raise SystemExit(f"after the last level: {end}, not the level list")
    print(f"played {args.levels} levels: counter {args.levels}, coins {coins}, "
          f"rate-us shown {'once' if rate_us else 'never'}, ended on {end}")


if __name__ == "__main__":
    main()
