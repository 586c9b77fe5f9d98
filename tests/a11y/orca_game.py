#!/usr/bin/python3 -u
"""A whole game heard through Orca, the way a blind player hears it: the real program and the real screen
reader, speaking through speech-dispatcher to a module that writes down what it would say, with the moment
it was asked to. Every input is a key press sent to the X server; every check is on what Orca said.

Run inside on-accessibility-bus.sh; the argument is the game's program, its data folder beside it. It
prints the transcript of the game (condensed: one line a shot), the seconds of speech each shot's news
takes at the speech rate below (median and longest), and the time from key to speech for the aim, a
placement move and a shot, and from the computer's hit to the word that the turn is back where a
sinking or a reaction of the player's character held it; it fails when one of them is missing or too slow,
the word is said twice or where nothing held the turn, a shot's news is longer than three seconds, or GAME
OVER comes without the score.

Orca refuses to start beside another Orca of the same user: this waits until no other one runs.
BRINEFALL_ORCA_GUNNER=rows fires row after row instead of hunting by ear (a game the computer mostly
wins); BRINEFALL_ORCA_ANIMATIONS=off plays with the characters' animations off."""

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
# Orca's default rate is speech-dispatcher's rate 0, which its espeak-ng module speaks at 170 words a
# minute.
WORDS_PER_MINUTE = 170
# The longest a key may take to be answered in speech, and the most a shot's news may be heard for.
ANSWER_SECONDS = 1.0
SHOT_SECONDS = 3.0
ANIMATED = os.environ.get("BRINEFALL_ORCA_ANIMATIONS") != "off"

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


def hear(pattern, since, seconds=10.0, what=None, quiet=False):
    """The first utterance after the moment `since` matching the pattern: (delay from since, text). Fails
    when none comes in time, or raises TimeoutError when quiet."""
    regex = re.compile(pattern)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for stamp, text in spoken():
            if stamp >= since and regex.search(text):
                return stamp - since, text
        time.sleep(0.02)
    if quiet:
        raise TimeoutError(what)
    fail(f"Orca never said {what or pattern!r}")


def heard_between(start, end):
    return [text for stamp, text in spoken() if start <= stamp < end]


def seconds_of_speech(texts):
    """How long the texts take to say at Orca's default rate: speech-dispatcher's espeak-ng at its normal
    170 words a minute, the silence before and after each utterance left out."""
    total = 0.0
    wave = os.path.join(work, "measure.wav")
    for text in texts:
        subprocess.run(["espeak-ng", "-s", str(WORDS_PER_MINUTE), "-w", wave, text], check=True)
        trimmed = subprocess.run(["sox", wave, "-n", "silence", "1", "0.01", "0.5%", "reverse", "silence", "1",
                                  "0.01", "0.5%", "reverse", "stat"], capture_output=True, text=True).stderr
        total += float(re.search(r"Length \(seconds\):\s*([\d.]+)", trimmed).group(1))
    return total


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
timings = {"aim": [], "placement move": [], "shot": [], "turn back": []}
# The cells of the computer's hits after which the turn came back at once, with no word.
turns_at_once = []


def stop(*processes):
    """Ends each process, killing the ones that do not end within five seconds."""
    for process in processes:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


def note(text):
    transcript.append(text)
    print(text)


def menu(menu_key, item_key, item):
    """Opens a menu with its Alt key, waits to hear its first item, then chooses an item by its letter."""
    for _ in range(3):
        opened = key(menu_key)
        if any(stamp >= opened and "Alt" not in text.title()[:9] for stamp, text in wait_for_speech(opened)):
            return press(item_key)
        press("Escape")
    fail(f"the menu of {menu_key} did not open for {item}")


def wait_for_speech(since, seconds=2.0):
    """What Orca says within the seconds after the moment, other than its echo of the keys."""
    time.sleep(seconds)
    return [(stamp, text) for stamp, text in spoken() if stamp >= since and text.lower() not in ("left alt", "alt")]


