#!/usr/bin/python3 -u
"""A whole game heard through Orca, the way a blind player hears it: the real program and the real screen
reader, speaking through speech-dispatcher to a module that writes down what it would say, with the moment
it was asked to. Every input is a key press sent to the X server; every check is on what Orca said.

Run inside on-accessibility-bus.sh; the argument is the game's program, its data folder beside it. It
prints the transcript of the game (condensed: one line a shot), the seconds of speech each shot's news
takes at the speech rate below (median and longest), and the time from key to speech for the aim, a
placement move and a shot; it fails when one of them is missing or too slow, or a shot's news is longer
than three seconds.

Orca refuses to start beside another Orca of the same user: this waits until no other one runs."""

import fcntl
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GAME = os.path.abspath(sys.argv[1])
DEADLINE = time.monotonic() + 900
# Speech dispatcher's default rate with Orca's default settings is about 180 words a minute; a letter
# and a figure ("C 4") are two words, as a synthesizer says them.
WORDS_PER_SECOND = 3.0
# The longest a key may take to be answered in speech, and the most a shot's news may be heard for.
ANSWER_SECONDS = 1.0
SHOT_SECONDS = 3.0

work = tempfile.mkdtemp(prefix="brinefall-orca-")
speech_log = os.path.join(work, "speech.log")
failures = []


def fail(message):
    print("FAILED:", message)
    print("Last speech:", *[f"  {text}" for _, text in spoken()[-12:]], sep="\n")
    sys.exit(1)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("CHECK FAILED:", message)


# --- What Orca said -------------------------------------------------------------------------------------

def spoken():
    """Every utterance so far: (seconds on the monotonic clock, text)."""
    if not os.path.exists(speech_log):
        return []
    offset = time.time() - time.monotonic()
    said = []
    with open(speech_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            stamp, _, text = line.rstrip("\n").partition("\t")
            try:
                said.append((float(stamp) - offset, text.strip()))
            except ValueError:
                continue
    return said


def hear(pattern, since, seconds=10.0, what=None):
    """The first utterance after the moment `since` matching the pattern: (delay from since, text)."""
    regex = re.compile(pattern)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for stamp, text in spoken():
            if stamp >= since and regex.search(text):
                return stamp - since, text
        time.sleep(0.02)
    fail(f"Orca never said {what or pattern!r}")


def heard_between(start, end):
    return [text for stamp, text in spoken() if start <= stamp < end]


def seconds_of_speech(texts):
    words = sum(len(re.findall(r"[A-Za-z]+|\d|[^\sA-Za-z\d.,:;!?]", text)) for text in texts)
    return words / WORDS_PER_SECOND


# --- Keys -----------------------------------------------------------------------------------------------

def key(*names, delay=60):
    """Presses the keys; answers the moment the last one was sent."""
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names[:-1]], check=True) if len(names) > 1 else None
    moment = time.monotonic()
    subprocess.run(["xdotool", "key", names[-1]], check=True)
    return moment


def press(name, times=1):
    moment = time.monotonic()
    for _ in range(times):
        moment = key(name)
        time.sleep(0.06)
    return moment


# --- The services -------------------------------------------------------------------------------------

