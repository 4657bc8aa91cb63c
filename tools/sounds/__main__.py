"""Synthesises every sound of the game into the folder given: python3 tools/sounds FOLDER"""

import io
import struct
import subprocess
import sys
import wave
from pathlib import Path

from effects import effects
from synthesis import RATE


def _wav(sound):
    """16-bit mono. A sample beyond full scale is an error, never clipped."""
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(sound), "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(sound)}h", *(round(x * 32767) for x in sound)))
    return file.getvalue()


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    sounds = dict(effects())
    for name, sound in sounds.items():
        path = folder / name
        if path.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "-b", "128", "-", path], input=_wav(sound),
                           check=True)
        else:
            path.write_bytes(_wav(sound))
    print(f"{len(sounds)} sounds in {folder}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
