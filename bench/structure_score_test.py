#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the structure scorer on small pages: what it extracts and how it matches."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import structure_score  # noqa: E402


def extracted(markup):
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False, encoding="utf-8") as f:
        f.write(markup)
    try:
        return structure_score.extract(f.name)
    finally:
        os.unlink(f.name)


class Extraction(unittest.TestCase):
    def test_section_numbers_and_marks_are_not_part_of_a_heading(self):
        page = extracted("<h2>1.2.3. Hunks and Lines\u00b6</h2><h3>Chapter 4: The End</h3>")
        self.assertEqual(page.headings, [("hunks and lines", 2), ("the end", 3)])

    def test_a_bare_roman_numeral_stays_a_heading(self):
        self.assertEqual(extracted("<h2>IV</h2>").headings, [("iv", 2)])

    def test_classic_paragraph_marks_open_paragraphs_inside_the_frame(self):
        page = extracted('<table><tr><td><font>Intro<p>First words of the text here.'
                         '<p>Second one.<H2>Head</H2></font></td></tr></table>')
        self.assertEqual(page.paragraphs, ["first words of the text", "second one"])
        self.assertEqual(page.tables, [])

    def test_navigation_contents_and_signature_are_left_out(self):
        page = extracted('<div class="navheader"><h2>Next</h2></div><nav><ul><li>a</li></ul></nav>'
                         '<a class="toc" href="#1">Entry</a><div align=right>signed</div><p>Body</p>')
        self.assertEqual(page.headings, [])
        self.assertEqual(page.items, [])
        self.assertEqual(page.paragraphs, ["body"])

    def test_items_tables_pre_and_links(self):
        page = extracted('<ul><li>One thing<li>Two things</ul><table><tr><td><p>a b</p></td></tr>'
                         '</table><pre>$ make all</pre><a href="https://example.org/">x</a>')
        self.assertEqual(page.items, ["one thing", "two things"])
        self.assertEqual(page.tables, ["a b"])
        self.assertEqual(page.paragraphs, [])
        self.assertEqual(page.pres, ["make all"])
        self.assertEqual(page.links, ["https://example.org"])


class Matching(unittest.TestCase):
    def test_repeated_texts_match_once_each(self):
        self.assertEqual(structure_score.matched(["a", "a", "b"], ["a", "c", "a", "a"]), 2)

    def test_levels_agree_by_rank_not_by_element(self):
        truth = [("title", 1), ("part", 2), ("chapter", 4)]
        found = [("title", 1), ("part", 3), ("chapter", 5)]
        self.assertEqual(structure_score.level_agreement(truth, found), (3, 3))

    def test_a_missing_title_does_not_shift_the_other_levels(self):
        truth = [("title", 1), ("part", 2), ("chapter", 3)]
        found = [("title", 2), ("part", 2), ("chapter", 3)]
        self.assertEqual(structure_score.level_agreement(truth, found), (2, 3))

    def test_precision_recall_and_f1(self):
        p, r, f = structure_score.prf({"truth": 4, "found": 2, "matched": 2})
        self.assertEqual((p, r), (1.0, 0.5))
        self.assertAlmostEqual(f, 2 / 3)
        self.assertEqual(structure_score.prf({"truth": 0, "found": 0, "matched": 0}), (0, 0, 0))


if __name__ == "__main__":
    unittest.main()
