#!/usr/bin/env python3
"""Writes the Qt Quick 3D mesh files of one manifest (docs/meshes.md).

Each entry becomes simple geometry that fills its bounds exactly (a cylinder inscribed in the
box, or the box itself), written as one OBJ object; Qt's own asset tool balsam turns the OBJ
into version-5 .mesh files, which are then moved to the names the manifest spells.

  make_meshes.py [--dense] [--balsam PATH] MANIFEST OUTDIR

Files land in OUTDIR/<manifest folder>/<entry path>. --dense subdivides every mesh until it has
about the entry's "vertices" count, for the render benchmarks.
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

AXES = {"x": 0, "y": 1, "z": 2}


class Geometry:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.triangles = []

    def vertex(self, p, n):
        self.positions.append(tuple(p))
        self.normals.append(tuple(n))
        return len(self.positions) - 1

    def triangle(self, a, b, c, outward):
        # Counter-clockwise seen from outside: flip whenever the face turns away from its normal.
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        u = [pb[i] - pa[i] for i in range(3)]
        v = [pc[i] - pa[i] for i in range(3)]
        cross = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        if sum(cross[i] * outward[i] for i in range(3)) < 0:
            b, c = c, b
        self.triangles.append((a, b, c))


def add_box(g, lo, hi, n):
    """Six faces of an axis-aligned box, each an n x n grid with its flat normal."""
    for axis in range(3):
        u, v = [k for k in range(3) if k != axis]
        for side, coord in ((-1.0, lo[axis]), (1.0, hi[axis])):
            normal = [0.0, 0.0, 0.0]
            normal[axis] = side
            index = {}
            for i in range(n + 1):
                for j in range(n + 1):
                    p = [0.0, 0.0, 0.0]
                    p[axis] = coord
                    p[u] = lo[u] + (hi[u] - lo[u]) * i / n
                    p[v] = lo[v] + (hi[v] - lo[v]) * j / n
                    index[i, j] = g.vertex(p, normal)
            for i in range(n):
                for j in range(n):
                    a, b, c, d = index[i, j], index[i + 1, j], index[i + 1, j + 1], index[i, j + 1]
                    g.triangle(a, b, c, normal)
                    g.triangle(a, c, d, normal)


def add_cylinder(g, lo, hi, axis, segments, rings, cap_rings, key):
    """An upright (elliptic) cylinder inscribed in the box; a key marks rotation at both ends."""
    u, v = [k for k in range(3) if k != axis]
    cu, cv = (lo[u] + hi[u]) / 2, (lo[v] + hi[v]) / 2
    ru, rv = (hi[u] - lo[u]) / 2, (hi[v] - lo[v]) / 2
    bottom, top = lo[axis], hi[axis]
    height = top - bottom
    key_height = 0.0
    if key:
        key_height = min(max(0.08 * height, 0.3), 2.0, height / 4)
        bottom, top = bottom + key_height, top - key_height

    def rim(angle, h):
        p = [0.0, 0.0, 0.0]
        p[axis] = h
        p[u] = cu + ru * math.cos(angle)
        p[v] = cv + rv * math.sin(angle)
        return p

    # Side: segments is a multiple of four, so the rim touches all four faces of the box.
    index = {}
    for r in range(rings + 1):
        h = bottom + (top - bottom) * r / rings
        for i in range(segments + 1):
            angle = 2 * math.pi * i / segments
            n = [0.0, 0.0, 0.0]
            nu = math.cos(angle) / ru if ru else 0.0
            nv = math.sin(angle) / rv if rv else 0.0
            length = math.hypot(nu, nv) or 1.0
            n[u], n[v] = nu / length, nv / length
            index[r, i] = g.vertex(rim(angle, h), n)
    for r in range(rings):
        for i in range(segments):
            a, b, c, d = index[r, i], index[r, i + 1], index[r + 1, i + 1], index[r + 1, i]
            centre = g.positions[a]
            out = [0.0, 0.0, 0.0]
            out[u], out[v] = centre[u] - cu, centre[v] - cv
            g.triangle(a, b, c, out)
            g.triangle(a, c, d, out)

    # Caps: concentric rings around a centre vertex.
    for h, side in ((bottom, -1.0), (top, 1.0)):
        normal = [0.0, 0.0, 0.0]
        normal[axis] = side
        centre = [0.0, 0.0, 0.0]
        centre[axis], centre[u], centre[v] = h, cu, cv
        c0 = g.vertex(centre, normal)
        previous = None
        for ring in range(1, cap_rings + 1):
            s = ring / cap_rings
            current = []
            for i in range(segments):
                angle = 2 * math.pi * i / segments
                p = rim(angle, h)
                p[u] = cu + (p[u] - cu) * s
                p[v] = cv + (p[v] - cv) * s
                current.append(g.vertex(p, normal))
            for i in range(segments):
                j = (i + 1) % segments
                if previous is None:
                    g.triangle(c0, current[i], current[j], normal)
                else:
                    g.triangle(previous[i], current[i], current[j], normal)
                    g.triangle(previous[i], current[j], previous[j], normal)
            previous = current

    if key:
        # A bar from the axis to the rim on the +u side, on each end face.
        half_width = max(0.1 * rv, 0.25)
        for a0, a1 in ((lo[axis], bottom), (top, hi[axis])):
            klo, khi = [0.0] * 3, [0.0] * 3
            klo[axis], khi[axis] = a0, a1
            klo[u], khi[u] = cu, hi[u]
            klo[v], khi[v] = cv - half_width, cv + half_width
            add_box(g, klo, khi, 1)


def _check(entry):
    lo, hi = entry["min"], entry["max"]
    for k in range(3):
        if not hi[k] > lo[k]:
            raise ValueError(f'{entry["path"]}: max must exceed min on every axis')
    shape = entry.get("shape", "box")
    if shape not in ("box", "cylinder"):
        raise ValueError(f'{entry["path"]}: unknown shape "{shape}"')
    return shape


def _cylinder_detail(detail):
    return 4 * (8 + detail), 1 + detail, 1 + detail // 2


def vertex_count(entry, detail):
    if _check(entry) == "box":
        return 6 * (2 + detail) ** 2
    segments, rings, cap_rings = _cylinder_detail(detail)
    keys = 2 * 24 if entry.get("key") else 0
    return (rings + 1) * (segments + 1) + 2 * (1 + cap_rings * segments) + keys


def build(entry, detail):
    g = Geometry()
    if _check(entry) == "cylinder":
        segments, rings, cap_rings = _cylinder_detail(detail)
        add_cylinder(g, entry["min"], entry["max"], AXES[entry.get("axis", "y")],
                     segments, rings, cap_rings, bool(entry.get("key")))
    else:
        add_box(g, entry["min"], entry["max"], 1 + detail)
    return g


def dense(entry):
    """The smallest detail level that reaches the entry's vertex count."""
    target = int(entry.get("vertices", 0))
    detail = 0
    while vertex_count(entry, detail) < target:
        detail += 1
    return build(entry, detail)


