#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the books of the structure benchmark: each as a plain text in one convention
of its own and as the HTML its author would have made of it (the ground truth).

Usage: structure_books.py FOLDER    writes FOLDER/NAME.txt and FOLDER/NAME.truth.html

The prose is made of fixed sentences picked by a seeded generator, so every run writes
the same books. Conventions: chapters in capitals with scene breaks and dialogue;
"Chapter N" over a title line with parts, an epigraph and indented paragraphs without
blank lines; centred roman numerals with dash dialogue; and an essay in which nothing
but its title is a heading (short lines, lead-ins ending in ":", one-line sentences).
"""

import html
import random
import sys
import textwrap

SUBJECTS = ["The harbour master", "Old Tamsin", "The boy from the mill", "Her brother",
            "The pilot", "A stranger in a grey coat", "The ferryman", "Nobody in the village",
            "The schoolteacher", "Their neighbour", "The widow Harlan", "Every fisherman"]
VERBS = ["watched", "remembered", "counted", "carried", "forgot", "mended", "followed",
         "questioned", "painted", "sold", "buried", "found"]
OBJECTS = ["the nets along the quay", "a letter nobody had opened", "the lamps of the north pier",
           "the bread before the storm", "every boat that came home late", "the key to the chapel",
           "a map drawn on sailcloth", "the long road over the salt marsh", "the clock in the square",
           "the names of the drowned", "a cart of winter apples", "the ledger of the old inn"]
ENDINGS = ["before the tide turned", "while the bells rang for evening", "without a word to anyone",
           "as if it mattered more than bread", "in the grey hour before dawn", "for the third time that week",
           "until the rain came in from the sea", "and nobody asked why", "with hands that shook a little",
           "long after the others had gone"]
SAID = ["she said", "he said", "Tamsin said", "the pilot answered", "he whispered", "she asked"]
LINES = ["Door on", "Not tonight", "Where is the key", "Leave it there", "They are coming back",
         "I saw the light", "Go home", "It was never ours", "Wait for me", "Who told you"]


def sentence(rng):
    return f"{rng.choice(SUBJECTS)} {rng.choice(VERBS)} {rng.choice(OBJECTS)} {rng.choice(ENDINGS)}."


def paragraph(rng):
    return " ".join(sentence(rng) for _ in range(rng.randint(2, 5)))


def dialogue(rng, dash=False):
    line, said = rng.choice(LINES), rng.choice(SAID)
    if dash:
        return f"\u2014 {line}? \u2014 {said}."
    return f"\"{line},\" {said}."


class Book:
    def __init__(self, title):
        self.text = []
        self.truth = [f"<h1>{html.escape(title)}</h1>"]

    def lines(self, *lines):
        self.text.extend(lines)

    def heading(self, level, text):
        self.truth.append(f"<h{level}>{html.escape(text)}</h{level}>")

    def para(self, text, width=70, indent="", blank=True):
        wrapped = textwrap.wrap(text, width)
        self.text.append(indent + wrapped[0])
        self.text.extend(wrapped[1:])
        if blank:
            self.text.append("")
        self.truth.append(f"<p>{html.escape(text)}</p>")

    def rule(self):
        self.truth.append("<hr>")

    def write(self, folder, name):
        with open(f"{folder}/{name}.txt", "w", encoding="utf-8") as f:
            f.write("\n".join(self.text) + "\n")
        with open(f"{folder}/{name}.truth.html", "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html>\n<html><body>\n" + "\n".join(self.truth) + "\n</body></html>\n")


ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
PLACES = ["THE HARBOUR", "THE SALT MARSH", "A LETTER", "THE NORTH PIER", "WINTER APPLES",
          "THE CHAPEL KEY", "THE LEDGER", "THE STORM", "THE FERRY", "HOMECOMING"]


def capitals_book(rng):
    book = Book("THE SALT ROAD")
    book.lines("THE SALT ROAD", "", "by Ann Example", "", "")
    book.truth.append("<p>by Ann Example</p>")
    for number, place in zip(ROMAN[:8], PLACES):
        book.lines(f"CHAPTER {number}. {place}", "")
        book.heading(2, f"CHAPTER {number}. {place}")
        for scene in range(2):
            for _ in range(rng.randint(3, 6)):
                if rng.random() < 0.3:
                    book.para(dialogue(rng))
                else:
                    book.para(paragraph(rng))
            if scene == 0:
                book.lines("                              * * *", "")
                book.rule()
        book.lines("")
    return book


def numbered_book(rng):
    book = Book("A Ledger of Small Hours")
    book.lines("A Ledger of Small Hours", "", "")
    chapter = 1
    for part, part_title in (("ONE", "The North"), ("TWO", "The Crossing"), ("THREE", "Home")):
        book.lines(f"PART {part}", part_title.upper(), "")
        book.heading(2, f"PART {part} {part_title.upper()}")
        if part == "ONE":
            book.lines("        The sea remembers what the land forgets.",
                       "                                  -- a saying of the coast", "")
            book.truth.append("<blockquote><p>The sea remembers what the land forgets."
                              " -- a saying of the coast</p></blockquote>")
        for _ in range(3):
            title = rng.choice(PLACES).title()
            book.lines(f"Chapter {chapter}", "", title, "")
            book.heading(3, f"Chapter {chapter} {title}")
            for _ in range(rng.randint(4, 7)):
                text = dialogue(rng) if rng.random() < 0.25 else paragraph(rng)
                book.para(text, indent="    ", blank=False)
            book.lines("")
            chapter += 1
    return book


def roman_book(rng):
    book = Book("Lanterns")
    book.lines("                              Lanterns", "", "")
    for number in ROMAN[:10]:
        book.lines(" " * (35 - len(number) // 2) + number, "")
        book.heading(2, number)
        for _ in range(rng.randint(3, 6)):
            text = dialogue(rng, dash=True) if rng.random() < 0.35 else paragraph(rng)
            book.para(text, width=66)
        book.lines("")
    return book


def essay(rng):
    book = Book("Notes on Mending Nets")
    book.lines("Notes on Mending Nets", "")
    for _ in range(14):
        kind = rng.random()
        if kind < 0.15:
            book.para("You will need the following:")
        elif kind < 0.3:
            book.para(rng.choice(["It takes patience.", "Nobody does it alone.", "Rain helps.",
                                  "Begin at the corner.", "Then stop.", "That is all."]))
        else:
            book.para(paragraph(rng), width=rng.choice([40, 55, 72]))
    return book


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = argv[1]
    for name, make, seed in (("book-capitals", capitals_book, 1), ("book-numbered", numbered_book, 2),
                             ("book-roman", roman_book, 3), ("book-essay", essay, 4)):
        make(random.Random(seed)).write(folder, name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
