#!/usr/bin/env python3
"""The layer checker on small trees of its own: a tree that keeps its table
passes, and each way of breaking it fails with the file and the include.

Usage: check_layers_test.py
"""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("check_layers", HERE / "check_layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

TABLE = """# A project

## Layers

Some words before the table.

| Layer | Folder | What it holds | May include |
|---|---|---|---|
| 1 | `base/` | the bottom | nothing |
| 2 | `rules/left/` | one rule | `base/` |
| 2 | `rules/right/` | another rule | `base/` |
| 3 | `top/` | the program | `base/`, `rules/left/`, `rules/right/` |
| tests | `testing/` | fakes | `base/` |

## After
"""

CLEAN = {
    "base/text.h": "#pragma once\n",
    "base/text.cc": '#include "base/text.h"\n',
    "base/text_test.cc": '#include "base/text.h"\n#include "testing/fake.h"\n',
    "rules/left/walk.h": '#include "base/text.h"\n',
    "rules/left/walk.cc": '#include "rules/left/walk.h"\n#include <vector>\n',
    "rules/right/rain.cc": '#include "base/text.h"\n',
    "top/main.cc": '#include "rules/left/walk.h"\n#include "base/text.h"\n',
    "testing/fake.h": '#include "base/text.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def run_checker(self, changes=None, table=TABLE, drop=()):
        files = dict(CLEAN)
        files.update(changes or {})
        for name in drop:
            del files[name]
        with tempfile.TemporaryDirectory() as top:
            top = pathlib.Path(top)
            (top / "README.md").write_text(table, encoding="utf-8")
            for name, text in files.items():
                path = top / "src" / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            found = check_layers.problems(top / "src", top / "README.md")
            # Paths relative to the tree, so that the cases can name them.
            return [line.replace(str(top) + "/", "") for line in found]

    def test_a_tree_that_keeps_its_table_passes(self):
        self.assertEqual(self.run_checker(), [])

    def test_an_upward_include_fails_with_the_file_the_line_and_the_include(self):
        found = self.run_checker({"base/text.cc": '#include "base/text.h"\n\n#include "top/main.h"\n',
                                  "top/main.h": ""})
        self.assertTrue(found[0].startswith('src/base/text.cc:3: #include "top/main.h": '), found)
        self.assertIn("stands above", found[0])
        # top/ includes base/, so the include up closes a circle as well.
        self.assertEqual(len(found), 2, found)
        self.assertTrue(found[1].startswith("a circle of folders: base/, rules/left/, top/"), found)

    def test_an_include_between_sibling_folders_fails(self):
        found = self.run_checker({"rules/right/rain.cc": '#include "rules/left/walk.h"\n'})
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith('src/rules/right/rain.cc:1: #include "rules/left/walk.h"'))
        self.assertIn("same layer", found[0])

    def test_a_lower_folder_that_the_row_does_not_name_fails(self):
        table = TABLE.replace("| the program | `base/`, `rules/left/`, `rules/right/` |",
                              "| the program | `base/`, `rules/left/` |")
        found = self.run_checker({"top/main.cc": '#include "rules/right/rain.h"\n',
                                  "rules/right/rain.h": ""}, table=table)
        self.assertEqual(len(found), 1, found)
        self.assertIn("src/top/main.cc:1:", found[0])
        self.assertIn("may not include it", found[0])

    def test_tests_alone_include_the_test_support(self):
        self.assertEqual(self.run_checker({"top/main_test.cc": '#include "testing/fake.h"\n'}), [])
        found = self.run_checker({"top/main.cc": '#include "testing/fake.h"\n'})
        self.assertEqual(len(found), 1, found)
        self.assertIn("only tests include", found[0])

    def test_a_test_is_held_to_its_folders_row(self):
        found = self.run_checker({"base/text_test.cc": '#include "top/main.h"\n', "top/main.h": ""})
        self.assertEqual(len(found), 1, found)
        self.assertIn("src/base/text_test.cc:1:", found[0])

    def test_a_circle_of_folders_is_named_with_the_includes_that_close_it(self):
        found = self.run_checker({"base/text.h": '#include "rules/left/walk.h"\n'})
        circle = [line for line in found if line.startswith("a circle of folders")]
        self.assertEqual(len(circle), 1, found)
        self.assertIn("base/, rules/left/", circle[0])
        self.assertIn('src/base/text.h:1: #include "rules/left/walk.h"', circle[0])
        self.assertIn('src/rules/left/walk.h:1: #include "base/text.h"', circle[0])

    def test_a_folder_outside_the_table_and_a_row_without_files_fail(self):
        found = self.run_checker({"extra/thing.cc": '#include "base/text.h"\n'})
        self.assertEqual(found, ["src/extra/thing.cc: in no folder of the layer table"])
        found = self.run_checker(drop=["rules/right/rain.cc"])
        self.assertEqual(found, ["README.md: `rules/right/` holds no source file in src"])

    def test_a_file_directly_in_the_source_folder_fails(self):
        found = self.run_checker({"main.cc": '#include "base/text.h"\n'})
        self.assertEqual(found, ["src/main.cc: in no folder of the layer table"])

    def test_a_row_may_name_only_lower_layers(self):
        table = TABLE.replace("| one rule | `base/` |", "| one rule | `base/`, `rules/right/` |")
        found = self.run_checker(table=table)
        self.assertEqual(found, ["README.md: `rules/left/` may include `rules/right/`, "
                                 "of its own layer or above"])

    def test_a_readme_without_the_table_fails(self):
        found = self.run_checker(table="# A project\n\nNo layers here.\n")
        self.assertEqual(found, ["README.md: no table under a heading 'Layers'"])

    def test_a_source_that_its_folders_build_file_does_not_name_fails(self):
        changes = {"base/CMakeLists.txt": "hexwend_layer(base SOURCES text.cc TESTS text_test.cc)\n",
                   "base/extra.cc": '#include "base/text.h"\n'}
        found = self.run_checker(changes)
        self.assertEqual(found, ["src/base/extra.cc: not named in src/base/CMakeLists.txt"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
