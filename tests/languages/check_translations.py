#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether every language Quorvel speaks is complete.

check_translations.py LUPDATE SOURCES_LIST ROOT LANGUAGE...

- Each catalogue (translations/quorvel_LANGUAGE.ts) holds exactly the texts lupdate
  finds in the sources now (none missing, none left over), and each has a translation:
  not empty, not unfinished, with the source's placeholders (%1 ...) and keyboard
  mnemonic (&) kept.
- Every English help page, manual page, desktop entry text and software centre text
  has its counterpart in each language.
Prints what it finds wrong and exits with 1; prints a line of figures per language
otherwise.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+)")
# A mnemonic's & before a letter, neither a doubled && nor an entity (&middot;).
MNEMONIC = re.compile(r"&(?!&)(?![A-Za-z]+;)(?=\w)")


def messages(ts_path):
    """(context, source) -> (translation, finished) for every message."""
    found = {}
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            found[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                kind == "",
            )
    return found


def fresh_catalogue(lupdate, sources_list, ts_path, folder):
    """The catalogue as lupdate makes it from the sources now, from a copy."""
    copy = os.path.join(folder, os.path.basename(ts_path))
    shutil.copyfile(ts_path, copy)
    subprocess.run(
        [lupdate, "-silent", "-no-obsolete", "-locations", "none",
         "-tr-function-alias", "translate+=toolWords", "@" + sources_list, "-ts", copy],
        check=True, stdout=subprocess.DEVNULL)
    return messages(copy)


def check_catalogue(lupdate, sources_list, root, language, problems):
    ts_path = os.path.join(root, "translations", "quorvel_%s.ts" % language)
    if not os.path.isfile(ts_path):
        problems.append("%s: no catalogue %s" % (language, ts_path))
        return 0
    kept = messages(ts_path)
    with tempfile.TemporaryDirectory() as folder:
        now = fresh_catalogue(lupdate, sources_list, ts_path, folder)
    for key in sorted(set(now) - set(kept)):
        problems.append("%s: not in the catalogue (run the update_translations target): "
                        "%s %r" % (language, key[0], key[1]))
    for key in sorted(set(kept) - set(now)):
        problems.append("%s: in the catalogue but no longer in the sources: %s %r"
                        % (language, key[0], key[1]))
    for (context, source), (translation, finished) in sorted(kept.items()):
        where = "%s: %s %r" % (language, context, source)
        if not finished or not translation.strip():
            problems.append(where + ": not translated")
            continue
        if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
            problems.append(where + ": placeholders differ in %r" % translation)
        if len(MNEMONIC.findall(source)) != len(MNEMONIC.findall(translation)):
            problems.append(where + ": the keyboard mnemonic (&) is lost or doubled in %r"
                            % translation)
        if source.startswith(" ") != translation.startswith(" "):
            problems.append(where + ": the leading space of the source differs in %r" % translation)
    return len(kept)


def check_files(root, language, problems):
    counted = 0
    for folder, suffix in (("help", ".html"), (os.path.join("docs", "man"), ".6")):
        english = sorted(f for f in os.listdir(os.path.join(root, folder)) if f.endswith(suffix))
        for name in english:
            counted += 1
            if not os.path.isfile(os.path.join(root, folder, language, name)):
                problems.append("%s: no %s/%s/%s" % (language, folder, language, name))
    desktop = os.path.join(root, "desktop", "io.github.quorvel.Quorvel.desktop")
    with open(desktop, encoding="utf-8") as entry:
        lines = entry.read().splitlines()
    keys = [line.split("=", 1)[0] for line in lines if "=" in line]
    for key in ("GenericName", "Comment", "Keywords"):
        counted += 1
        if "%s[%s]" % (key, language) not in keys:
            problems.append("%s: the desktop entry has no %s[%s]" % (language, key, language))
    metainfo = os.path.join(root, "desktop", "io.github.quorvel.Quorvel.metainfo.xml")
    component = ElementTree.parse(metainfo).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("summary",):
        counted += 1
        if not any(e.get(lang) == language for e in component.iter(tag)):
            problems.append("%s: the software centre's page has no %s" % (language, tag))
    description = component.find("description")
    for tag in ("p", "li"):
        plain = [e for e in description.iter(tag) if e.get(lang) is None]
        translated = [e for e in description.iter(tag) if e.get(lang) == language]
        counted += len(plain)
        if len(plain) != len(translated):
            problems.append("%s: the software centre's description has %d <%s> in English "
                            "and %d in %s" % (language, len(plain), tag, len(translated), language))
    return counted


def main():
    lupdate, sources_list, root = sys.argv[1:4]
    problems = []
    for language in sys.argv[4:]:
        texts = check_catalogue(lupdate, sources_list, root, language, problems)
        files = check_files(root, language, problems)
        print("%s: %d texts of the program, %d pages and entries checked" % (language, texts, files))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
