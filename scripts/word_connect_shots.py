#!/usr/bin/env python3
"""Word Connect screenshots: plays a level through the headless driver the way a player
would, reading the letters' places from `dump`, and shoots a trace in progress, the
bonus jar popup and the level-complete popup."""
import json
import subprocess
import sys

EPISODE, LEVEL = 22, 11  # the last level: seven letters, five answers
WHEEL_CENTRE = "384 324"  # empty: a finger passing through it touches no letter


def start(binary):
    return subprocess.Popen([binary, "--seed", "7", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)


def send(driver, *lines):
    for line in lines:
        driver.stdin.write(line + "\n")
    driver.stdin.flush()


def dump(driver):
    send(driver, "dump")
    return json.loads(driver.stdout.readline())


def open_level(driver):
    send(driver, f"set whichLevel {EPISODE}", f"set whichSubLevel {LEVEL}", "open WordConnect",
         "wait 2")
    return dump(driver)


def letters(state):
    """The wheel's letter buttons as (letter, x, y)."""
    nodes = {n["id"]: n for n in state["nodes"]}
    out = []
    for n in state["nodes"]:
        parent = nodes.get(n["parent"])
        if n.get("text") and parent and parent.get("image", "").startswith("wood_button"):
            out.append((n["text"], parent["x"], parent["y"]))
    return out


def path(word, wheel):
    """Points that spell `word`, each letter button used once."""
    free = list(wheel)
    points = []
    for ch in word:
        i = next(k for k, (letter, _, _) in enumerate(free) if letter == ch)
        points.append(f"{free[i][1]:.0f} {free[i][2]:.0f}")
        free.pop(i)
    return points


def trace(points):
    """Touch lines that spell a word: from letter to letter by way of the wheel's centre,
    as a player's finger goes round the letters it must not touch."""
    lines = ["down " + points[0], "move " + points[0]]
    for p in points[1:]:
        lines += ["move " + WHEEL_CENTRE, "move " + p]
    return lines


def answers():
    import plistlib
    with open("assets/data/Word_Data.plist", "rb") as f:
        level = plistlib.load(f)[f"Word_{EPISODE + 1}_{LEVEL + 1}"]
    words = level["Word"]
    return [words[k] for k in sorted(words, key=lambda k: int(k.split("_")[1]))]


def main(binary, out):
    words = answers()

    driver = start(binary)
    send(driver, "wait 2")
    wheel = letters(open_level(driver))
    for word in words[:2]:
        points = path(word, wheel)
        send(driver, *trace(points), "up " + points[-1], "wait 1.5")
    partial = path(words[-1], wheel)[:4]
    send(driver, *trace(partial), f"shot {out}/level-midplay.png", "up " + partial[-1], "wait 1.5")
    for word in words[2:]:
        points = path(word, wheel)
        send(driver, *trace(points), "up " + points[-1], "wait 1.5")
    send(driver, "wait 2", f"shot {out}/level-complete.png", "quit")
    driver.wait()

    driver = start(binary)
    send(driver, "wait 2")
    state = open_level(driver)
    jar = next(n for n in state["nodes"] if n.get("image") == "extra_wards.png")
    send(driver, f"tap {jar['x']:.0f} {jar['y']:.0f}", "wait 1.5", f"shot {out}/jar-popup.png", "quit")
    driver.wait()
    for name in ("level-midplay", "level-complete", "jar-popup"):
        print(f"{out}/{name}.png")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
