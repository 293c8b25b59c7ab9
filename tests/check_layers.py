#!/usr/bin/env python3
"""Fails when an include of src/ runs against the layer table of README.md.

The table under the heading "Layers" of README.md names every folder of src/,
from the bottom up, with its layer number and the folders it may include:

    | Layer | Folder | What it holds | May include |
    |---|---|---|---|
    | 1 | `console/` | ... | nothing |
    | 2 | `world/` | ... | `console/` |

A file may include the headers of its own folder and of the folders its row
names, and no other. A row may name only folders of a lower layer, so that
the folders of one layer (the rule subsystems, say) never include one
another. The row of the test support (layer "tests") names what the fakes may
include; only test files (NAME_test.cc) include the test support, from any
folder. Checked at folder level, with no exception for any file:

- an include of a folder of a higher layer, of the same layer, or of a lower
  one that the row does not name, with the file, the line and the include;
- a circle of folders in the includes of the program's own files;
- a folder of src/ that the table lacks, or a row whose folder is gone;
- a source file (NAME.cc) that its folder's CMakeLists.txt does not name, as
  each folder's library and tests are listed there by name.

Usage: check_layers.py SOURCE_DIR [README]   (the src/ folder; README.md
beside it by default)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
NAME = re.compile(r"`([^`]+)`")
TEST_SUPPORT = "tests"


class Table:
    """The folders of the layer table, with their layers and what they may include."""

    def __init__(self):
        self.layer = {}    # folder ("rules/weather") -> layer number, or TEST_SUPPORT
        self.allowed = {}  # folder -> the folders its row names
        self.support = None  # the folder of the test support

    def folder_of(self, path):
        """The table's folder holding a path such as 'rules/weather/weather.h'."""
        best = None
        for folder in self.layer:
            if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def describe(self, folder):
        layer = self.layer[folder]
        return f"{folder}/ (tests)" if layer == TEST_SUPPORT else f"{folder}/ (layer {layer})"


def layers_section(readme_text):
    """The lines of the table that follows the heading 'Layers'."""
    lines = readme_text.splitlines()
    for index, line in enumerate(lines):
        if re.fullmatch(r"#+\s+Layers\s*", line):
            table = []
            for row in lines[index + 1:]:
                if row.startswith("#"):
                    break
                if row.startswith("|"):
                    table.append(row)
                elif table:
                    break
            return table
    return None


def read_table(readme_path):
    """The table of README.md, and the faults of the table itself."""
    faults = []
    table = Table()
    if not readme_path.is_file():
        return table, [f"{readme_path}: no such file"]
    rows = layers_section(readme_path.read_text(encoding="utf-8"))
    if not rows:
        return table, [f"{readme_path}: no table under a heading 'Layers'"]
    for row in rows[2:]:  # the column names and the rule line first
        cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
        if len(cells) != 4:
            faults.append(f"{readme_path}: a row of the layer table needs 4 cells: {row}")
            continue
        layer_text, folder_cell, _, allowed_cell = cells
        names = NAME.findall(folder_cell)
        if len(names) != 1 or not names[0].endswith("/"):
            faults.append(f"{readme_path}: a row names no one folder such as `world/`: {row}")
            continue
        folder = names[0].rstrip("/")
        if layer_text == TEST_SUPPORT:
            table.layer[folder] = TEST_SUPPORT
            table.support = folder
        elif layer_text.isdigit():
            table.layer[folder] = int(layer_text)
        else:
            faults.append(f"{readme_path}: the layer of `{folder}/` is no number: {layer_text}")
            continue
        table.allowed[folder] = {name.rstrip("/") for name in NAME.findall(allowed_cell)}
    for folder, allowed in table.allowed.items():
        for other in sorted(allowed):
            if other not in table.layer or table.layer[other] == TEST_SUPPORT:
                faults.append(f"{readme_path}: `{folder}/` may include `{other}/`, "
                              "which is no layer of the table")
            elif table.layer[folder] != TEST_SUPPORT and table.layer[other] >= table.layer[folder]:
                faults.append(f"{readme_path}: `{folder}/` may include `{other}/`, "
                              "of its own layer or above")
    return table, faults


