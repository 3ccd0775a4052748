#!/usr/bin/env python3
"""Writes the pseudo-language catalogue the tests show the program in: every text of the
program with each letter accented, a third longer and in brackets, "[Open Com]" as
"⟦Öþéñ Çöɱ ~~~⟧". A text that shows plain under it was never marked for translation, and the
longer words show where the form would cut a longer language. Placeholders (%1, %n), the keys
after a tab, a file dialog's patterns ("(*.*)") and a mnemonic's ampersand stay as they are.
Usage: make_pseudo.py <complete catalogue .ts> <pseudo catalogue .ts to write>"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçðéƒĝĥíĵķĺɱñóþʠŕšţúṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ")
# What stays as written: placeholders, file patterns in parentheses, "&&".
KEPT = re.compile(r"%(?:\d+|n)|\([^()]*\*[^()]*\)|&&")
PATTERN_AT_END = re.compile(r" ?\([^()]*\*[^()]*\)$")
OPEN, CLOSE = "\u27e6", "\u27e7"


def pseudo_line(line):
    """One line of a text in the pseudo-language."""
    if not line.strip():
        return line
    keys = ""
    if "\t" in line:
        line, keys = line.split("\t", 1)
        keys = "\t" + keys
    # A file dialog reads its patterns from the end of the name: they stay last.
    pattern = PATTERN_AT_END.search(line)
    if pattern:
        keys = line[pattern.start():] + keys
        line = line[:pattern.start()]
    parts, last = [], 0
    for kept in KEPT.finditer(line):
        parts.append(line[last:kept.start()].translate(ACCENTED))
        parts.append(kept.group())
        last = kept.end()
    parts.append(line[last:].translate(ACCENTED))
    longer = "~" * max(1, (len(line) + 2) // 3)
    return f"{OPEN}{''.join(parts)} {longer}{CLOSE}{keys}"


def pseudo(text):
    """A text of one or more lines ("prompt\\ntooltip") in the pseudo-language."""
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")  # English counts: "1 time", "2 times"
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                form = ET.SubElement(translation, "numerusform")
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
