#!/usr/bin/env python3
"""Plays Word Search levels through the headless driver as a player would: reads the grid
letters and the words from `dump`, finds each word among the letters and drags a finger
along it, cell by cell, then continues from the level-complete popup.

  word_search_play.py [--binary B] --category C --levels FIRST-LAST   levels of a category
  word_search_play.py [--binary B] --route     from a fresh store: menu, category 0, level 1

Prints one line per level and exits 1 when any level does not complete."""
import argparse
import sys
import tempfile

from headless import Driver
import os

DIRECTIONS = [(-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (-1, 1), (1, -1), (1, 1)]
START_LOCK = 2.2      # seconds: the grid slides in and takes no touches
TO_POPUP = 3.5        # seconds from the last word to the level-complete popup
TO_NEXT = 2.5         # seconds from continue to the next scene


def grid_of(state):
    """The letter cells as rows (top first) of (letter, x, y)."""
    cells = [n for n in state["nodes"] if n.get("name") == "letter"]
    ys = sorted({round(n["y"]) for n in cells}, reverse=True)
    rows = []
    for y in ys:
        row = sorted((n for n in cells if round(n["y"]) == y), key=lambda n: n["x"])
        rows.append([(n["text"], n["x"], n["y"]) for n in row])
    return rows


def open_words(state):
    """The listed words not yet found (a found word's label is at opacity 254)."""
    return [n["text"] for n in state["nodes"] if n.get("name") == "word" and n["opacity"] == 255]


def find(rows, word):
    size = len(rows)
    for r in range(size):
        for c in range(size):
            for dr, dc in DIRECTIONS:
                path = []
                for i, ch in enumerate(word):
                    rr, cc = r + dr * i, c + dc * i
                    if not (0 <= rr < size and 0 <= cc < size) or rows[rr][cc][0] != ch:
                        break
                    path.append(rows[rr][cc][1:])
                if len(path) == len(word):
                    return path
    return None


def play_grid(driver):
    """Drags along every listed word; True when each was found."""
    state = driver.dump()
    rows = grid_of(state)
    for word in open_words(state):
        path = find(rows, word)
        if path is None:
            print(f"  word {word} is not in the grid", file=sys.stderr)
            return False
        driver.send("drag " + " ".join(f"{x:.0f} {y:.0f}" for x, y in path), "frames 2")
    return not open_words(driver.dump())


def node_with_image(state, image):
    for n in state["nodes"]:
        if n.get("image") == image and n["visible"]:
            return n
    return None


def tap(driver, node):
    driver.send(f"tap {node['x']:.0f} {node['y']:.0f}")


def finish_level(driver, category, level):
    """Plays the level on screen and continues; True when the progress reached level + 1."""
    if not play_grid(driver):
        return False
    driver.send(f"wait {TO_POPUP}")
    go_on = node_with_image(driver.dump(), "level_c_continue_btn.png")
    if go_on is None:
        return False
    tap(driver, go_on)
    driver.send(f"wait {TO_NEXT}")
    state = driver.dump()
    return state["store"].get(f"globleLevelWordSearch_{category}", 0) >= level + 1


def play_levels(binary, category, first, last):
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        driver = Driver(binary, "--store", os.path.join(folder, "store.sqlite"), "--seed", "11")
        # The rate-us popup would stop the run every third level.
        driver.send("store FirstTimeRateUs true")
        for level in range(first, last + 1):
            driver.send(f"set whichLevel {category}", f"set whichSubLevel {level}",
                        "open WordSearch", f"wait {START_LOCK}")
            state = driver.dump()
            size = len(grid_of(state))
            ok = state["scenes"][-1] == "WordSearch" and finish_level(driver, category, level)
            print(f"category {category} level {level + 1}: {size} x {size}, "
                  f"{'complete' if ok else 'NOT complete'}")
            failed += not ok
        driver.close()
    return failed


def play_route(binary):
    """Menu -> Word Search -> category 0 -> level 1, all words, continue, on to level 2."""
    with tempfile.TemporaryDirectory() as folder:
        driver = Driver(binary, "--store", os.path.join(folder, "store.sqlite"), "--seed", "11")
        driver.send("wait 1")
        steps = [("word_search_btn.png", 3.0), ("word_s_level_1.png", 4.0), ("ws_lvl_btn_1.png", 4.0)]
        for image, settle in steps:
            node = node_with_image(driver.dump(), image)
            if node is None:
                print(f"route: no {image} on screen", file=sys.stderr)
                return 1
            tap(driver, node)
            driver.send(f"wait {settle}")
        coins = driver.dump()["store"].get("globleCoin", 0)
        ok = finish_level(driver, 0, 0)
        state = driver.dump()
        store = state["store"]
        level_two = any(n.get("text") == "Level 2" for n in state["nodes"])
        print(f"route: scene {state['scenes'][-1]}, Level 2 shown {level_two}, "
              f"globleLevelWordSearch_0 = {store.get('globleLevelWordSearch_0')}, "
              f"WordSearchHint = {store.get('WordSearchHint')}, "
              f"coins {coins} -> {store.get('globleCoin')}")
        driver.close()
        good = (ok and level_two and store.get("globleLevelWordSearch_0") == 1
                and store.get("WordSearchHint") is True and store.get("globleCoin") == coins + 12)
        return 0 if good else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build/quillmere-headless")
    parser.add_argument("--category", type=int)
    parser.add_argument("--levels", help="FIRST-LAST, 1-based")
    parser.add_argument("--route", action="store_true")
    args = parser.parse_args()
    if args.route:
        return play_route(args.binary)
    first, last = (int(v) for v in args.levels.split("-"))
    return 1 if play_levels(args.binary, args.category, first - 1, last - 1) else 0


if __name__ == "__main__":
    sys.exit(main())
