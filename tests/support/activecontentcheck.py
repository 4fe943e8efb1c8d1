#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an HTML page as a browser does (html5lib, the WHATWG parsing rules)
and prints what in it could run or load something: one "ACTIVE ..." line each,
then the text of the <title> elements ("TITLE ...") and the page's readable
text ("TEXT ..."), so that a test can see what the reader sees.

The page's own head (its <META http-equiv=Content-Type>, its <STYLE>) is the
program's, not the text's, and is not reported."""
import sys

import html5lib

ACTIVE_ELEMENTS = {
    "script", "iframe", "frame", "frameset", "object", "embed", "applet", "base",
    "portal", "fencedframe", "noscript", "noembed", "noframes", "xmp", "plaintext",
    "textarea",
}
URL_ATTRIBUTES = {"href", "src", "action", "formaction", "data", "poster", "background",
                  "srcset", "values", "to", "from", "by", "codebase", "cite"}
SCHEMES = ("javascript:", "vbscript:", "data:")


def local_name(name):
    return name.split("}")[-1].lower() if isinstance(name, str) else ""


def address(value):
    stripped = value.strip("".join(chr(c) for c in range(0x21)))
    return "".join(c for c in stripped if c not in "\t\n\r").lower()


def problems(element, in_head):
    name = local_name(element.tag)
    if name in ACTIVE_ELEMENTS:
        yield "element " + name
    if name == "meta":
        equiv = element.get("http-equiv")
        ours = in_head and (equiv is None or equiv.lower() == "content-type")
        if not ours:
            yield "meta " + repr(dict(element.attrib))
    if name == "style" and not in_head:
        yield "style element"
    for attribute, value in element.attrib.items():
        attribute = local_name(attribute)
        if attribute.startswith("on"):
            yield "handler %s=%r on %s" % (attribute, value, name)
        elif attribute in ("action", "formaction", "srcdoc", "http-equiv") and name != "meta":
            yield "attribute %s=%r on %s" % (attribute, value, name)
        elif attribute in URL_ATTRIBUTES or attribute.endswith("href"):
            items = [value] if attribute not in ("srcset", "values") else \
                value.replace(";", ",").split(",")
            if any(address(item).startswith(SCHEMES) for item in items):
                yield "address %s=%r on %s" % (attribute, value, name)
        elif attribute == "attributename" and value.strip().lower().startswith("on"):
            yield "animation of %r on %s" % (value, name)
        elif attribute == "style" and "expression(" in value.replace(" ", "").lower():
            yield "style %r on %s" % (value, name)


def walk(element, in_head, out):
    name = local_name(element.tag)
    for problem in problems(element, in_head):
        out.append("ACTIVE " + problem)
    for child in element:
        walk(child, in_head or name == "head", out)


def main():
    with open(sys.argv[1], "rb") as page:
        document = html5lib.parse(page.read(), namespaceHTMLElements=True)
    out = []
    walk(document, False, out)
    for element in document.iter():
        if local_name(element.tag) == "title":
            out.append("TITLE " + "".join(element.itertext()))
    body = [e for e in document.iter() if local_name(e.tag) == "body"]
    text = "".join(body[0].itertext()) if body else ""
    out.append("TEXT " + " ".join(text.split()))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