def answer_dialogs():
    """Game > New, and every window on the way into a game, each recognised by what Orca says of it."""
    since = menu("alt+g", "n", "Game > New")
    countries = 0
    while True:
        if time.monotonic() > DEADLINE:
            fail("no game after the dialogs")
        moment, text = hear(r"^alert|Players dialog|Name dialog|Countries dialog|Ship Placement dialog", since, 30,
                            "a dialog")
        since += moment + 0.001
        time.sleep(0.8)  # the rest of what Orca says of the window
        note("[window] " + " ".join(heard_between(since - 0.002, time.monotonic())))
        if text.startswith("Ship Placement"):
            return since
        if text.startswith("Name"):
            subprocess.run(["xdotool", "type", "--delay", "120", "Robin"], check=True)
            time.sleep(0.3)
        elif text.startswith("Countries"):
            press("Right", countries)
            countries += 1
            time.sleep(0.3)
        since = press("Return")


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


def aim(arrow, place, row_move=False):
    """An arrow, and the aimed cell said."""
    moment = press(arrow)
    delay, text = hear(rf"^{place}\b", moment, 3, place)
    timings["aim"].append(delay)
    check(delay <= ANSWER_SECONDS, f"the aim at {place} took {delay:.2f} s to be said")
    if row_move:
        time.sleep(0.3)
        said = heard_between(moment, moment + delay + 0.3)
        check(len([t for t in said if re.match(r"^[A-J]\d+, ", t)]) == 1,
              f"{arrow} said more than the aimed cell: {said!r}")


def place_of(column, row):
    return chr(ord("A") + column) + str(row + 1)


