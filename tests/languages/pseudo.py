#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A made-up language for the tests: pseudo.py CATALOGUE.ts OUTPUT.ts

Every text of the catalogue given, bracketed and made about 40 % longer with accented
letters: "Sound on" becomes "[Šóúñð óñ···]". Run through every window, a text that
escapes the catalogue shows as plain English, and a control too small for a long
translation shows it cut off. Placeholders (%1), markup (<b>, &middot;), keyboard
mnemonics (&) and line breaks are kept, so that the program works as in any
language. Never shipped.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans(
    "aeiouyncsdAEIOUYNCSD",
    "áéíóúýñçšðÁÉÍÓÚÝÑÇŠÐ")
# What a text keeps as it is: placeholders, tags, entities, a mnemonic's & and the
# letter after it, line breaks.
KEPT = re.compile(r"(%\d+|<[^>]*>|&[A-Za-z]+;|&&|&\w|\n)")


def pseudo(text):
    lead = len(text) - len(text.lstrip(" "))
    body = text[lead:]
    parts = KEPT.split(body)
    shown = "".join(part if KEPT.fullmatch(part) else part.translate(ACCENTED) for part in parts)
    visible = sum(len(part) for part in parts if not KEPT.fullmatch(part))
    padding = "·" * max(1, round(visible * 0.4))
    # Markup ends a text after its last tag: the padding goes inside the brackets.
    return " " * lead + "[" + shown + padding + "]"


def main():
    source, output = sys.argv[1:3]
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = pseudo(message.findtext("source"))
    tree.write(output, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
