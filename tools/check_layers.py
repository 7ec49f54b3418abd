#!/usr/bin/env python3
"""Fails when a folder includes a higher layer or a library that is not its own to use, when a top folder's layers are
not next to each other in the list, or when a top folder's CMakeLists.txt does not open with the line that says what it
may include. With --write, it writes those lines instead of checking them."""
import re
import sys
from pathlib import Path

# Lowest first. A layer may include itself and those before it. Each top folder holds one unbroken run of the list.
LAYERS = [
    "base", "fixmath", "core/json", "core", "battle", "battle/verifier", "engine", "runtime", "platform", "resources",
    "scripting/lua", "scripting/host", "scripting/components", "ui/localization", "ui/widgets", "ui/windows", "net",
    "world", "siege", "app/api", "app/battle", "app/boot", "tools",
]
# Layers that may use only some of the layers before them.
ONLY = {"battle": {"base", "fixmath", "core/json"}}
# Layers that only some of the later ones may use.
USED_BY = {"battle": {"battle/verifier", "app/battle", "app/boot", "tools"}, "battle/verifier": set()}
# System headers, and the folders that may include them.
CONFINED = {
    r"GLES|EGL/": ("engine/render",),
    r"SDL": ("engine",),
    r"lua|lauxlib": ("scripting",),
    r"regex$": (),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+(["<])([^">]+)', re.M)


def top_of(layer):
    return layer.split("/")[0]


TOPS = list(dict.fromkeys(top_of(layer) for layer in LAYERS))


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def may_include(user, used):
    if user == used:
        return True
    is_lower = used is not None and LAYERS.index(used) < LAYERS.index(user)
    return is_lower and used in ONLY.get(user, LAYERS) and user in USED_BY.get(used, LAYERS)


def faults(path, text):
    for bracket, header in INCLUDE.findall(text):
        if bracket == '"':
            allowed = may_include(layer_of(path), layer_of(header))
        else:
            allowed = all(path.startswith(users) for pattern, users in CONFINED.items() if re.match(pattern, header))
        if not allowed:
            yield f"{path}: may not include {header}"


def broken_runs():
    seen = []
    for layer in LAYERS:
        top = top_of(layer)
        if top in seen and seen[-1] != top:
            yield f"tools/check_layers.py: the layers of {top}/ are not next to each other"
        seen.append(top)


def outside(layer):
    """The layers of other top folders that a layer may include, written by top folder where it may use all of one."""
    names = []
    for top in TOPS[:TOPS.index(top_of(layer))]:
        layers = [used for used in LAYERS if top_of(used) == top]
        allowed = [used for used in layers if may_include(layer, used)]
        names += [top] if allowed == layers else allowed
    return names


def heading(top):
    """The first line of the folder's CMakeLists.txt."""
    layers = [layer for layer in LAYERS if top_of(layer) == top]
    first = outside(layers[0])
    line = f"# {top}/ may include {', '.join(first) if first else 'no other folder'}"
    extras = {}
    for layer in layers[1:]:
        names = ", ".join(name for name in outside(layer) if name not in first)
        if names:
            extras.setdefault(names, []).append(f"{layer}/")
    line += "".join(f"; {' and '.join(users)} also {names}" for names, users in extras.items())
    if len(layers) > 1:
        line += f". Its layers, lowest first: {', '.join(layers)}"
    return line + "."


def headings(root, write):
    for top in TOPS:
        lists = root / top / "CMakeLists.txt"
        lines = lists.read_text().splitlines(keepends=True) if lists.exists() else []
        if lines[:1] == [heading(top) + "\n"]:
            continue
        if not write:
            yield f"{top}/CMakeLists.txt: the first line should be: {heading(top)}"
            continue
        rest = lines[1:] if lines and lines[0].startswith(f"# {top}/ may include") else lines
        lists.write_text(heading(top) + "\n" + "".join(rest))


def unordered(root):
    listed = re.search(r"foreach\(folder ([^)]*)\)", (root / "CMakeLists.txt").read_text())
    if not listed or listed.group(1).split() != TOPS:
        yield f"CMakeLists.txt: the folders should be added in this order: {' '.join(TOPS)}"


def main():
    root = Path(__file__).resolve().parent.parent
    files = {file for layer in LAYERS for suffix in ("*.h", "*.cpp") for file in (root / layer).rglob(suffix)}
    found = list(broken_runs())
    found += [fault for file in sorted(files) for fault in faults(file.relative_to(root).as_posix(), file.read_text())]
    found += list(headings(root, "--write" in sys.argv[1:])) + list(unordered(root))
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
