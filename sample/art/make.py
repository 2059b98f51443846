"""Generates the sample's pictures, models and sounds: make.py OUT_DIR. The same code always gives the same files."""

import sys

import sounds
from package import Folder
from pictures import atlases, backdrop

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for maker in (atlases, backdrop, sounds):
        maker.make(Folder(sys.argv[1]))