def write_obj(path, geometries):
    with open(path, "w") as f:
        base = 1
        for name, g in geometries:
            f.write(f"o {name}\n")
            for p in g.positions:
                f.write("v %.6f %.6f %.6f\n" % p)
            for n in g.normals:
                f.write("vn %.6f %.6f %.6f\n" % n)
            for a, b, c in g.triangles:
                a, b, c = a + base, b + base, c + base
                f.write(f"f {a}//{a} {b}//{b} {c}//{c}\n")
            base += len(g.positions)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("manifest")
    parser.add_argument("outdir")
    parser.add_argument("--dense", action="store_true")
    parser.add_argument("--balsam", default=shutil.which("balsam") or "/usr/lib/qt6/bin/balsam")
    args = parser.parse_args()

    with open(args.manifest) as f:
        manifest = json.load(f)
    folder = manifest["folder"]
    entries = manifest["meshes"]
    paths = [e["path"] for e in entries]
    if len(set(paths)) != len(paths):
        sys.exit(f"{args.manifest}: a path is listed twice")

    geometries = []
    for n, e in enumerate(entries):
        geometries.append((f"mesh{n}", dense(e) if args.dense else build(e, 0)))

    with tempfile.TemporaryDirectory() as work:
        obj = os.path.join(work, "meshes.obj")
        write_obj(obj, geometries)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        env.setdefault("XDG_RUNTIME_DIR", work)
        # Keep the vertices as written: no normals of balsam's own, no merged or split meshes.
        result = subprocess.run([args.balsam, "--disable-generateNormals",
                                 "--disable-generateSmoothNormals", "--disable-splitLargeMeshes",
                                 "--disable-optimizeMeshes", "--disable-findInstances",
                                 "-o", os.path.join(work, "out"), obj],
                                env=env, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"balsam failed on {args.manifest}:\n{result.stdout}{result.stderr}")
        for n, path in enumerate(paths):
            produced = os.path.join(work, "out", "meshes", f"mesh{n}.mesh")
            if not os.path.exists(produced):
                sys.exit(f"balsam wrote no mesh for {path}:\n{result.stdout}{result.stderr}")
            target = os.path.join(args.outdir, folder, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.move(produced, target)


if __name__ == "__main__":
    main()
