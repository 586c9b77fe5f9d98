#!/usr/bin/python3 -u
"""A whole game as a blind player has it: everything read through the accessibility bus (AT-SPI), every
input a key press sent to the X server. Nothing is read from the screen's pixels and the mouse is never
used. Run inside on-accessibility-bus.sh; the argument is the game's program, its data folder beside it.

It finds the target grid's table, aims with the arrows, reads the aimed cell's name, fires with Enter,
reads the result from the cell and from the message area, and plays on to GAME OVER. It prints the tree
the main window shows a screen reader, and the aimed cell before and after the first shot."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

GAME = os.path.abspath(sys.argv[1])
DEADLINE = time.monotonic() + 400


def fail(message):
    print("FAILED:", message, "| heard:", news[-6:])
    sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def press(name, times=1):
    if times > 0:
        key(*([name] * times))


# What the game announced, as a screen reader hears it: the notifications of its status bars.
news = []
# What the cells of the boards told: (event, cell name), as the events came.
cell_events = []


def heard(event):
    try:
        if event.type.startswith("object:state-changed:showing") and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            if event.source.parent.getRole() != pyatspi.ROLE_STATUS_BAR:
                fail(f"the news {event.source.name!r} is not in a status bar")
            news.append(event.source.name)
        elif event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            if event.type.startswith("object:state-changed:focused") and event.detail1:
                cell_events.append(("focus", event.source.name))
            elif event.type.startswith("object:property-change:accessible-name"):
                cell_events.append(("name", event.source.name))
    except Exception:  # the event of a window already closed
        pass


def until(what, condition, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while GLib.MainContext.default().pending():
            GLib.MainContext.default().iteration(False)
        try:
            found = condition()
        except Exception:  # an object went away while it was read: read again
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def descendants(obj, depth=0):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child, depth + 1
        yield from descendants(child, depth + 1)


def find(root, role, name=None):
    for obj, _ in descendants(root):
        if obj.getRole() == role and (name is None or obj.name == name):
            return obj
    return None


def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Brinefall Sea":
            return app
    return None


def active_window(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and states(window).contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def tree(window):
    lines = []
    for obj, depth in descendants(window):
        if obj.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SEPARATOR) or depth > 3:
            continue
        if obj.getRole() == pyatspi.ROLE_TABLE_CELL:
            continue
        extra = f" ({obj.childCount} cells)" if obj.getRole() == pyatspi.ROLE_TABLE else ""
        lines.append("  " * depth + f"{obj.getRoleName()}: {obj.name!r}{extra}")
    return "\n".join(lines)


# The dialogs on the way into a game, each answered from the keyboard as its help says.
def place_fleet():
    names = {"c": "Carrier", "2": "Battleship", "r": "Cruiser", "4": "Submarine", "d": "Destroyer"}
    fleet = [("c", 1, 1, False), ("2", 8, 2, True), ("r", 2, 6, False), ("4", 1, 5, True), ("d", 7, 9, False)]

    def hold(ship, column, row, vertical):
        press(ship)
        press("Up", 9)
        press("Left", 9)
        if vertical:
            press("r")
        press("Right", column)
        press("Down", row)

    # While a ship is held the placement grid has the keyboard and its name is the held ship's news;
    # a ship let go is told as a notification.
    def focused_name():
        window = active_window(game_app())
        return next((obj.name for obj, _ in descendants(window) if states(obj).contains(pyatspi.STATE_FOCUSED)
                     and obj.getRole() != pyatspi.ROLE_PUSH_BUTTON), None)

    def told(news_from, text):
        until(repr(text), lambda: focused_name() == text or any(text in line for line in news[news_from:]), 10)

    # A drop on a placed ship is refused, and said to be; Escape puts the ship back.
    hold("c", 1, 1, False)
    press("Return")
    told(0, "Placed: Carrier, across, at B2")
    start = len(news)
    hold("d", 1, 1, False)
    press("Return")
    told(start, "Refused: Destroyer, across, at B2")
    press("Escape")
    told(start, "Destroyer back on the palette")
    for ship, column, row, vertical in fleet[1:]:
        start = len(news)
        hold(ship, column, row, vertical)
        press("Return")
        place = chr(ord("A") + column) + str(row + 1)
        told(start, f"Placed: {names[ship]}, {'down' if vertical else 'across'}, at {place}")
    press("Return")


visits = {}


def answer(window):
    title = window.name
    visits[title] = visits.get(title, 0) + 1
    if title == "Players":
        press("Return")
    elif title == "Name":
        key("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "250", "Robin"], check=True)
        press("Return")
    elif title == "Countries":
        # The player's own country first, then the opponent's: the next one on the map.
        press("Right", visits[title] - 1)
        press("Return")
    elif title == "Ship Placement":
        place_fleet()
    elif title == "About to Start Game...":
        press("Return")
    else:  # a message box, the high scores
        said = [obj.name for obj, _ in descendants(window) if obj.getRole() == pyatspi.ROLE_LABEL and obj.name]
        print(f"{title}: {' '.join(said)!r}")
        press("Return")
    time.sleep(0.5)


def main():
    folder = tempfile.mkdtemp()
    shutil.copy(os.path.join(os.path.dirname(GAME), "badguys.txt"), folder)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([GAME], cwd=folder, env=env)
    try:
        play(game)
    finally:
        game.terminate()
        game.wait(10)
        shutil.rmtree(folder, ignore_errors=True)


def play(game):
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing", "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    app = until("the game on the accessibility bus", game_app)
    main_window = until("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Brinefall Sea") or
                        (app.getChildAtIndex(0) if app.childCount else None))
    until("the main window to be active", lambda: active_window(app))
    grid = until("the target grid table", lambda: find(main_window, pyatspi.ROLE_TABLE, "Target grid"))
    home = until("the home board table", lambda: find(main_window, pyatspi.ROLE_TABLE, "Your fleet"))
    messages = until("the message area", lambda: find(main_window, pyatspi.ROLE_TEXT, "Messages"))
    if grid.childCount != 100 or home.childCount != 100:
        fail(f"the tables have {grid.childCount} and {home.childCount} cells")

    # Options > Animations off, so the turns pass as soon as a shot is handled.
    key("alt+o")
    time.sleep(0.3)
    press("a")
    time.sleep(0.3)
    # Game > New, then every dialog on the way.
    key("alt+g")
    time.sleep(0.3)
    press("n")
    while True:
        if time.monotonic() > DEADLINE:
            fail("no game after the dialogs")
        window = until("a window to answer", lambda: active_window(app))
        if window.name == "Brinefall Sea":
            if "Select your target." in text_of(messages):
                break
            time.sleep(0.1)
            continue
        answer(window)
    print("The main window as a screen reader sees it:")
    print(tree(main_window))

    def focused_cell():
        for i in range(grid.childCount):
            cell = grid.getChildAtIndex(i)
            if states(cell).contains(pyatspi.STATE_FOCUSED):
                return cell
        return None

    shots = 0
    first = True
    for row in range(10):
        for column in range(10):
            until("the human's turn", lambda: "Select your target." in text_of(messages), 60)
            if first:
                pass  # the game's first turn puts the keyboard on the grid, the aim on the first cell
            elif column == 0:
                press("Down")
                press("Left", 9)
            else:
                press("Right")
            cell = until(f"the aim on cell {row},{column}", lambda: (lambda c: c if c and
                         c == grid.getChildAtIndex(10 * row + column) else None)(focused_cell()), 10)
            before = cell.name
            place = chr(ord("A") + column) + str(row + 1)
            if before != place + ", not fired":
                fail(f"the aimed cell is {before!r}, not {place!r} not fired")
            until(f"the focus event of {place}", lambda: ("focus", before) in cell_events, 10)
            told = len(news)
            press("Return")
            shots += 1
            after = until("the shot's result in the cell", lambda: cell.name if cell.name != before else None)
            # "Miss.", "Hit." or a sinking's "Cruiser sunk!"; a sunk ship's cells keep the hit marker the
            # screen shows.
            results = ((r"Miss\.", "miss"), (r"Hit\.", "hit"), (r"\w+ sunk!", "hit"))
            result = until("the shot's result announced",
                           lambda: next((marker for line in news[told:] for heard, marker in results
                                         if re.fullmatch(heard, line)), None))
            if after.split(", ")[-1] != result:
                fail(f"the game announced {result!r} but the cell says {after!r}")
            until(f"the name change of {place}", lambda: ("name", after) in cell_events, 10)
            if first:
                print(f"The aimed cell before the shot: {before!r}; after it: {after!r}; announced: {news[told:]}")
                first = False
            # The game is over when GAME shows, and the message area says who won.
            text = text_of(messages)
            if "Congratulations!  You win!!!" in text or "You die a pitiful death." in text:
                print(f"GAME OVER after {shots} shots: {text.strip()!r}")
                return finish(app, main_window, messages)
            if time.monotonic() > DEADLINE:
                fail("the game took too long")
            until("the end of the shot", lambda: "Select your target." in text_of(messages) or
                  "You win" in text_of(messages) or "pitiful" in text_of(messages), 60)
            text = text_of(messages)
            if "Congratulations!  You win!!!" in text or "You die a pitiful death." in text:
                print(f"GAME OVER after {shots} shots: {text.strip()!r}")
                return finish(app, main_window, messages)
    fail("a hundred shots and no end")


def finish(app, main_window, messages):
    # The boxes that may come first (the opponent's ships shown) are answered; then GAME OVER is told.
    def over():
        window = active_window(app)
        if window is not None and window.name != "Brinefall Sea":
            answer(window)
        return any("GAME OVER" in told for told in news)
    until("GAME OVER", over, 60)
    label = find(main_window, pyatspi.ROLE_LABEL, "OVER")
    if not showing(label):
        fail("GAME OVER was told, but the OVER label does not show")
    print("The last announcements:", news[-3:])
    home = find(main_window, pyatspi.ROLE_TABLE, "Your fleet")
    hit = [home.getChildAtIndex(i).name for i in range(100) if home.getChildAtIndex(i).name.endswith(", hit")]
    print(f"The home board: {len(hit)} cells hit, e.g. {hit[:2]}")
    if "pitiful" in text_of(messages):
        # The lost game shows the opponent's ships never hit; their cells say so.
        grid = find(main_window, pyatspi.ROLE_TABLE, "Target grid")
        missed = until("the opponent's ships shown", lambda: [grid.getChildAtIndex(i).name for i in range(100)
                       if grid.getChildAtIndex(i).name.endswith("ship not found")], 30)
        print(f"The target grid after the loss: {len(missed)} cells of ships not found, e.g. {missed[:2]}")
    # The boxes and tables that follow a game answered, the window is the player's again.
    for _ in range(20):
        window = active_window(app)
        if window is not None and window.name == "Brinefall Sea":
            break
        if window is not None:
            answer(window)
        time.sleep(0.5)
    print("PASSED")


if __name__ == "__main__":
    main()
