#!/usr/bin/env python3
"""Word Battle played through the headless driver: reads the board from `dump`, answers the
opponent's last letter with a dictionary word nobody has played, typed on the on-screen
keys as a finger would, and plays each match to its result panel. Long words to win,
three-letter ones to lose; a turn with no word left for the player runs out and is given
up. Prints one JSON line per match: level, the result wanted and shown, rows, the
opponent's passes, and whether it ended.

  scripts/battle_playthrough.py [--headless BIN] [--levels 1,10,50,100,200]
                                [--plays win,loss] [--fresh] [--max-turns N] [--shots DIR]
--fresh plays level 1 from a fresh store the way a new player gets there: menu, level
list, the tutorial (F, A, T, done), then the match; it checks the level's key and coins."""
import argparse
import json
import os
import plistlib
import sys
import tempfile

from headless import Driver

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DICTIONARY = os.path.join(ROOT, "assets", "data", "AlphabetData copy.plist")


def tables():
    with open(DICTIONARY, "rb") as f:
        root = plistlib.load(f)
    return {letter: [words[str(k)] for k in range(1, len(words) + 1)]
            for letter, words in root.items()}


class Board:
    """What a player sees: keys, buttons, the filled boxes in the order they were played."""

    def __init__(self, state):
        nodes = state["nodes"]
        self.state = state
        by_id = {n["id"]: n for n in nodes}
        self.images = {}
        for n in nodes:
            if n.get("image") and n.get("visible", True) and n["w"] > 0:
                self.images.setdefault(n["image"], n)
        self.keys = {n["image"][0]: n for n in nodes
                     if len(n.get("image", "")) == 5 and n["image"].endswith(".png")
                     and n["image"][0].isalpha()}
        texts = {}
        for n in nodes:
            if n.get("type") == "Label" and n.get("parent") in by_id:
                texts.setdefault(n["parent"], []).append(n["text"])
        self.boxes = []  # (y, side, word) of filled boxes, oldest first
        for n in nodes:
            image = n.get("image", "")
            if image[:11] in ("l_type_box_", "r_type_box_") and n["w"] > 0 and n["h"] > 0:
                word = next((t for t in texts.get(n["id"], []) if t and t[0] != "+"), "")
                self.boxes.append((-round(n["y"]), 0 if image[0] == "l" else 1, word))
        self.boxes.sort()

    def shows(self, image):
        return image in self.images

    def centre(self, image):
        n = self.images[image]
        return f'{n["x"]:.1f} {n["y"]:.1f}'

    def players_turn(self):
        return bool(self.boxes) and self.boxes[-1][1] == 0

    def required(self):
        for _, _, word in reversed(self.boxes):
            if word:
                return word[-1]
        return None

    def played(self):
        return {word for _, _, word in self.boxes if word}

    def rows(self):
        return len({y for y, _, _ in self.boxes})

    def passes(self):
        return sum(1 for _, side, word in self.boxes if side == 0 and not word)


def tap_word(driver, board, word):
    for c in word:
        n = board.keys[c]
        driver.send(f'tap {n["x"]:.1f} {n["y"]:.1f}')
    driver.send("tap " + board.centre("t_done_button.png"))


def choose(words, letter, played, want):
    pool = [w for w in words.get(letter, []) if w not in played]
    if not pool:
        return None
    return max(pool, key=len) if want == "win" else min(pool, key=len)


def play_match(driver, words, want, max_turns, shots=None):
    turns = 0
    shot_rows = False
    while True:
        board = Board(driver.dump())
        if board.shows("you_won_tex.png") or board.shows("you_loss_tex.png"):
            return board, "win" if board.shows("you_won_tex.png") else "loss"
        if max_turns and turns >= max_turns:
            return board, None
        if board.shows("you_missed_word_pop.png"):
            driver.send("wait 0.6", "tap " + board.centre("close_btn1.png"), "wait 2.5")
            continue
        if not board.players_turn():
            driver.send("wait 0.5")
            continue
        word = choose(words, board.required(), board.played(), want)
        if word is None:
            driver.send("wait 5")  # nothing to type: the turn runs out
            continue
        tap_word(driver, board, word)
        turns += 1
        driver.send("wait 2.6")
        if shots and not shot_rows and board.rows() >= 8:
            driver.send(f"shot {shots}/battle_rows.png")
            shot_rows = True


def report(level, want, board, shown):
    line = {"level": level, "play": want, "result": shown, "rows": board.rows(),
            "opponent_passes": board.passes(), "ended": shown is not None}
    return line


def fresh_level_one(binary, words, seed, max_turns, shots):
    with tempfile.TemporaryDirectory() as tmp:
        driver = Driver(binary, "--store", os.path.join(tmp, "store.sqlite"), "--seed", str(seed))
        driver.send("wait 1.5")
        board = Board(driver.dump())
        driver.send("tap " + board.centre("word_battle_play.png"), "wait 3")
        board = Board(driver.dump())
        driver.send("tap " + board.centre("t_level_button_1.png"), "wait 2.5", "wait 2.2")
        board = Board(driver.dump())
        assert board.state["scenes"][-1] == "WordBattleDemo", board.state["scenes"]
        if shots:
            driver.send(f"shot {shots}/battle_tutorial.png")
        for c in "fat":
            n = board.keys[c]
            driver.send(f'tap {n["x"]:.1f} {n["y"]:.1f}', "wait 0.8")
        driver.send("tap " + board.centre("t_done_button.png"), "wait 4")
        coins = driver.dump()["store"].get("globleCoin", 0)
        board, shown = play_match(driver, words, "win", max_turns)
        line = report(1, "win", board, shown)
        line["fresh"] = True
        if shown == "win":
            if shots:
                driver.send("wait 1.5", f"shot {shots}/battle_result.png")
            driver.send("wait 1.5")
            driver.send("tap " + Board(driver.dump()).centre("win_continue_btn.png"), "wait 1")
            store = driver.dump()["store"]
            line["level_open"] = store.get("globlewhichLevelWBOpen_0") is True
            line["coins_gained"] = store.get("globleCoin", 0) - coins
        print(json.dumps(line), flush=True)
        driver.close()
        return line


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--headless", default=os.path.join(ROOT, "build", "quillmere-headless"))
    parser.add_argument("--levels", default="1,10,50,100,200")
    parser.add_argument("--plays", default="win,loss")
    parser.add_argument("--fresh", action="store_true")
    parser.add_argument("--max-turns", type=int, default=0)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--shots")
    args = parser.parse_args()
    words = tables()
    results = []
    if args.fresh:
        results.append(fresh_level_one(args.headless, words, args.seed, args.max_turns,
                                       args.shots))
    for level in [int(x) for x in args.levels.split(",") if x]:
        for want in [p for p in args.plays.split(",") if p]:
            with tempfile.TemporaryDirectory() as tmp:
                driver = Driver(args.headless, "--store", os.path.join(tmp, "store.sqlite"), "--seed", str(args.seed))
                driver.send("wait 1", "store WordBattleHint true",
                            f"set whichLevelWB {level - 1}", "open WordBattle", "wait 1.5")
                board, shown = play_match(driver, words, want, args.max_turns)
                results.append(report(level, want, board, shown))
                print(json.dumps(results[-1]), flush=True)
                driver.close()
    ended = all(r["ended"] for r in results)
    return 0 if ended or args.max_turns else 1


if __name__ == "__main__":
    sys.exit(main())
