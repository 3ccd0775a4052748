#!/usr/bin/env python3
"""Keeps the catalogues complete: every text the program marks is in each catalogue (a refresh
from the sources neither adds nor drops an entry), no entry is unfinished or empty, each count
has as many plural forms as the language has (as Qt counts them), and each translation keeps its
source's placeholders (%1, %2, %n), its prompt and tooltip apart, its mnemonic, the keys after a
tab and a file dialog's patterns at its end ("All Files (*.*)").
Usage: check_catalogues.py [catalogue folder]  (res/translations unless given)."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLACEHOLDER = re.compile(r"%(?:\d+|n)")
# A file dialog reads a filter's patterns from the parentheses that end its name.
PATTERNS = re.compile(r"\(([^()]*\*[^()]*)\)$")
LUPDATE = next((str(path) for path in [Path("/usr/lib/qt6/bin/lupdate")] if path.exists()),
               shutil.which("lupdate") or "lupdate")


def messages(path):
    """(source, numerus) -> list of translation texts, and the unfinished sources."""
    found, unfinished = {}, []
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        numerus = message.get("numerus") == "yes"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind == "unfinished":
            unfinished.append(source)
        if numerus:
            texts = [form.text or "" for form in translation.iter("numerusform")]
        else:
            texts = [translation.text or ""]
        found[(source, numerus)] = texts
    return found, unfinished


def entry_faults(language, source, numerus, texts):
    """What is wrong with one entry's translations, as sentences."""
    faults = []
    wanted = sorted(set(PLACEHOLDER.findall(source)))
    if numerus and "%n" not in wanted:
        wanted = sorted(set(wanted) | {"%n"})
    for text in texts:
        where = f"{language}: {source!r} -> {text!r}"
        if not text.strip():
            faults.append(f"{where}: empty")
            continue
        if sorted(set(PLACEHOLDER.findall(text))) != wanted:
            faults.append(f"{where}: placeholders differ from the source's {wanted}")
        # "prompt\ntip": the status-bar prompt and its tooltip, each kept apart.
        if source.count("\n") == 1 and text.count("\n") != 1:
            faults.append(f"{where}: not a prompt and a tooltip on two lines")
        if "\t" in source and source.split("\t", 1)[1] != text.split("\t", 1)[-1]:
            faults.append(f"{where}: the keys after the tab differ")
        if source.count("&") == 1 and text.replace("&&", "").count("&") != 1:
            faults.append(f"{where}: not exactly one mnemonic")
        patterns = PATTERNS.search(source)
        if patterns and not text.endswith(patterns.group()):
            faults.append(f"{where}: does not end with the file patterns {patterns.group()}")
    return faults


def refreshed_copy(folder):
    """The catalogues as a refresh from the sources makes them, in a folder of their own."""
    copy = Path(tempfile.mkdtemp(prefix="sorvane-catalogues."))
    for path in folder.glob("*.ts"):
        shutil.copy(path, copy)
    subprocess.run([str(ROOT / "res/translations/refresh.sh"), str(copy)], check=True,
                   timeout=300)
    return copy


def plural_forms(language, folder):
    """How many forms Qt gives a count in `language`: as a catalogue made afresh has them."""
    path = folder / f"plural_{language}.ts"
    subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none", "-source-language",
                    "en", "-target-language", language, "-extensions", "cpp,h", "res",
                    "-ts", str(path)], check=True, timeout=300, cwd=ROOT)
    counts = {len(list(message.iter("numerusform")))
              for message in ET.parse(path).getroot().iter("message")
              if message.get("numerus") == "yes"}
    return max(counts, default=0)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "res/translations"
    languages = (ROOT / "res/translations/languages.txt").read_text(encoding="utf-8").split()
    faults = []
    copy = refreshed_copy(folder)
    try:
        for language in languages:
            path = folder / f"sorvane_{language}.ts"
            if not path.exists():
                faults.append(f"{language}: no catalogue {path}")
                continue
            committed, unfinished = messages(path)
            fresh, _ = messages(copy / path.name)
            for source, numerus in sorted(set(fresh) - set(committed)):
                faults.append(f"{language}: not in the catalogue: {source!r}")
            for source, numerus in sorted(set(committed) - set(fresh)):
                faults.append(f"{language}: no longer marked in the sources: {source!r}")
            faults += [f"{language}: unfinished: {source!r}" for source in unfinished]
            forms = plural_forms(language, copy)
            for (source, numerus), texts in committed.items():
                if numerus and len(texts) != forms:
                    faults.append(f"{language}: {source!r} has {len(texts)} plural forms, "
                                  f"the language has {forms}")
            if language != "en":
                for (source, numerus), texts in committed.items():
                    faults += entry_faults(language, source, numerus, texts)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    for fault in faults:
        print(fault)
    print(f"catalogues: {len(languages)} checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
