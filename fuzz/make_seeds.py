#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of fuzz/corpus/ (run from anywhere; overwrites the seeds).

The conversion seeds start with an options block laid out as TFuzzBytes reads
it (fuzzbytes.h, fuzzoptions.cpp, fuzzhost.h), so that the fuzzer starts from
meaningful option sets rather than from whatever the text's first bytes mean.
"""
import os
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent / "tests" / "data"


class Writer:
    """The mirror of TFuzzBytes: bits share a byte until eight are used."""

    def __init__(self):
        self.data = bytearray()
        self.bit_index = None
        self.bits_used = 8

    def bit(self, value):
        if self.bits_used == 8:
            self.data.append(0)
            self.bit_index = len(self.data) - 1
            self.bits_used = 0
        if value:
            self.data[self.bit_index] |= 1 << self.bits_used
        self.bits_used += 1

    def byte(self, value):
        self.data.append(value & 0xFF)

    def int_in(self, low, value):
        self.byte(value - low)

    def short_text(self, text):
        raw = text.encode("latin-1")
        self.byte(len(raw))
        self.data += raw


SWITCHES = ["ApplyTitle", "ConvertLinks", "DeleteHyphens", "AutoPar", "UseBR", "Linefeeds",
            "EmtyLineAsLineFeed", "CompressHTML", "ViewResults", "ExitWhenDone", "SignText",
            "LoadCSS", "AutoTit", "ByLength", "Propis", "EmpStr", "ByString", "FirstNum",
            "ConfirmHeading", "ConvertToUpperCase", "AutoEp", "AddTOC", "ProcessLists",
            "ProcessTables", "ProcessHR", "ProcessTags", "Library", "Stats"]
DEFAULT_ON = {"ApplyTitle", "ConvertLinks", "CompressHTML", "ViewResults", "SignText", "AutoTit",
              "Propis", "EmpStr", "ByString", "ConfirmHeading", "ProcessHR", "Library", "Stats"}


def options(w, on, par_type=4, sep_type=-1, head_type=-1, pairs=()):
    for name in SWITCHES:
        w.bit(name in on)
    for low, value in [(0, par_type), (-1, 1), (0, 2), (0, 80), (0, 60), (0, 8), (0, 35),
                       (-1, sep_type), (-1, head_type), (0, 1), (-1, 0)]:
        w.int_in(low, value)
    w.short_text("Chapter")
    w.short_text(".*-")
    w.short_text("-_=*")
    w.byte(len(pairs))
    for search, replacement in pairs:
        w.short_text(search)
        w.short_text(replacement)


def answers(w, confirm=True, untick=0, title="Title"):
    w.bit(confirm)
    for shift in (24, 16, 8, 0):
        w.byte(untick >> shift)
    w.short_text(title)


TEXTS = {
    "story": "THE STORY\r\n\r\n   Chapter 1\r\n\r\n  It was a dark night; the wind\r\n"
             "blew. See http://example.org/a and ftp://example.org/b.\r\n"
             "                                        An epigraph, far right\r\n"
             "A word broken at the end of a con-\r\nversion line.\r\n",
    "lists": "Things to bring:\n* bread\n* milk\n- one item\n. dotted item\n\nAfter the list.\n",
    "table": "=====\nName;Age;Town\n=====\nAnna;31;Riga\nBoris;45;Oslo\n=====\n",
    "rules": "Above\n----------\n__________\n==========\n**********\nBelow\n",
    "mixed": "\tTabbed start\rLone CR line\nLF line\r\n\r\n\r\nЗаголовок\r\nТекст по-русски.\n",
}

ALL_ON = set(SWITCHES) - {"LoadCSS", "UseBR", "ExitWhenDone"}
OPTION_SETS = {
    "defaults": dict(on=DEFAULT_ON),
    "everything": dict(on=ALL_ON, sep_type=1, head_type=0, pairs=[("a", "b"), ("<", "&lt;")]),
    "spacetab": dict(on=DEFAULT_ON | {"AutoEp", "ProcessLists"}, par_type=0),
    "leaveasis": dict(on=DEFAULT_ON | {"AutoPar"}, par_type=3),
}


def write(folder, name, data):
    path = HERE / "corpus" / folder
    path.mkdir(parents=True, exist_ok=True)
    (path / name).write_bytes(bytes(data))


def document_texts():
    texts = dict(TEXTS)
    for path in sorted((DATA / "documents").glob("*.txt")):
        texts[path.stem] = path.read_bytes().decode("utf-8", "replace")
    return texts


def conversion_seeds():
    for set_name, settings in OPTION_SETS.items():
        for text_name, text in document_texts().items():
            line = Writer()
            options(line, **settings)
            answers(line)
            line.bit(False)  # UTF-8 text
            write("convertline", f"{set_name}-{text_name}", line.data + text.encode())

            run = Writer()
            options(run, **settings)
            run.bit(False)  # no template
            answers(run, untick=0x2)
            run.bit(False)  # one run
            run.bit(False)  # UTF-8 text
            write("conversionrun", f"{set_name}-{text_name}", run.data + text.encode())


def decoder_seeds():
    story = TEXTS["story"]
    write("decodetext", "utf8", story.encode())
    write("decodetext", "utf8-bom", b"\xef\xbb\xbf" + story.encode())
    write("decodetext", "utf16le-bom", b"\xff\xfe" + story.encode("utf-16-le"))
    write("decodetext", "utf16be-bom", b"\xfe\xff" + story.encode("utf-16-be"))
    russian = "Глава первая\r\nВ лесу родилась ёлочка, в лесу она росла.\r\n" * 12
    write("decodetext", "dos866", russian.encode("cp866"))
    write("decodetext", "windows1251", russian.encode("cp1251"))
    write("decodetext", "windows1252", "Café au lait, naïve façade\r\n".encode("cp1252"))
    for path in [DATA / "loading" / "story-utf8.txt", *sorted((DATA / "documents").glob("*.txt"))]:
        write("decodetext", path.name, path.read_bytes())


RTF = {
    "plain": rb"{\rtf1\ansi\deff0{\fonttbl{\f0 Times;}}\pard Hello\par World\line end\tab x\par}",
    "cyrillic": rb"{\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'cf\'f0\'e8"
                rb"\'e2\'e5\'f2\par}",
    "unicode": rb"{\rtf1\uc1 caf\u233?\uc2 \u8364\'80\'80 \u-4064?\par}",
    "destinations": rb"{\rtf1{\info{\title T}}{\*\generator x;}{\pict\bin4 {}}}"
                    rb"{\field{\*\fldinst HYPERLINK x}{\fldrslt link}} text\par}",
    "nested": rb"{\rtf1{{{{{{{{deep}}}}}}}}\par\{braces\}\\ back\~nb\-soft\_hard\par}",
    "symbols": rb"{\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\par}",
}


def rtf_seeds():
    for name, data in RTF.items():
        write("rtfreader", name, data)
    for path in sorted((DATA / "loading").glob("*.rtf")):
        write("rtfreader", path.name, path.read_bytes())


def settings_files():
    return sorted((DATA / "settings").glob("*.ini")) + sorted((DATA / "documents").glob("*.ini"))


def profile_seeds():
    for path in settings_files():
        plain = Writer()
        plain.byte(0)  # no edits
        write("profilefile", path.name, plain.data + path.read_bytes())
        edited = Writer()
        edited.byte(2)
        for name_index, value in [(0, b'  "quoted"  '), (7, b"Chapter ")]:
            edited.int_in(0, name_index)
            edited.byte(len(value))  # lengths up to 255 take one byte
            edited.data += value
        write("profilefile", "edited-" + path.name, edited.data + path.read_bytes())


def settings_seeds():
    changes = b"<=&lt;\r\n>=&gt;\r\n"
    for path in settings_files():
        write("settingsfile", path.name, len(changes).to_bytes(2, "big") + changes +
              path.read_bytes())


def library_seeds():
    page = (DATA / "settings" / "library-new.html").read_bytes()
    for name, preview in [("story", TEXTS["story"]), ("mixed", TEXTS["mixed"])]:
        w = Writer()
        w.bit(False)  # the page as it is
        w.data += len(page).to_bytes(2, "big") + page
        w.data += (1234).to_bytes(2, "big")  # document size
        title = b"A <title> & more"
        w.byte(len(title))
        w.data += title
        w.bit(False)  # UTF-8 preview
        write("libraryinsert", name, w.data + preview.encode())
    edited = Writer()
    edited.bit(True)  # a new page with a line put in
    line = b"<!--Here!-->"
    edited.data += len(line).to_bytes(2, "big") + line
    edited.byte(3)
    edited.data += (0).to_bytes(2, "big")  # document size
    edited.byte(0)  # no title
    edited.bit(False)
    write("libraryinsert", "second-marker", edited.data + TEXTS["lists"].encode())


if __name__ == "__main__":
    os.umask(0o022)
    conversion_seeds()
    decoder_seeds()
    rtf_seeds()
    profile_seeds()
    settings_seeds()
    library_seeds()
