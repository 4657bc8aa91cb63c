"""Starts the real game on an X display and plays it with xdotool. Usage: real_window_test.py GAME

This is the one test that runs on the wall clock. It never counts on the game's speed: it repeats an input
until the game's window, log or files show the effect.
"""

import math
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = Path(sys.argv.pop(1))
PATIENCE = 60

# Places on a 640x960 device, y down.
TRAINING = (320, 472)
REGULAR_PACK = (320, 225)
FIRST_TILE = (140, 275)
SECOND_TILE = (230, 275)
YES = (200, 820)
PLAIN_PART_OF_TRAINING = (460, 472)

# Lines of the log that only come once the game has got that far.
PACK_MENU_IS_BUILT = "Loading plist data"
LEVEL_GRID_IS_BUILT = "LevelSelectLayer::checkState()"
BOARD_IS_LAID_OUT = "Xperia Resolution"
QUIT_QUESTION_IS_UP = "AlertView is running now!"  # the answer to a second Escape
SECOND_LEVEL_IS_OPEN = "m_nFirstLockLabel : 2"

TRAINING_COLOUR = (251, 82, 134)
LETTERBOX_COLOUR = (31, 31, 31)

# The corners of the paths of the first level.
SOLUTION = [(0, 20, 24, 14), (1, 16, 18, 8, 9, 4), (3, 2, 12)]


def centre_of(cell):
    edge = 81.25
    return 320 + (cell % 5 - 2) * edge, 480 - (cell // 5 - 2) * edge


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, check=False).stdout


class RealWindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.saves = self.folder / "data" / "tessarine"
        self.log = self.folder / "log"
        self.environment = dict(os.environ, XDG_DATA_HOME=str(self.folder / "data"), SDL_AUDIODRIVER="dummy")
        for variable in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            self.environment.pop(variable, None)

    def repeat_until(self, condition, action=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, self.log.read_text()[-2000:])
            action()
            time.sleep(0.3)
        return result

    def start(self, *options):
        with self.log.open("w") as log:
            game = subprocess.Popen([GAME, *options], cwd="/", env=self.environment, stdout=subprocess.DEVNULL,
                                    stderr=log)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        self.window = self.repeat_until(
            lambda: xdotool("search", "--all", "--onlyvisible", "--pid", game.pid, "--name", "^Tessarine$").strip())
        xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)
        self.scale, self.margin = 1, 0
        return game

    def window_size(self):
        return xdotool("getwindowgeometry", self.window).split()[-1]

    def in_window(self, place):
        return round(self.margin + place[0] * self.scale), round(place[1] * self.scale)

    def shows(self, colour, x, y):
        dump = subprocess.check_output(["xwd", "-silent", "-nobdrs", "-id", self.window])
        header = struct.unpack_from(">25I", dump)
        header_size, bits_per_pixel, row_size, palette_entries = header[0], header[11], header[12], header[19]
        start = header_size + 12 * palette_entries + y * row_size + x * bits_per_pixel // 8
        blue, green, red = dump[start:start + 3]
        return math.dist((red, green, blue), colour) < 16

    def wait_for_the_main_menu(self):
        self.repeat_until(lambda: self.shows(TRAINING_COLOUR, *self.in_window(PLAIN_PART_OF_TRAINING)))

    def drag(self, *places):
        moves = [("mousemove", "--window", self.window, *self.in_window(place)) for place in places]
        xdotool(*moves[0], "mousedown", 1, *(word for move in moves[1:] for word in move), "mouseup", 1)

    def tap_until_logged(self, place, text):
        self.repeat_until(lambda: text in self.log.read_text(), lambda: self.drag(place))

    def open_level(self, tile):
        self.tap_until_logged(TRAINING, PACK_MENU_IS_BUILT)
        self.tap_until_logged(REGULAR_PACK, LEVEL_GRID_IS_BUILT)
        self.tap_until_logged(tile, BOARD_IS_LAID_OUT)

    def records(self):
        return plistlib.loads((self.saves / "RegularPack.plist").read_bytes())["RegularPack"]

    def test_a_level_solved_by_pointer_is_there_after_a_restart(self):
        game = self.start()
        self.assertEqual(self.window_size(), "640x960")
        self.open_level(FIRST_TILE)

        def draw_and_watch_the_tutorial():
            for corners in SOLUTION:
                self.drag(*map(centre_of, corners))
            time.sleep(1.2)

        self.repeat_until(self.records, draw_and_watch_the_tutorial)
        self.assertEqual(self.records()[0]["levelNumber"], "1")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

        # This time in a squat window, where the picture is halved and letterboxed.
        self.start()
        self.wait_for_the_main_menu()
        xdotool("windowsize", "--sync", self.window, 800, 480)
        self.scale, self.margin = 0.5, 240
        self.wait_for_the_main_menu()
        self.assertTrue(self.shows(LETTERBOX_COLOUR, 230, 240))
        self.open_level(SECOND_TILE)
        self.assertIn(SECOND_LEVEL_IS_OPEN, self.log.read_text())
        self.assertIn("Resolution : 640.000000x960.000000", self.log.read_text())
        self.assertNotIn("Missing", self.log.read_text())

    def test_a_button_is_heard(self):
        recording = self.folder / "recording.raw"
        self.environment.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))
        self.start()
        self.tap_until_logged(TRAINING, PACK_MENU_IS_BUILT)
        self.repeat_until(lambda: recording.exists() and any(recording.read_bytes()))

    def test_escape_and_yes_quit(self):
        game = self.start()
        self.repeat_until(lambda: QUIT_QUESTION_IS_UP in self.log.read_text(), lambda: xdotool("key", "Escape"))
        self.drag(YES)
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_device_taller_than_the_monitor_is_scaled_down(self):
        self.start("--size", "1536x2048")
        self.assertEqual(self.window_size(), "732x976")

    def test_each_refusal_is_one_clear_line(self):
        self.start()
        (self.folder / "file").touch()
        without_assets = shutil.copy(GAME, self.folder)
        elsewhere = ["--save-dir", self.folder / "other"]
        no_display = {name: value for name, value in self.environment.items() if name != "DISPLAY"}
        # Empty files can be made, but not a byte written.
        on_a_full_disk = ["sh", "-c", 'trap "" XFSZ; ulimit -f 0; exec "$@"', "sh"]
        cases = [
            ([GAME], self.environment, "already using"),
            ([GAME, "--colour"], self.environment, "--colour"),
            ([GAME, "--size", "640x"], self.environment, "WxH"),
            ([GAME, "--size", "0x99999999999"], self.environment, "WxH"),
            ([GAME, "--size", "960x640", *elsewhere], self.environment, "portrait"),
            ([*on_a_full_disk, GAME, *elsewhere], self.environment, "cannot write .*: File too large"),
            ([GAME, "--save-dir", self.folder / "file" / "below"], self.environment, "cannot write"),
            ([without_assets, *elsewhere], self.environment, "assets are missing"),
            ([GAME, *elsewhere], no_display, "no display"),
            ([GAME, *elsewhere], dict(no_display, DISPLAY=":5999"), "cannot open the display"),
        ]
        for command, environment, complaint in cases:
            with self.subTest(complaint):
                result = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE,
                                        check=False)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Atessarine: .*{complaint}.*\n\Z")

        self.assertIn(b"--save-dir", subprocess.check_output([GAME, "--help"], env=no_display))


if __name__ == "__main__":
    unittest.main()