def source_files(source_dir):
    return sorted(path for path in source_dir.rglob("*") if path.suffix in (".cc", ".h"))


def is_test(path):
    return path.stem.endswith("_test")


def circles(edges):
    """The circles of a folder graph: its strongly connected parts of two or more."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    found = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def unlisted_sources(source_dir, table):
    """The .cc files of a folder that its CMakeLists.txt does not name."""
    found = []
    for folder in sorted(table.layer):
        build_file = source_dir / folder / "CMakeLists.txt"
        if not build_file.is_file():
            continue
        named = set(re.findall(r"[\w.+-]+", build_file.read_text(encoding="utf-8")))
        for path in sorted((source_dir / folder).glob("*.cc")):
            if path.name not in named:
                found.append(f"{path}: not named in {build_file}")
    return found


def shortest_loop(part, edges):
    """A shortest loop through the first folder of a circle, as the folders in order."""
    start = part[0]
    came_from = {}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for target in sorted(edges.get(node, ())):
                if target not in part:
                    continue
                if target == start:
                    loop = [node]
                    while loop[-1] != start:
                        loop.append(came_from[loop[-1]])
                    return loop[::-1]
                if target not in came_from:
                    came_from[target] = node
                    following.append(target)
        frontier = following
    return [start]


def problems(source_dir, readme_path):
    table, found = read_table(readme_path)
    if found:
        return found
    files = source_files(source_dir)
    present = set()
    edges = {}    # folder -> folders that its program files include
    example = {}  # (folder, folder) -> one include line that ties them
    for path in files:
        relative = path.relative_to(source_dir).as_posix()
        folder = table.folder_of(relative)
        if folder is None:
            found.append(f"{source_dir / relative}: in no folder of the layer table")
            continue
        present.add(folder)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"{source_dir / relative}:{number}: {line.strip()}"
            target = table.folder_of(match.group(1))
            if target is None:
                found.append(f"{where}: names no folder of the layer table")
                continue
            if target == folder:
                continue
            if target == table.support:
                if not is_test(path) and folder != table.support:
                    found.append(f"{where}: only tests include {table.describe(target)}")
                continue
            if not is_test(path):
                edges.setdefault(folder, set()).add(target)
                example.setdefault((folder, target), where)
            if target in table.allowed[folder]:
                continue
            own, other = table.layer[folder], table.layer[target]
            if other == TEST_SUPPORT or own == TEST_SUPPORT or other < own:
                why = f"{table.describe(folder)} may not include it (README.md, Layers)"
            elif other == own:
                why = f"{table.describe(target)} is of the same layer as {folder}/"
            else:
                why = f"{table.describe(target)} stands above {table.describe(folder)}"
            found.append(f"{where}: {why}")
    for part in circles(edges):
        loop = shortest_loop(part, edges)
        ties = [example[(a, b)] for a, b in zip(loop, loop[1:] + loop[:1])]
        found.append("a circle of folders: " + ", ".join(f + "/" for f in part)
                     + "; one loop of it: " + " -> ".join(f + "/" for f in loop + loop[:1])
                     + "\n  " + "\n  ".join(ties))
    found += unlisted_sources(source_dir, table)
    for folder in sorted(set(table.layer) - present):
        found.append(f"{readme_path}: `{folder}/` holds no source file in {source_dir}")
    return found


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    source_dir = pathlib.Path(sys.argv[1])
    readme_path = (pathlib.Path(sys.argv[2]) if len(sys.argv) == 3
                   else source_dir.resolve().parent / "README.md")
    found = problems(source_dir, readme_path)
    for line in found:
        print(line)
    if found:
        sys.exit(f"{len(found)} fault(s) against the layer table")
    print("every include follows the layer table")


if __name__ == "__main__":
    main()
