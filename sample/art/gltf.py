"""Writes meshes, and the skeleton that moves them, as a binary glTF file. Its axes mirror the engine's x."""

import array
import json
import struct

from mesh import minus

COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
LINEAR = [round(65535 * (c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4))
          for c in (level / 255 for level in range(256))]


def mirrored(vector):
    return -vector[0], vector[1], vector[2]


class Document:
    def __init__(self):
        self.lists = {"nodes": [], "meshes": [], "accessors": [], "bufferViews": []}
        self.buffer = bytearray()
        self.roots = []

    def add(self, kind, entry):
        self.lists.setdefault(kind, []).append(entry)
        return len(self.lists[kind]) - 1

    def add_accessor(self, code, elements, **extra):
        data = array.array(code, [number for element in elements for number in element]).tobytes()
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)})
        self.buffer += data + bytes(-len(data) % 4)
        return self.add("accessors", {"bufferView": view, "componentType": COMPONENT_TYPES[code],
                                      "count": len(elements), "type": ELEMENT_TYPES[len(elements[0])], **extra})

    def add_skeleton(self, skeleton):
        """Comes first, so that a bone's node and its joint have the same number."""
        names = list(skeleton)
        for name, (parent, place) in skeleton.items():
            offset = minus(place, skeleton[parent][1]) if parent else place
            node = self.add("nodes", {"name": name, "translation": mirrored(offset)})
            (self.lists["nodes"][names.index(parent)].setdefault("children", []) if parent else self.roots).append(node)
        unbind = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for _, (x, y, z) in skeleton.values()]
        self.add("skins", {"joints": list(range(len(names))), "inverseBindMatrices": self.add_accessor("f", unbind)})

    def add_mesh(self, name, mesh, bones):
        positions = [mirrored(vertex.position) for vertex in mesh.vertices]
        normals = [mirrored(vertex.normal) for vertex in mesh.vertices]
        colours = [[LINEAR[level] for level in (*vertex.colour, 255)] for vertex in mesh.vertices]
        axes = list(zip(*positions))
        attributes = {
            "POSITION": self.add_accessor("f", positions, min=list(map(min, axes)), max=list(map(max, axes))),
            "NORMAL": self.add_accessor("f", normals),
            "COLOR_0": self.add_accessor("H", colours, normalized=True),
        }
        node = {"name": name}
        if bones:
            joints = [(bones.index(vertex.bone), 0, 0, 0) for vertex in mesh.vertices]
            attributes["JOINTS_0"] = self.add_accessor("B", joints)
            attributes["WEIGHTS_0"] = self.add_accessor("B", [(255, 0, 0, 0)] * len(joints), normalized=True)
            node["skin"] = 0
        else:
            attributes["TEXCOORD_0"] = self.add_accessor("f", [vertex.uv for vertex in mesh.vertices])
        indices = [(corner,) for triangle in mesh.triangles for corner in triangle]
        primitive = {"attributes": attributes, "indices": self.add_accessor("I", indices)}
        node["mesh"] = self.add("meshes", {"name": name, "primitives": [primitive]})
        self.roots.append(self.add("nodes", node))

    def to_bytes(self):
        text = json.dumps({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self.roots}],
                           "buffers": [{"byteLength": len(self.buffer)}], **self.lists}).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.buffer), b"BIN")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self.buffer)) + chunks + self.buffer


def write_model(path, meshes, skeleton=None):
    """`meshes` go by name. `skeleton` gives each bone its parent and its place, parents first."""
    document = Document()
    if skeleton:
        document.add_skeleton(skeleton)
    for name, mesh in meshes.items():
        document.add_mesh(name, mesh, list(skeleton or ()))
    path.write_bytes(document.to_bytes())