class Gunner:
    """Where to fire next, by what was heard: every other cell until a hit, then the cells around the hits
    until the ship is sunk (the way a player hunts by ear), or simply row after row."""

    def __init__(self, hunting):
        self.hunting = hunting
        self.fired = set()
        self.hits = []
        self.aim = (0, 0)  # the first turn shows the aim on the first cell

    def next_cell(self):
        open_cells = [(c, r) for r in range(10) for c in range(10) if (c, r) not in self.fired]
        if not self.hunting:
            return open_cells[0]
        around = [(c + dc, r + dr) for c, r in self.hits for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        around = [cell for cell in around if cell in open_cells]
        if len(self.hits) > 1:
            # Along the line of the hits, when there is one.
            rows = {r for _, r in self.hits}
            columns = {c for c, _ in self.hits}
            along = [(c, r) for c, r in around if (len(rows) == 1 and r in rows) or (len(columns) == 1 and c in columns)]
            around = along or around
        candidates = around or [(c, r) for c, r in open_cells if (c + r) % 2 == 0] or open_cells
        here = self.aim
        return min(candidates, key=lambda cell: abs(cell[0] - here[0]) + abs(cell[1] - here[1]))

    def move_to(self, column, row):
        """Arrow keys to the cell, each step heard; Up and Down said alone."""
        c, r = self.aim
        while r != row:
            r += 1 if row > r else -1
            aim("Down" if row > self.aim[1] else "Up", place_of(c, r), row_move=True)
        while c != column:
            c += 1 if column > c else -1
            aim("Right" if column > self.aim[0] else "Left", place_of(c, r))
        self.aim = (column, row)

    def heard(self, cell, result):
        self.fired.add(cell)
        if result.startswith("Hit"):
            self.hits.append(cell)
        elif result.endswith("sunk!"):
            self.hits = []


def play(since, gunner):
    delay, text = hear("Select your target", since, 60, "the first turn")
    note(f"[game start] {text}")
    shots = []
    while len(gunner.fired) < 100:
        column, row = gunner.next_cell()
        place = place_of(column, row)
        gunner.move_to(column, row)
        time.sleep(0.1)
        fired = press("Return")
        delay, result = hear(r"^(Miss|Hit|\w+ sunk!)", fired, 10, f"the result at {place}")
        timings["shot"].append(delay)
        gunner.heard((column, row), result)
        # The computer's reply, or the end of the game: the last sinking and the end's words may come
        # as one piece of news or as two at once.
        delay, reply = hear(r"misses at|hits your|sinks your|You win|pitiful", fired, 20, "the computer's reply")
        held = "sinks your" in reply or (ANIMATED and "hits your" in reply)
        if held:
            # The sunk ship's explosion holds the turn, and a reaction of the player's character to a hit
            # may; the turn then comes back with a word, and until then the arrows aim at nothing. A
            # reaction that gives the turn at once is followed by no word.
            replied = fired + delay
            try:
                waited, _ = hear(r"^Ready\b|(^|\. )Ready\.|pitiful", replied, 12, "Ready", quiet=True)
                timings["turn back"].append(waited)
            except TimeoutError:
                check("sinks your" not in reply, f"no word that the turn is back after the sinking at {place}")
                turns_at_once.append(place)
        time.sleep(0.6)
        news, end = [], []
        for text in heard_between(fired, time.monotonic()):
            if text.startswith("alert"):
                break  # the end's boxes are no news of the shot
            if re.search(r"You win|pitiful", text) or end:
                end.append(text)  # nor are the end's words, which are heard once a game
            elif text.lower() != "return":
                news.append(text)
        told = news.count("Ready.")
        check(told <= (1 if held else 0), f"the turn back told {told} times after the reply at {place}")
        seconds = seconds_of_speech(news)
        shots.append(seconds)
        note(f"[{place}] " + " | ".join(news) + f"  ({seconds:.1f} s)")
        if end:
            note("[end] " + " | ".join(end) + f"  ({seconds_of_speech(end):.1f} s)")
            return shots, "You win" in " ".join(end)
        if time.monotonic() > DEADLINE:
            fail("the game took too long")
    fail("a hundred shots and no end")


def finish(since, won):
    """GAME OVER with the score, every box of the end answered on the way: the reveal of the opponent's
    ships after a loss, the promotion and the high score after a win, then the High Scores window."""
    seen = since
    over = None
    end = time.monotonic() + 90
    while time.monotonic() < end:
        try:
            moment, text = hear(r"^alert|GAME OVER|High Scores", seen, 5, "the end", quiet=True)
        except TimeoutError:
            if over:
                break
            continue
        seen += moment + 0.001
        time.sleep(0.8)
        if text.startswith("GAME OVER"):
            # Said sentence by sentence: the score follows as an utterance of its own.
            said = heard_between(seen - 0.002, time.monotonic())
            over = " ".join(sentence for sentence in said[:2] if not sentence.startswith(("alert", "New Game")))
            note(f"[end] {over}")
            if not won:
                break
            continue
        note("[window] " + " ".join(heard_between(seen - 0.002, time.monotonic())))
        if "High Scores" in text:
            press("Escape")
            break
        press("Return")
    check(over, "GAME OVER was never said")
    check(over and re.search(r"score: \d+", over), "the score is not said at GAME OVER")


def main():
    for tool in ("orca", "speech-dispatcher", "espeak-ng", "sox", "pgrep"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            sys.exit(77)
    folder = os.path.join(work, "game")
    os.makedirs(folder)
    shutil.copy(os.path.join(os.path.dirname(GAME), "badguys.txt"), folder)
    speech = start_speech()
    orca, lock = start_orca()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([GAME], cwd=folder, env=env)
    try:
        hear("New Game push button", time.monotonic() - 60, 30, "the main window")
        # The window manager gives the window the keyboard a moment after Orca has said it.
        time.sleep(2.0)
        if not ANIMATED:
            menu("alt+o", "a", "Options > Animations")
            note("[animations off]")
            time.sleep(0.5)
        since = answer_dialogs()
        since = place_fleet(since)
        started = time.monotonic()
        shots, won = play(since, Gunner(os.environ.get("BRINEFALL_ORCA_GUNNER", "hunt") == "hunt"))
        note("[result] " + ("won" if won else "lost") + f" after {len(shots)} shots")
        finish(started, won)
        print()
        print(f"Speech per shot: median {statistics.median(shots):.1f} s, longest {max(shots):.1f} s "
              f"over {len(shots)} shots")
        for what, delays in timings.items():
            if delays:
                print(f"Key to speech, {what}: median {1000 * statistics.median(delays):.0f} ms, "
                      f"longest {1000 * max(delays):.0f} ms over {len(delays)}")
        if ANIMATED:
            print(f"Turn back at once, with no word, after {len(turns_at_once)} of the computer's hits")
        check(max(shots) <= SHOT_SECONDS, f"a shot's news took {max(shots):.1f} s")
    finally:
        stop(game, orca, speech)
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
