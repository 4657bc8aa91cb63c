"""Draws every picture of the game into the folder given: python3 tools/art FOLDER"""

import os
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import about
import background
import level_grid
import main_menu
import pack_menu
import pieces
import play_screen
import popups
import question
import results
import settings
import time_trial

_FAMILIES = (about, background, level_grid, main_menu, pack_menu, pieces, play_screen, popups,
             question, results, settings, time_trial)


def _filter(command, data):
    # On one thread the quantiser picks the same palette every time.
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True,
                          env={**os.environ, "OMP_NUM_THREADS": "1"}).stdout


def _render(picture, folder):
    png = _filter(["rsvg-convert"], picture.document().encode())
    # A palette makes the larger pictures a third of the size and quicker to load. Small ones gain
    # little, and the candies among them must keep their exact colours.
    if picture.width * picture.height > 200 * 200:
        png = _filter(["pngquant", "--speed=1", "--nofs", "--strip", "-"], png)
    path = folder / f"{picture.name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def main(folder):
    pictures = [picture for family in _FAMILIES for picture in family.pictures()]
    # The game finds a picture by its bare name, whatever its folder.
    name, uses = Counter(Path(picture.name).name for picture in pictures).most_common(1)[0]
    if uses > 1:
        sys.exit(f"{name}.png is drawn {uses} times")
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda picture: _render(picture, folder), pictures))
    print(f"{len(pictures)} pictures in {folder}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
