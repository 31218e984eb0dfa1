#!/usr/bin/python3
"""The lab's one command as a designer runs it, on a tiny lab: the page has a chart for every PNG
beside it, the terminal's table, the economy a "what if" changed beside the game's own, and the
skill levels' parameters; the player's home is left as it was.

    page_test.py LAB_PROGRAM
"""

import base64
import html
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAB = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "balance",
                                                              "pipeball-balance")
PNG = b"\x89PNG\r\n\x1a\n"


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.home = os.path.join(cls.work.name, "home")
        cls.out = os.path.join(cls.work.name, "report")
        os.mkdir(cls.home)
        env = dict(os.environ, HOME=cls.home, MPLCONFIGDIR=os.path.join(cls.work.name, "mpl"))
        for place in ("DATA", "CONFIG", "CACHE", "STATE"):
            env[f"XDG_{place}_HOME"] = os.path.join(cls.home, place.lower())
        lab = subprocess.run(
            [os.path.join(ROOT, "tools", "balance.py"), "--lab", LAB, "--out", cls.out,
             "--sessions", "5", "--sessions-per-player", "1", "--sitting-minutes", "0.2",
             "--jobs", "2", "--draw-price", "30", "--no-progress"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=240)
        cls.terminal = lab.stdout
        if lab.returncode != 0:
            raise AssertionError(f"the lab failed ({lab.returncode}): {lab.stderr}")
        with open(os.path.join(cls.out, "index.html"), encoding="utf-8") as f:
            cls.page = f.read()
        with open(os.path.join(cls.out, "balance.json"), encoding="utf-8") as f:
            cls.report = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_every_chart_is_on_the_page_as_the_png_beside_it(self):
        pngs = sorted(name for name in os.listdir(self.out) if name.endswith(".png"))
        embedded = re.findall(r"src='data:image/png;base64,([^']+)'", self.page)
        self.assertGreaterEqual(len(pngs), 8)
        self.assertEqual(len(embedded), len(pngs))
        beside = set()
        for name in pngs:
            with open(os.path.join(self.out, name), "rb") as f:
                beside.add(f.read())
        for picture in embedded:
            self.assertIn(base64.b64decode(picture), beside)
        self.assertTrue(all(picture.startswith(PNG) for picture in beside))

    def test_the_page_and_the_terminal_show_the_same_figures(self):
        rows = self.report["table"]["rows"]
        self.assertGreater(len(rows), 10)
        levels = [level["name"] for level in self.report["skillLevels"]]
        self.assertEqual(self.report["table"]["levels"], levels)
        for row in rows:
            cells = "".join(f"<td>{html.escape(cell)}</td>" for cell in row["cells"])
            self.assertIn(f"<tr><th>{html.escape(row['label'])}</th>{cells}</tr>", self.page)
            line = re.escape(row["label"]) + r"\s+" + r"\s+".join(map(re.escape, row["cells"]))
            self.assertRegex(self.terminal, line)

    def test_a_what_if_shows_beside_the_games_own_numbers(self):
        self.assertIn("<tr><th>drawPrice (changed)</th><td>30</td><td>50</td></tr>", self.page)
        self.assertIn("<tr><th>videoReward</th><td>20</td><td>20</td></tr>", self.page)
        self.assertIn("The game itself always plays the game's own numbers", self.page)

    def test_the_skill_levels_parameters_are_stated(self):
        for level in self.report["skillLevels"]:
            self.assertIn(f"<tr><th>{html.escape(level['name'])}</th>", self.page)
        self.assertIn("aim error (deg)", self.page)

    def test_the_players_home_is_left_as_it_was(self):
        left = [os.path.join(top, name) for top, dirs, files in os.walk(self.home)
                for name in dirs + files]
        self.assertEqual(left, [])


if __name__ == "__main__":
    unittest.main()