def start_speech():
    conf = os.path.join(work, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    writer = os.path.join(work, "write-down")
    with open(writer, "w") as script:
        script.write("#!/bin/sh\n"
                     f"printf '%s\\t%s\\n' \"$(date +%s.%N)\" \"$(tr '\\n' ' ')\" >> '{speech_log}'\n")
    os.chmod(writer, 0o755)
    with open(os.path.join(conf, "modules", "write-down.conf"), "w") as module:
        module.write(f"GenericExecuteSynth \"printf %s \\'$DATA\\' | {writer}\"\n"
                     "GenericPunctNone \"\"\nGenericPunctSome \"\"\nGenericPunctMost \"\"\nGenericPunctAll \"\"\n"
                     "GenericLanguage \"en\" \"en\" \"utf-8\"\nAddVoice \"en\" \"MALE1\" \"en\"\n")
    with open(os.path.join(conf, "speechd.conf"), "w") as config:
        # The module plays nothing; the null device of ALSA stands in for a sound card.
        config.write("Timeout 0\nLogLevel 3\nAudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                     "AddModule \"write-down\" \"sd_generic\" \"write-down.conf\"\n"
                     "DefaultModule write-down\nDefaultLanguage \"en\"\n")
    socket = os.path.join(work, "speechd.sock")
    server = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", socket, "-L", work,
                               "-P", os.path.join(work, "speechd.pid")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(socket):
            break
        time.sleep(0.05)
    else:
        fail("speech-dispatcher did not start")
    os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    return server


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def start_orca():
    # One Orca a user: runs of this test take turns, and wait for any other Orca of the user to end.
    lock = open(os.path.join(tempfile.gettempdir(), f"brinefall-orca-{os.getuid()}.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    end = time.monotonic() + 600
    while other_orcas():
        if time.monotonic() > end:
            print("skipped: another Orca of this user kept running")
            sys.exit(77)
        time.sleep(1)
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    since = time.monotonic()
    orca = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", os.path.join(work, "orca.log")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    hear("Screen reader on", since, 30)
    return orca, lock


# --- The game, by ear ---------------------------------------------------------------------------------

transcript = []
timings = {"aim": [], "placement move": [], "shot": []}


def note(text):
    transcript.append(text)
    print(text)


def answer_dialogs():
    """Game > New, and every window on the way into a game, each recognised by what Orca says of it."""
    since = key("alt+g")
    time.sleep(0.3)
    press("n")
    countries = 0
    while True:
        if time.monotonic() > DEADLINE:
            fail("no game after the dialogs")
        moment, text = hear(r"Players|Name|Countr|Ship Placement|placement", since, 30, "a dialog")
        since += moment + 0.001
        note(f"[dialog] {text}")
        if "Ship Placement" in text or "placement" in text.lower():
            return since
        if text.startswith("Name") or " Name " in text:
            key("ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "120", "Robin"], check=True)
            time.sleep(0.3)
            since = press("Return")
        elif "Countr" in text:
            time.sleep(0.5)
            press("Right", countries)
            countries += 1
            since = press("Return")
        else:
            time.sleep(0.3)
            since = press("Return")
        time.sleep(0.5)


def place_fleet(since):
    names = {"c": "Carrier", "2": "Battleship", "r": "Cruiser", "4": "Submarine", "d": "Destroyer"}
    fleet = [("c", 1, 1, False), ("2", 8, 2, True), ("r", 2, 6, False), ("4", 1, 5, True), ("d", 7, 9, False)]
    time.sleep(1.0)

    def hold(ship, column, row, vertical):
        moment = press(ship)
        delay, text = hear(names[ship], moment, 5, f"{names[ship]} picked up")
        note(f"[{ship}] {text}")
        timings["placement move"].append(delay)
        press("Up", 9)
        press("Left", 9)
        if vertical:
            moment = press("r")
            delay, text = hear("down", moment, 5, "the turn")
            note(f"[r] {text}")
        moment = press("Right", column)
        if column:
            delay, text = hear(chr(ord("A") + column), moment, 5, "the move")
            timings["placement move"].append(delay)
        press("Down", row)

    # A drop on a placed ship is refused, and said to be; Escape puts the ship back.
    hold("c", 1, 1, False)
    moment = press("Return")
    note("[Enter] " + hear("Placed", moment, 5, "Placed: Carrier")[1])
    hold("d", 1, 1, False)
    moment = press("Return")
    note("[Enter] " + hear("Refused", moment, 5, "Refused: Destroyer")[1])
    moment = press("Escape")
    note("[Escape] " + hear("palette", moment, 5, "back on the palette")[1])
    for ship, column, row, vertical in fleet[1:]:
        hold(ship, column, row, vertical)
        moment = press("Return")
        note("[Enter] " + hear("Placed", moment, 5, f"Placed: {names[ship]}")[1])
    moment = press("Return")
    # The start-of-game dialog: Enter starts with its defaults.
    delay, text = hear("Start|Difficult|level", moment, 10, "the start-of-game dialog")
    note(f"[Enter] {text}")
    time.sleep(0.5)
    return press("Return")


def play(since):
    delay, text = hear("Select your target", since, 60, "the first turn")
    note(f"[game start] {text}")
    shots = []
    moment = since
    for row in range(10):
        for column in range(10):
            if row == 0 and column == 0:
                moment = press("Right")  # the first arrow shows the aim on the first cell
            elif column == 0:
                moment = press("Down")
                delay, text = hear(rf"^A{row + 1}\b|, A{row + 1}\b|\bA{row + 1}\b", moment, 5, f"A{row + 1}")
                check(delay <= ANSWER_SECONDS, f"Down took {delay:.2f} s to be said")
                check(not re.search(rf"\bB{row + 1}\b", text), f"Down said more than the aimed cell: {text!r}")
                timings["aim"].append(delay)
                moment = press("Left", 9)
            else:
                moment = press("Right")
            place = chr(ord("A") + column) + str(row + 1)
            delay, text = hear(rf"\b{place}\b", moment, 5, place)
            timings["aim"].append(delay)
            check(delay <= ANSWER_SECONDS, f"the aim at {place} took {delay:.2f} s to be said")
            time.sleep(0.1)
            fired = press("Return")
            delay, result = hear(r"Miss|Hit|You sank", fired, 10, f"the result at {place}")
            timings["shot"].append(delay)
            check(delay <= ANSWER_SECONDS, f"the shot at {place} took {delay:.2f} s to be said")
            # The computer's reply, or the end of the game.
            delay, reply = hear(r"misses at|hits your|sinks your|You win|pitiful", fired, 20, "the computer's reply")
            done = re.search(r"You win|pitiful", reply)
            if not done:
                # The news of this shot is all that is said until the player's next key.
                time.sleep(0.4)
            news = heard_between(fired, time.monotonic())
            seconds = seconds_of_speech(news)
            shots.append(seconds)
            note(f"[{place}] " + " | ".join(news) + f"  ({seconds:.1f} s)")
            if done:
                return shots
            if time.monotonic() > DEADLINE:
                fail("the game took too long")
    fail("a hundred shots and no end")


def finish(since):
    delay, text = hear("GAME OVER", since, 60, "GAME OVER")
    note(f"[end] {text}")
    check(re.search(r"score: \d+", text), "the score is not said at GAME OVER")


def main():
    folder = os.path.join(work, "game")
    os.makedirs(folder)
    shutil.copy(os.path.join(os.path.dirname(GAME), "badguys.txt"), folder)
    speech = start_speech()
    orca, lock = start_orca()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([GAME], cwd=folder, env=env)
    try:
        hear("Brinefall Sea", time.monotonic() - 60, 30, "the main window")
        time.sleep(1.0)
        # Options > Animations off, so the turns pass as soon as a shot is handled.
        key("alt+o")
        time.sleep(0.4)
        press("a")
        time.sleep(0.4)
        since = answer_dialogs()
        since = place_fleet(since)
        started = time.monotonic()
        shots = play(since)
        finish(started)
        print()
        print(f"Speech per shot: median {statistics.median(shots):.1f} s, longest {max(shots):.1f} s "
              f"over {len(shots)} shots")
        for what, delays in timings.items():
            if delays:
                print(f"Key to speech, {what}: median {1000 * statistics.median(delays):.0f} ms, "
                      f"longest {1000 * max(delays):.0f} ms over {len(delays)}")
        check(max(shots) <= SHOT_SECONDS, f"a shot's news took {max(shots):.1f} s")
    finally:
        game.terminate()
        game.wait(10)
        orca.terminate()
        orca.wait(10)
        speech.terminate()
        speech.wait(10)
        lock.close()
        if os.environ.get("BRINEFALL_KEEP_SPEECH"):
            print("Kept:", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"FAILED: {len(failures)} checks")
        sys.exit(1)
    print("PASSED")


if __name__ == "__main__":
    main()
