"""Starts the real game on an X display and plays it with xdotool. Usage: real_window_test.py GAME

This is the one test that runs on the wall clock. It never counts on the game's speed: it repeats an input
until the game's log or its files show the effect.
"""

import os
import plistlib
import shutil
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
YES = (200, 790)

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

    def drag(self, *places):
        moves = [("mousemove", "--window", self.window, round(self.margin + x * self.scale), round(y * self.scale))
                 for x, y in places]
        xdotool(*moves[0], "mousedown", 1, *(word for move in moves[1:] for word in move), "mouseup", 1)

    def tap_until_logged(self, place, text):
        self.repeat_until(lambda: text in self.log.read_text(), lambda: self.drag(place))

    def open_level(self, tile):
        self.tap_until_logged(TRAINING, "Loading plist data")
        self.tap_until_logged(REGULAR_PACK, "checkState")
        self.tap_until_logged(tile, "Xperia Resolution")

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
        xdotool("windowsize", "--sync", self.window, 800, 480)
        self.scale, self.margin = 0.5, 240
        self.open_level(SECOND_TILE)
        self.assertIn("m_nFirstLockLabel : 2", self.log.read_text())
        self.assertIn("Resolution : 640.000000x960.000000", self.log.read_text())
        self.assertNotIn("Missing", self.log.read_text())

    def test_escape_and_yes_quit(self):
        game = self.start()
        self.repeat_until(lambda: "AlertView is running now!" in self.log.read_text(), lambda: xdotool("key", "Escape"))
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
        cases = [
            ([GAME], self.environment, "already using"),
            ([GAME, "--colour"], self.environment, "--colour"),
            ([GAME, "--size", "640x"], self.environment, "WxH"),
            ([GAME, "--size", "0x99999999999"], self.environment, "WxH"),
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
