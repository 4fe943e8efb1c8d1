#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Scores Quillmar pages against the structure of their authors' own HTML.

Usage: structure_score.py TRUTH.html PAGE.html [NAME]   prints one document's counts as JSON
       structure_score.py --table RESULT.json...         prints the per-document table and
                                                         the micro-average

Both pages are read by the same extractor: headings (text and level), paragraph starts
(the first five words of each paragraph), list items (first five words), tables and
preformatted blocks (first five words of their text) and web links (the address). Texts
are compared normalised: case folded, section numbers and punctuation dropped, blanks
collapsed. Navigation of the generated manuals (headers, footers, side bars, menus, the
table of contents) and the frame and contents of a Quillmar page are left out.
"""

import html.parser
import json
import re
import sys
import unicodedata
from collections import Counter

HEADINGS = {"h1": 1, "h2": 2, "h3": 3, "h4": 4, "h5": 5, "h6": 6}
# Elements that end an open <p> the way an HTML parser does (classic pages leave <p> open).
CLOSES_PARAGRAPH = set(HEADINGS) | {
    "p", "table", "ul", "ol", "dl", "pre", "div", "hr", "blockquote", "section", "nav",
    "footer", "main", "li", "dt", "dd", "tr", "td", "th", "figure", "header",
}
VOID = {"br", "hr", "img", "meta", "link", "input", "col", "area", "base", "wbr"}
SKIPPED_CLASSES = {
    "header", "nav-panel", "navheader", "navfooter", "toc", "contents", "shortcontents",
    "sphinxsidebar", "related", "footer", "menu", "headerlink", "navigation", "toc-title",
    "footnotes-heading", "sphinxsidebarwrapper", "clearer", "mini-toc", "section-toc",
}
ADMONITIONS = {"note", "tip", "warning", "caution", "important", "block quote"}
# Elements whose text stands apart from the text around them.
SEPARATE = set(HEADINGS) | {"p", "li", "td", "th", "tr", "dt", "dd", "div", "pre", "table",
                            "blockquote", "br", "ul", "ol", "dl", "caption", "section"}
SKIPPED_TAGS = {"head", "script", "style", "nav", "footer", "title"}
# A section number before the text: 1, 1.2.3., IV., A.1, (a), Chapter 2:, Part I.
NUMBERING = re.compile(
    r"^\(?(?:(?:chapter|part|appendix|section|book)\s+)?"
    r"(?:[0-9]+(?:\.[0-9]+)*[.):]?|[ivxlcdm]+[.):]?|[a-z](?:\.[0-9]+)+[.):]?|[a-z][.):])\s+")


def normalise(text):
    text = unicodedata.normalize("NFKC", text).replace("\u00b6", " ").lower().strip()
    words = lambda t: re.sub(r"[^\w]+", " ", t).strip()
    stripped = words(NUMBERING.sub("", text, count=1))
    return stripped or words(text)


def first_words(text, count=5):
    return " ".join(normalise(text).split()[:count])


class Element:
    def __init__(self, tag, attrs):
        self.tag = tag
        self.attrs = dict(attrs)
        self.text = []

    def content(self):
        return "".join(self.text)


class Extractor(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.skip_depth = 0  # how many open elements are left out
        self.headings = []   # (text, level)
        self.paragraphs = []
        self.items = []
        self.tables = []
        self.pres = []
        self.links = []
        self.table_stack = []

    def _skipped(self, tag, attrs):
        a = dict(attrs)
        classes = set((a.get("class") or "").split())
        if tag in SKIPPED_TAGS or classes & SKIPPED_CLASSES:
            return True
        if a.get("role") == "navigation" or (tag == "div" and a.get("align") == "right"):
            return True
        return tag == "a" and "toc" in classes

    def handle_starttag(self, tag, attrs):
        if tag in SEPARATE:
            self.handle_data(" ")
        if tag in VOID:
            return
        if tag in CLOSES_PARAGRAPH:
            self._close_open_paragraph()
        if tag in ("li", "dt", "dd", "tr", "td", "th"):
            self._close_open(tag)
        element = Element(tag, attrs)
        skipped = self.skip_depth > 0 or self._skipped(tag, attrs)
        element.skipped = skipped
        if skipped:
            self.skip_depth += 1
        self.stack.append(element)
        if tag == "a" and not skipped:
            href = element.attrs.get("href") or ""
            if re.match(r"(https?|ftp)://", href):
                self.links.append(href.rstrip("/"))
        if tag == "table" and not skipped:
            # DocBook lays its notes and tips out in a table of an icon and the text.
            if (element.attrs.get("summary") or "").lower() in ADMONITIONS:
                element.layout = True
            # Texinfo's index and its letter bar are navigation laid out as tables.
            if (element.attrs.get("class") or "").startswith("index-"):
                element.layout = True
            self.table_stack.append(element)

    def _close_open_paragraph(self):
        if self.stack and self.stack[-1].tag == "p":
            self._pop()

    def _close_open(self, tag):
        # A new item or cell ends the one before it at the same nesting.
        siblings = {"li": {"li"}, "dt": {"dt", "dd"}, "dd": {"dt", "dd"}, "tr": {"tr", "td", "th"},
                    "td": {"td", "th"}, "th": {"td", "th"}}[tag]
        stoppers = {"ul", "ol", "dl", "table"}
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i].tag in stoppers:
                return
            if self.stack[i].tag in siblings:
                while len(self.stack) > i:
                    self._pop()
                return

    def handle_endtag(self, tag):
        if tag in SEPARATE:
            self.handle_data(" ")
        if tag in VOID:
            return
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i].tag == tag:
                while len(self.stack) > i:
                    self._pop()
                return

    def handle_data(self, data):
        for element in self.stack:
            element.text.append(data)

    def _inside(self, tags):
        # The classic page's frame (a table cell around its <font>) is no cell of the text.
        start = max((i + 1 for i, e in enumerate(self.stack) if e.tag == "font"), default=0)
        return any(e.tag in tags for e in self.stack[start:])

    def _pop(self):
        element = self.stack.pop()
        if element.skipped:
            self.skip_depth -= 1
            return
        text = element.content()
        tag = element.tag
        if tag in HEADINGS and normalise(text):
            self.headings.append((normalise(text), HEADINGS[tag]))
        elif tag == "p" and not self._inside({"li", "td", "th", "pre"}) and normalise(text):
            self.paragraphs.append(first_words(text))
        elif tag == "li" and normalise(text):
            self.items.append(first_words(text))
        elif tag == "pre" and normalise(text):
            self.pres.append(first_words(text))
        elif tag == "table":
            if self.table_stack and self.table_stack[-1] is element:
                self.table_stack.pop()
            if (not getattr(element, "layout", False) and normalise(text)
                    and not first_words(text).startswith("jump to")):
                self.tables.append(first_words(text))
        if tag in HEADINGS or tag == "font":
            # A table around headings or the classic <font> is the page's frame.
            for table in self.table_stack:
                table.layout = True

    def close(self):
        super().close()
        while self.stack:
            self._pop()


def extract(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        data = f.read()
    parser = Extractor()
    parser.feed(data)
    parser.close()
    return parser


def matched(truth, found):
    return sum((Counter(truth) & Counter(found)).values())


def dense_levels(headings):
    """The title (h1) is 0; the other levels are ranked from 1 in the order of their elements,
    so that a page whose sections start at h2 and one whose start at h3 agree."""
    levels = sorted({level for _, level in headings if level > 1})
    rank = {level: i + 1 for i, level in enumerate(levels)}
    rank[1] = 0
    return [(text, rank[level]) for text, level in headings]


def level_agreement(truth, found):
    """Matched headings (in order of their text) whose dense level rank agrees."""
    truth_levels = {}
    for text, level in dense_levels(truth):
        truth_levels.setdefault(text, []).append(level)
    agree = total = 0
    for text, level in dense_levels(found):
        if truth_levels.get(text):
            total += 1
            agree += truth_levels[text].pop(0) == level
    return agree, total


def score(truth_path, page_path, name):
    truth = extract(truth_path)
    page = extract(page_path)
    result = {"name": name}
    for key in ("headings", "paragraphs", "items", "tables", "pres", "links"):
        t = getattr(truth, key)
        f = getattr(page, key)
        if key == "headings":
            t = [text for text, _ in t]
            f = [text for text, _ in f]
        result[key] = {"truth": len(t), "found": len(f), "matched": matched(t, f)}
    agree, total = level_agreement(truth.headings, page.headings)
    result["levels"] = {"agree": agree, "total": total}
    return result


def prf(counts):
    p = counts["matched"] / counts["found"] if counts["found"] else 0.0
    r = counts["matched"] / counts["truth"] if counts["truth"] else 0.0
    f = 2 * p * r / (p + r) if p + r else 0.0
    return p, r, f


def print_table(results):
    header = ("| document | headings P / R / F1 (truth) | levels | paragraph starts F1 (truth)"
              " | list items F1 (truth) | tables found / false (truth) | pre found / false (truth)"
              " | links F1 (truth) |")
    print(header)
    print("|" + "---|" * 8)
    total = {}
    for r in results + [None]:
        if r is None:
            r = {"name": "**micro-average**"}
            for key, value in total.items():
                r[key] = value
        else:
            for key, value in r.items():
                if isinstance(value, dict):
                    slot = total.setdefault(key, Counter())
                    slot.update(value)
        h = prf(r["headings"])
        lv = r["levels"]
        levels = f"{lv['agree'] / lv['total']:.2f}" if lv["total"] else "-"
        cells = [r["name"],
                 f"{h[0]:.2f} / {h[1]:.2f} / {h[2]:.2f} ({r['headings']['truth']})",
                 levels,
                 f"{prf(r['paragraphs'])[2]:.2f} ({r['paragraphs']['truth']})",
                 f"{prf(r['items'])[2]:.2f} ({r['items']['truth']})"]
        for key in ("tables", "pres"):
            c = r[key]
            cells.append(f"{c['matched']} / {c['found'] - c['matched']} ({c['truth']})")
        cells.append(f"{prf(r['links'])[2]:.2f} ({r['links']['truth']})")
        print("| " + " | ".join(cells) + " |")


def main(argv):
    if len(argv) >= 2 and argv[1] == "--table":
        results = []
        for path in argv[2:]:
            with open(path, encoding="utf-8") as f:
                results.append(json.load(f))
        print_table(results)
        return 0
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    name = argv[3] if len(argv) == 4 else argv[2]
    print(json.dumps(score(argv[1], argv[2], name)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
