"""Generates the sample's pictures, models and sounds: make.py OUT_DIR. The same code always gives the same files."""

import sys
from concurrent.futures import ProcessPoolExecutor

import blanks
import effects
import mice
import sounds
from figures import cast
from package import Folder
from pictures import atlases, backdrop, cards, textures
from scenery import farm, outings, places

MAKERS = (places, outings, atlases, cast, sounds, backdrop, cards, textures, effects, farm, mice, blanks)

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with ProcessPoolExecutor(3) as pool:
        for job in [pool.submit(maker.make, Folder(sys.argv[1])) for maker in MAKERS]:
            job.result()
