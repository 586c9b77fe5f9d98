#!/usr/bin/python3 -u
"""The help heard through Orca, the way a blind player moves in it: by topic, never from the top. The real
program and the real screen reader, with speech-dispatcher writing down what Orca would say (as
orca_game.py, whose services this uses). Every input is a key press sent to the X server; every check is
on what Orca said, and how soon after the key.

Run inside on-accessibility-bus.sh; the argument is the game's program, its data folder beside it. It
prints what each key made Orca say and the time from key to speech, and fails when a topic is not said
within a second of the key that goes to it."""

import os
import shutil
import subprocess
import sys
import time

import orca_game as orca

ANSWER_SECONDS = 1.0

# Each key, and what Orca must say for it: a topic by its title, the page by its next line.
STEPS = [
    ("F1", r"The main window and how to play", "the main window's topic"),
    ("Down", r"^To start, choose", "the topic's first line"),
    ("ctrl+Down", r"^Choosing and managing players", "the next topic"),
    ("ctrl+Down", r"^Placing your ships", "the next topic"),
    ("ctrl+Up", r"^Choosing and managing players", "the topic before"),
    ("alt+t", r"^Choosing and managing players", "the list of topics at the topic shown"),
    ("Down", r"^Placing your ships", "the next topic in the list"),
    ("Return", r"^Placing your ships", "the topic to read"),
    ("Down", r"^Before every game you place", "the topic's first line"),
    ("alt+k", r"^Playing from the keyboard", "the keys chapter"),
    ("Down", r"^Every move of the game", "the keys chapter's first line"),
    ("alt+n", r"^Brinefall Sea Help", "the contents"),
    ("alt+b", r"^Playing from the keyboard", "back to the keys chapter"),
    ("Escape", r"New Game push button", "the main window again"),
]


def end(process):
    """Asks the process to end, and ends it if it has not within five seconds."""
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()


def main():
    for tool in ("orca", "speech-dispatcher", "pgrep"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    if os.environ.get("BRINEFALL_KEEP_SPEECH"):
        print("Kept:", orca.work)
    folder = os.path.join(orca.work, "game")
    os.makedirs(folder)
    shutil.copy(os.path.join(os.path.dirname(orca.GAME), "badguys.txt"), folder)
    speech = orca.start_speech()
    reader, lock = orca.start_orca()
    game = subprocess.Popen([orca.GAME], cwd=folder, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    slow = []
    try:
        orca.hear("New Game push button", time.monotonic() - 60, 30, "the main window")
        # The window manager gives the window the keyboard a moment after Orca has said it.
        time.sleep(2.0)
        for key, pattern, what in STEPS:
            moment = orca.press(key)
            delay, text = orca.hear(pattern, moment, 5, what)
            print(f"[{key}] {text}  ({1000 * delay:.0f} ms)")
            if delay > ANSWER_SECONDS:
                slow.append(f"{what} took {delay:.2f} s")
            # What else Orca says of it, before the next key.
            time.sleep(0.8)
    finally:
        for process in (game, reader, speech):
            end(process)
        lock.close()
        if not os.environ.get("BRINEFALL_KEEP_SPEECH"):
            shutil.rmtree(orca.work, ignore_errors=True)
    if slow:
        print("FAILED:", *slow, sep="\n  ")
        sys.exit(1)
    print("PASSED")


if __name__ == "__main__":
    main()
