"""The folder of generated sources, laid out as lantern-pack reads it."""

import json
from pathlib import Path


class Folder:
    def __init__(self, path):
        self.path = Path(path)

    def archive(self, name):
        """The folder that becomes the archive of an asset, such as "GUI/atlas/CommonAtlas"."""
        folder, _, asset = name.rpartition("/")
        return Folder(self.path / folder / f"{asset.lower()}.pak")

    def built_in(self):
        return Folder(self.path / "resources.pak")

    def file(self, name):
        path = self.path / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write_json(self, name, value):
        self.file(name).write_text(json.dumps(value, ensure_ascii=False), encoding="utf-8")
