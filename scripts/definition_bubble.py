#!/usr/bin/env python3
"""The definition bubble through the headless driver, tapped the way a player would: Word
Connect level 1 with one answer traced and its row tapped (the bubble's text is read back
from `dump` and must not be empty), then a found word of a Word Cross level and a played
word of a Word Battle match, each shot with its bubble up.

    scripts/definition_bubble.py [--binary build/quillmere-headless] [--out docs/screenshots]

Prints the word and the text of each bubble; exits 1 when one does not show."""
import argparse
import os
import plistlib
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless import Driver  # noqa: E402
from word_connect_shots import letters as wheel  # noqa: E402
from word_cross_playthrough import level_words, trace  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CROSS_LEVEL = 40  # an index: a small grid with crossing words
BATTLE_WAIT = 1.5  # the opening word has scaled in


def connect_answers(episode, level):
    with open(os.path.join(ROOT, "assets", "data", "Word_Data.plist"), "rb") as f:
        words = plistlib.load(f)[f"Word_{episode}_{level}"]["Word"]
    return [words[k] for k in sorted(words, key=lambda k: int(k.split("_")[1]))]


def named(state, name):
    return next((n for n in state["nodes"] if n.get("name") == name and n.get("visible")), None)


def bubble(state):
    """(word, text) of the bubble up now, or None."""
    word, text = named(state, "definitionWord"), named(state, "definitionText")
    return (word["text"], text["text"]) if word and text else None


def board_letters(state, letter):
    """Shown labels of `letter` on the board (not the wheel's buttons)."""
    nodes = {n["id"]: n for n in state["nodes"]}
    return [n for n in state["nodes"]
            if n.get("type") == "Label" and n.get("text") == letter and n["opacity"] == 255
            and not nodes.get(n["parent"], {}).get("image", "").startswith("wood_button")]


def shown_or_exit(driver, what):
    state = driver.dump()
    shown = bubble(state)
    if not shown or not shown[1].strip():
        raise SystemExit(f"{what}: no definition shown")
    print(f"{what}: {shown[0]}: {shown[1]!r}")
    return shown


def word_connect(driver, out):
    driver.send("set whichLevel 0", "set whichSubLevel 0", "open WordConnect", "wait 2")
    letters = wheel(driver.dump())
    word = connect_answers(1, 1)[0]
    driver.send(*trace(word, letters), "wait 1")
    # The row's boxes: the found word's letters, each over its own box.
    box = board_letters(driver.dump(), word[0].upper())[0]
    driver.send(f"tap {box['x']:.0f} {box['y']:.0f}", "frames 10")
    shown_or_exit(driver, "Word Connect")
    driver.send(f"shot {out}/definition-connect.png")


def word_cross(driver, out):
    driver.send(f"set whichCrossLevel {CROSS_LEVEL}", "open CrossPzl", "wait 2")
    letters = wheel(driver.dump())
    words = level_words(CROSS_LEVEL)
    for word in words[:2]:
        driver.send(*trace(word, letters))
    driver.send("wait 1")
    cell = board_letters(driver.dump(), words[1][-1].upper())[0]
    driver.send(f"tap {cell['x']:.0f} {cell['y']:.0f}", "frames 10")
    shown_or_exit(driver, "Word Cross")
    driver.send(f"shot {out}/definition-cross.png")


def word_battle(driver, out):
    driver.send("store WordBattleHint true", "set whichLevelWB 0", "open WordBattle",
                f"wait {BATTLE_WAIT}")
    state = driver.dump()
    box = next(n for n in state["nodes"]
               if n.get("image", "").startswith("l_type_box_") and n["w"] > 0)
    driver.send(f"tap {box['x']:.0f} {box['y']:.0f}", "frames 10")
    shown_or_exit(driver, "Word Battle")
    driver.send(f"shot {out}/definition-battle.png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "quillmere-headless"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        driver = Driver(args.binary, "--store", os.path.join(tmp, "store.sqlite"), "--seed", "7")
        driver.send("wait 2")
        word_connect(driver, args.out)
        word_cross(driver, args.out)
        word_battle(driver, args.out)
        driver.close()


if __name__ == "__main__":
    main()
