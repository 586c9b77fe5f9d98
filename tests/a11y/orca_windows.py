#!/usr/bin/python3 -u
"""The player's windows heard through Orca: the keys that open them and move in them, and what Orca
says for each, checked on the speech itself. Enter on New Game opens the Players dialog, whose list
says the row it opens on and each row the arrows reach; the opponent's country chosen is told; the game's
first turn puts the aim on the target grid and says where it is; the profile says each value with its
label; the high score rows are said whole as the keys move through them.

Run inside on-accessibility-bus.sh, as orca_game.py is (whose services and listening this borrows); the
argument is the game's program, its data folder beside it. Orca refuses to start beside another Orca of
the same user: this waits until no other one runs."""

import os
import shutil
import subprocess
import sys
import time

# The borrowed script is read, not compiled into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_game as orca  # noqa: E402

ROSTER = "Robin\r\nBritain\r\nCadet\r\nAnne Lee\r\nFrance\r\nCaptain\r\n"
SCORES = "Robin\r\nBritain\r\n35\r\nAnne Lee\r\nFrance\r\n41\r\n"


def says(keys, pattern, what, seconds=5.0):
    """Presses the keys and checks that Orca says the pattern; prints what it said."""
    moment = orca.press(keys) if isinstance(keys, str) else orca.key(*keys)
    try:
        delay, text = orca.hear(pattern, moment, seconds, what, quiet=True)
        orca.note(f"[{keys}] {text}  ({1000 * delay:.0f} ms)")
    except TimeoutError:
        orca.check(False, f"{what}: Orca said only {orca.heard_between(moment, time.monotonic())!r}")
    time.sleep(0.6)
    return moment


def choose(menu_key, first_item, item_key):
    """Opens a menu with its Alt key and chooses an item by its letter once Orca has said the menu's first
    item, so that the letter never goes to the window behind a menu still opening (news said late is no
    menu)."""
    for _ in range(3):
        opened = orca.key(menu_key)
        try:
            orca.hear(first_item, opened, 2, first_item, quiet=True)
            return orca.press(item_key)
        except TimeoutError:
            orca.press("Escape")
    orca.fail(f"the menu of {menu_key} did not open")


def play():
    # Enter on the focused New Game: the Players dialog, said with the row its list opens on.
    says("Return", r"^Robin, Cadet, Britain", "the Players dialog's opening row after Enter on New Game", 10)
    says("Down", r"^Anne Lee, Captain, France", "the next row")
    says("Up", r"^Robin, Cadet, Britain", "the row before")
    # Robin fights on: only the opponent's country is chosen, and said.
    says("Return", r"opponent's country\.$", "the Countries window's question", 10)
    orca.press("Return")
    time.sleep(1.0)
    orca.press("Right", 2)
    time.sleep(0.5)
    says("Return", r"^Your opponent's country: Canada\.", "the opponent's country chosen", 10)
    # The fleet laid at random, the level kept: the first turn puts the aim on the grid and says so.
    time.sleep(1.5)
    orca.key("alt+r")
    time.sleep(1.0)
    orca.press("Return")
    time.sleep(1.5)
    says("Return", r"^A1, not fired", "the aim at the first turn", 40)
    # The profile: each value with its label.
    moment = choose("alt+v", "Player Profile", "p")
    for pattern in (r"Name: Robin", r"Country: Britain", r"Rank: Cadet"):
        try:
            orca.note("[profile] " + orca.hear(pattern, moment, 5, pattern, quiet=True)[1])
        except TimeoutError:
            orca.check(False, f"the profile never said {pattern!r}: {orca.heard_between(moment, time.monotonic())!r}")
    said = [text for text in orca.heard_between(moment, time.monotonic()) if "Robin" in text]
    orca.check(len(said) == 1, f"the profile said the name {len(said)} times: {said!r}")
    orca.press("Escape")
    time.sleep(1.0)
    # The high scores: Tab from OK to the rows, each said whole.
    choose("alt+v", "Player Profile", "h")
    time.sleep(1.0)
    says("Tab", r"^1, Robin, Britain, 35 shots", "the first high score row")
    says("Down", r"^2, Anne Lee, France, 41 shots", "the second high score row")
    orca.press("Escape")


def main():
    for tool in ("orca", "speech-dispatcher", "pgrep"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    folder = os.path.join(orca.work, "game")
    os.makedirs(folder)
    shutil.copy(os.path.join(os.path.dirname(orca.GAME), "badguys.txt"), folder)
    for name, text in (("Players.txt", ROSTER), ("highscr.txt", SCORES)):
        with open(os.path.join(folder, name), "w", newline="") as records:
            records.write(text)
    speech = orca.start_speech()
    reader, lock = orca.start_orca()
    game = subprocess.Popen([orca.GAME], cwd=folder, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    try:
        orca.hear("New Game push button", time.monotonic() - 60, 30, "the main window")
        # The window manager gives the window the keyboard a moment after Orca has said it.
        time.sleep(2.0)
        play()
    finally:
        for process in (game, reader, speech):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)
        lock.close()
        shutil.rmtree(orca.work, ignore_errors=True)
    if orca.failures:
        print(f"FAILED: {len(orca.failures)} checks")
        sys.exit(1)
    print("PASSED")


if __name__ == "__main__":
    main()
