#!/usr/bin/env python3
"""The layering check: every source file of the tree includes headers only of
its own folder and of the layers its layer may use.

The layers, their folders and what each may use are the table under
"## Layers" in README.md, the one place they are written down. A file belongs
to the folder of the table that is the longest prefix of its path. The check
fails (exit code 1) when a file includes a header of a layer its own may not
use, of another folder of its own layer, or of no folder of the table; when a
source file lies in no folder of the table; and when the table itself lets a
layer reach itself through what it may use.

Usage: check_layers.py [SOURCE_DIR]
"""
import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = (".cpp", ".h")
# Not part of any layer: the tests, which may use whatever they test.
UNCHECKED = ("tests/",)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table(readme):
    """The rows of the layer table: {layer: (folders, may_use)}."""
    layers = {}
    in_section = False
    for line in open(readme, encoding="utf-8"):
        if line.startswith("## "):
            in_section = line.strip() == "## Layers"
            continue
        if not in_section or not line.startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 3 or cells[0] in ("Layer", "") or set(cells[0]) <= set("-"):
            continue
        folders = re.findall(r"`([^`]+)`", cells[1])
        may_use = [] if cells[2] in ("-", "") else [name.strip() for name in cells[2].split(",")]
        layers[cells[0]] = (folders, may_use)
    return layers


def table_faults(layers):
    faults = []
    for layer, (_, may_use) in layers.items():
        for used in may_use:
            if used not in layers:
                faults.append(f"README.md: layer '{layer}' may use '{used}', which is no layer of the table")
    for layer in layers:
        reached, todo = set(), list(layers[layer][1])
        while todo:
            used = todo.pop()
            if used in reached or used not in layers:
                continue
            reached.add(used)
            todo.extend(layers[used][1])
        if layer in reached:
            faults.append(f"README.md: layer '{layer}' reaches itself through what it may use")
    return faults


def folder_of(path, folders):
    """The folder of the table that holds `path` (the longest prefix), or None."""
    best = None
    for folder in folders:
        if path.startswith(folder) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def listed_files(root):
    """The files of the tree: git's list, or a walk that leaves out build folders where git cannot tell."""
    try:
        return subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=root,
                              capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = [name for name in subfolders if not name.startswith((".", "build"))]
            found.extend(os.path.relpath(os.path.join(folder, name), root) for name in files)
        return found


def source_files(root):
    listed = listed_files(root)
    return sorted(path for path in listed
                  if path.endswith(SOURCE_SUFFIXES) and not path.startswith(UNCHECKED)
                  and os.path.isfile(os.path.join(root, path)))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = read_table(os.path.join(root, "README.md"))
    if not layers:
        print("README.md: no layer table under '## Layers'")
        return 1
    layer_of_folder = {folder: layer for layer, (folders, _) in layers.items() for folder in folders}
    folders = list(layer_of_folder)
    faults = table_faults(layers)
    for path in source_files(root):
        own = folder_of(path, folders)
        if own is None:
            faults.append(f"{path}: lies in no folder of the layer table")
            continue
        own_layer = layer_of_folder[own]
        allowed = set(layers[own_layer][1])
        with open(os.path.join(root, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                used = folder_of(header, folders)
                if used == own:
                    continue
                if used is None:
                    faults.append(f"{path}:{number}: includes {header}, which lies in no folder of the layer table")
                    continue
                used_layer = layer_of_folder[used]
                if used_layer == own_layer:
                    faults.append(f"{path}:{number}: includes {header}: {own} and {used} are both {own_layer} "
                                  f"and do not use each other")
                elif used_layer not in allowed:
                    faults.append(f"{path}:{number}: includes {header}: {own_layer} ({own}) may not use "
                                  f"{used_layer} ({used})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering check: {len(faults)} fault(s); the allowed arrows are the table under '## Layers' in README.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
