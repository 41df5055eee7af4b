#!/usr/bin/env python3
"""Writes the character-set and language tables of polyling from the system's iconv (glibc), the JDK's Mac
code pages that iconv lacks (through MacPages.java; the JDK is needed only to run this) and the Unicode
database (package unicode-data).

Usage: polyling_charsets.py > polyling/core/charset/charset_tables.cpp && clang-format -i that file

For each of the ten internal 8-bit sets: the UTF-16 value of every code, the class, lower-case, upper-case and
unaccented tables, the tables to and from the platforms' code pages, and the ASCII digraphs. For each of the 29 letter-attribute
tables: alphabet, case, word-final punctuation, optional accents, vowels and accent tolerance.
"""
import os
import subprocess
import sys

from iconv_codec import Converter

UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"


def iconv_page(name):
    """Returns the code point of each byte 0..255 of an 8-bit code page, None where it holds none."""
    result = []
    with Converter("UTF-32LE", name) as page:
        for b in range(256):
            raw = page.convert(bytes([b]))
            result.append(int.from_bytes(raw, "little") if raw is not None and len(raw) == 4 else None)
    return result


def jdk_pages(names):
    """The code point of each byte 0..255 of code pages that only the JDK has, by name (MacPages.java)."""
    here = os.path.dirname(os.path.abspath(__file__))
    run = subprocess.run(["java", os.path.join(here, "MacPages.java")] + names, check=True, capture_output=True,
                         text=True)
    pages = {}
    for line in run.stdout.splitlines():
        fields = line.split()
        pages[fields[0]] = [None if f == "-" else int(f, 16) for f in fields[1:]]
        assert len(pages[fields[0]]) == 256
    return pages


# ------------------------------------------------------------------------------------------------
# The Unicode database

CATEGORY = {}
DECOMPOSITION = {}
UPPER = {}
LOWER = {}
with open(UNICODE_DATA, encoding="ascii") as f:
    for line in f:
        fields = line.rstrip("\n").split(";")
        cp = int(fields[0], 16)
        CATEGORY[cp] = fields[2]
        if fields[5] and not fields[5].startswith("<"):
            DECOMPOSITION[cp] = [int(x, 16) for x in fields[5].split()]
        if fields[12]:
            UPPER[cp] = int(fields[12], 16)
        if fields[13]:
            LOWER[cp] = int(fields[13], 16)


def base_letter(cp):
    """The first character of the full canonical decomposition."""
    while cp in DECOMPOSITION:
        cp = DECOMPOSITION[cp][0]
    return cp


def marks_of(cp):
    """The combining marks of the full canonical decomposition."""
    if cp not in DECOMPOSITION:
        return []
    parts = DECOMPOSITION[cp]
    return marks_of(parts[0]) + parts[1:]


def is_letter(cp):
    return CATEGORY.get(cp, "Cn")[0] == "L" and cp not in (0xAA, 0xBA, 0xB5)


# ------------------------------------------------------------------------------------------------
# The internal sets: code -> code point

C1 = list(range(0x80, 0xA0))
ESCAPE_DIGITS = list(range(0x18, 0x20)) + [0x7F] + C1


def set1():
    upper = [0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
             0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
             0x0080, 0x00D6, 0x00DC, 0x0081, 0x0082, 0x00DD, 0x0083, 0x0084, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
             0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x0085, 0x0086, 0x0087, 0x0088, 0x00A1, 0x00AB, 0x00BB,
             0x00C0, 0x00C8, 0x00CC, 0x00D2, 0x00D9, 0x00C1, 0x00CD, 0x00D3, 0x00DA, 0x00CB, 0x00CF, 0x00C2,
             0x00CA, 0x00CE, 0x00D4, 0x00DB, 0x0152, 0x0153, 0x00E3, 0x00C3, 0x00AD, 0x0149, 0x00F5, 0x00D5,
             0x0133, 0x0132, 0x0140, 0x013F, 0x0089, 0x008A, 0x008B, 0x008C, 0x00F0, 0x00D0]
    upper += list(range(0x008D, 0x009C))  # D2-E0
    upper += [0x00DF]  # E1
    upper += list(range(0x009C, 0x00A0))  # E2-E5
    upper += [0x00A0, 0x00FE, 0x00DE, 0x00D8, 0x00A2, 0x00A3, 0x00FD, 0x00F8, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
              0x00A8, 0x00A9, 0x00AC, 0x00AE, 0x00AF, 0x00B1, 0x00B0, 0x00B2, 0x00B7, 0x00B3, 0x00B4, 0x00B5,
              0x00B6, 0x00B8]
    assert len(upper) == 128, len(upper)
    table = list(range(128)) + upper
    held = set(range(0x80, 0x100)) - {c for c in range(0x80, 0x100) if not is_letter(table[c])}
    held |= {0xA6, 0xA7, 0xA8, 0xAD, 0xAE, 0xAF, 0xC4, 0xF8, 0xFA}  # the symbols that have a class
    return table, held


def from_page(page, start, moves=None, extra=None, letters=None, placeholders=None):
    """A set holding the letters of a code page at their positions (and the codes `extra` gives), with
    placeholders for every other code from 0x80 on."""
    cps = iconv_page(page)
    table = list(range(128)) + [None] * 128
    held = set()
    for c in range(max(start, 0x80), 0x100):
        cp = cps[c]
        if cp is None:
            continue
        if (letters or is_letter)(cp):
            table[c] = cp
            held.add(c)
    for c, cp in (moves or {}).items():
        for other in range(0x80, 0x100):
            if table[other] == cp:
                table[other] = None
                held.discard(other)
        table[c] = cp
        held.add(c)
    for c, cp in (extra or {}).items():
        table[c] = cp
        held.add(c)
    fill_placeholders(table, held, cps, placeholders or {})
    return table, held


def fill_placeholders(table, held, cps, fixed):
    """Gives every code that holds no character a code point of its own, outside the set's characters:
    first every C1 control (they are escape digits and must all be reachable), then Latin-1 code points."""
    used = {table[c] for c in held}
    for c, cp in fixed.items():
        table[c] = cp
        used.add(cp)
    free = [c for c in range(0x80, 0x100) if c not in held and c not in fixed]
    for c in free:
        if c < 0xA0 and c not in used:
            table[c] = c
            used.add(c)
    c1_left = [cp for cp in C1 if cp not in used]
    for c in free:
        if table[c] is not None and table[c] not in held and c < 0xA0 and table[c] == c:
            continue
        if c1_left:
            table[c] = c1_left.pop(0)
        elif c not in used:
            table[c] = c
        elif cps and cps[c] is not None and 0x80 <= cps[c] < 0x100 and cps[c] not in used:
            table[c] = cps[c]
        else:
            table[c] = next(cp for cp in range(0xA0, 0x100) if cp not in used)
        used.add(table[c])


def set9():
    cps = iconv_page("VISCII")
    table = list(cps)
    moves = {0x11: 0x1EB4, 0x12: 0x1EAA, 0x13: 0x1EEE}
    for c in (0x05, 0x06, 0xFF):
        table[c] = None
    for c, cp in moves.items():
        table[c] = cp
    for c in (0x04, 0x05, 0x06, 0x08):
        table[c] = c
    sources = [0x03, 0x07] + list(range(0x09, 0x11)) + list(range(0x15, 0x19)) + list(range(0x1A, 0x1E)) + [0x1F]
    targets = [0x02, 0x03, 0x07] + list(range(0x09, 0x10)) + list(range(0x10, 0x14)) + list(range(0x14, 0x18)) \
        + [0x18]
    assert len(sources) == len(targets)
    for s, t in zip(sources, targets):
        table[s] = t
    table[0xFF] = 0x80
    held = {c for c in range(256) if c >= 0x80 and c != 0xFF} | {0x02, 0x11, 0x12, 0x13, 0x14, 0x19, 0x1E}
    return table, held


def thai_letters(cp):
    return 0x0E01 <= cp <= 0x0E5B


def arabic_letters(cp):
    return 0x060C <= cp <= 0x0652


def hebrew_held(cp):
    return cp is not None and cp >= 0xA0


SETS = {}
SETS[1] = set1()
SETS[2] = from_page("CP1251", 0x80, moves={0x88: 0x044F})
SETS[3] = from_page("CP1250", 0x8A)
SETS[4] = from_page("CP1253", 0x80, extra={0x80: 0x0314, 0x81: 0x0313},
                    letters=lambda cp: is_letter(cp) or cp == 0x00B5)
SETS[5] = from_page("ISO-8859-9", 0x8F, moves={0x8F: 0x00FF})
SETS[6] = from_page("ISO-8859-6", 0xAC, letters=arabic_letters)
SETS[7] = from_page("ISO-8859-8", 0xAA, extra={0xAF: 0x203E},
                    letters=lambda cp: hebrew_held(cp) and cp != 0x00AF)
SETS[8] = from_page("TIS-620", 0xA1, letters=thai_letters)
SETS[9] = set9()
SETS[10] = from_page("ISO-8859-13", 0xA1, placeholders={0xDF: 0x00A1},
                     letters=lambda cp: is_letter(cp) and cp != 0x00DF)

# Code points that a set holds as another letter: Romanian writes s and t with a comma below, which set 3 (like
# code page 1250) holds only with a cedilla. Text converts to the set's letter; it reads back with the cedilla.
BEST_FIT = {3: {0x0218: 0x015E, 0x0219: 0x015F, 0x021A: 0x0162, 0x021B: 0x0163}}

for s, (table, held) in SETS.items():
    assert len(set(table)) == 256, "set %d maps two codes to one code point" % s
    if s != 9:
        missing = [cp for cp in ESCAPE_DIGITS if cp not in table]
        assert not missing, "set %d lacks escape digits %s" % (s, missing)

# ------------------------------------------------------------------------------------------------
# Per-set tables

CASELESS = {1: {0x00DF, 0x0149}, 3: {0x00DF}, 4: {0x03C2, 0x0390, 0x03B0}, 5: {0x00DF, 0x00FF}}
NOT_CASED = {4: {0x00B5, 0x03C2}, 7: {0x00B5}}
UNACCENT_EXTRA = {
    1: {0xE6: "e", 0xC6: "E", 0x152: "E", 0x153: "e", 0x149: "n", 0x133: "y", 0x132: "Y", 0x140: "l", 0x13F: "L",
        0xDF: "s", 0xD8: "O", 0xF8: "o"},
    3: {0x141: "L", 0x142: "l", 0x110: "D", 0x111: "d", 0xDF: "s"},
    5: {0xC6: "E", 0xE6: "e", 0xD8: "O", 0xF8: "o", 0xDF: "s", 0x131: "i"},
    9: {0x110: "D", 0x111: "d"},
    10: {0xD8: "O", 0xF8: "o", 0x141: "L", 0x142: "l"},
}
UNACCENT_ONLY = {
    2: {0x490: 0x413, 0x491: 0x433, 0x401: 0x404, 0x451: 0x454},
    6: {0x622: 0x627, 0x623: 0x627, 0x625: 0x627, 0x624: 0x648, 0x626: 0x64A},
    7: {},
    8: {0xE33: 0xE32},
}


def set_tables(s):
    table, held = SETS[s]
    code_of = {cp: c for c, cp in enumerate(table) if c < 0x80 or c in held}
    ctype = [0] * 256
    lower = list(range(256))
    upper = list(range(256))
    unacc = list(range(256))
    for c in range(256):
        cp = table[c]
        if c < 0x80 and not (s == 9 and c in held):
            if c == 0x20:
                ctype[c] = 1
            elif chr(c) in "'-.":
                ctype[c] = 2
            elif 0x30 <= c <= 0x39:
                ctype[c] = 32
            elif 0x61 <= c <= 0x7A:
                ctype[c] = 4 | (64 if c <= 0x66 else 0)
            elif 0x41 <= c <= 0x5A:
                ctype[c] = 8 | (64 if c <= 0x46 else 0)
            elif 0x21 <= c <= 0x7E:
                ctype[c] = 1
        elif c in held:
            cat = CATEGORY.get(cp, "Cn")
            if s == 1 and cp in (0xAA, 0xBA):
                ctype[c] = 1
            elif s in (6, 7, 8) and (cat[0] in "LM"):
                ctype[c] = 17
            elif cp in CASELESS.get(s, ()):
                ctype[c] = 16
            elif cat == "Lu" or cat == "Lt":
                ctype[c] = 8
            elif cat == "Ll":
                ctype[c] = 4
            elif cat[0] in "LM":
                ctype[c] = 16
            elif s == 1 and c == 0xFA:
                ctype[c] = 2
            elif s == 1:
                ctype[c] = 1
            elif s == 6 and cat[0] == "P":
                ctype[c] = 1
            elif s == 8:
                ctype[c] = 1
        if s == 8 and cp in (0x0E2F, 0x0E3A, 0x0E46):
            ctype[c] = 2
        if s == 8 and 0xE8 <= c <= 0xED:
            ctype[c] = 3
        # case
        if (c >= 0x80 or (s == 9 and c in held)) and c in held and cp not in NOT_CASED.get(s, ()):
            if cp in LOWER and LOWER[cp] in code_of:
                lower[c] = code_of[LOWER[cp]]
            if cp in UPPER and UPPER[cp] in code_of and cp not in CASELESS.get(s, ()):
                upper[c] = code_of[UPPER[cp]]
        elif c < 0x80 and 0x41 <= c <= 0x5A:
            lower[c] = c + 32
        elif c < 0x80 and 0x61 <= c <= 0x7A:
            upper[c] = c - 32
        # unaccented
        if c in held and c >= 0x80 or (s == 9 and c in held):
            if s in UNACCENT_ONLY:
                if cp in UNACCENT_ONLY[s]:
                    unacc[c] = code_of[UNACCENT_ONLY[s][cp]]
            elif cp in UNACCENT_EXTRA.get(s, {}):
                unacc[c] = ord(UNACCENT_EXTRA[s][cp])
            else:
                b = base_letter(cp)
                if b != cp and b in code_of:
                    unacc[c] = code_of[b]
    if s == 5:  # Turkish casing
        lower[ord("I")] = code_of[0x131]
        lower[code_of[0x130]] = ord("i")
        upper[ord("i")] = code_of[0x130]
        upper[code_of[0x131]] = ord("I")
    return ctype, lower, unacc, upper


# ------------------------------------------------------------------------------------------------
# Letter-attribute tables

LANGUAGES = [  # number, code, set, accent class
    (1, "eng", 1), (2, "grm", 1), (3, "frn", 1), (4, "spn", 1), (5, "itl", 1), (6, "eng", 1), (7, "swd", 1),
    (8, "dan", 1), (9, "nrw", 1), (10, "dut", 1), (11, "prt", 1), (12, "prt", 1), (13, "frn", 1),
    (14, "grm", 1), (15, "nrw", 1), (16, "fin", 1), (17, "ctl", 1), (18, "rus", 2), (19, "ukr", 2),
    (20, "bul", 2), (21, "scc", 2), (22, "cze", 3), (23, "pol", 3), (24, "rum", 3), (25, "gre", 4),
    (26, "tur", 5), (27, "ice", 1), (28, "hun", 3), (29, "eng", 1), (30, "cze", 3), (31, "ara", 6),
    (32, "hrv", 3), (33, "est", 10), (34, "heb", 7), (35, "lav", 10), (36, "lit", 10), (37, "slv", 3),
    (38, "tha", 8), (39, "vie", 9),
]
WESTERN = ["eng", "grm", "frn", "spn", "itl", "swd", "dan", "nrw", "dut", "prt", "fin", "ctl", "ice"]

LETTERS = {
    "eng": "", "grm": "äöüßÄÖÜ", "frn": "çéâäàêëèïîìôöòûùü", "spn": "áéíóúüñ", "itl": "àèéìòù",
    "swd": "äåéö", "dan": "åæéø", "nrw": "åæçéèêëôøü", "dut": "áàéèëíìïóòöúùüĳ",
    "prt": "áàâãçéèêíóôõúü", "fin": "áàâäåæéèêëöü", "ctl": "àçéèíïòóúü", "ice": "áéíóúýæöðþ",
    "cze": "áäčďéěíľňóôŕřšťúůýž", "pol": "ąćęłńóśźż", "rum": "ăâîşţ", "hun": "áéíóöőúüű",
    "tur": "âçğıöşûüİ", "hrv": "čćđšž", "est": "äčõöšüž", "lav": "āčēģīķļņōŗšūž", "lit": "ąčęėįšųūž",
    "slv": "čšž",
}
WITHOUT = {"ice": "cqw", "cze": "qwx", "pol": "qvx", "hun": "qwx", "tur": "qwx", "lav": "qwx", "slv": "qwx"}
CYRILLIC = "абвгдежзийклмнопрстуфхцчшщъыьэюя"
CYRILLIC_ALPHABETS = {
    "rus": CYRILLIC + "ё",
    "bul": "абвгдежзийклмнопрстуфхцчшщъьюя" + "ё",
    "ukr": "абвгдежзийклмнопрстуфхцчшщьюя" + "іїєґ",
    "scc": "".join(ch for ch in CYRILLIC if ch not in "йщъыьэюя") + "ђјљњћѕ",
}
OPTIONAL_ACCENT = {"dan": "é", "nrw": "éèêëôü", "dut": "áàéèíìóòúù", "rum": "ăâîşţ"}
FOLLOWERS = "\0 \"`!$&'),-.:;<>?"
VOWELS = {"y": ["swd", "dan", "nrw", "fin", "ice", "cze", "pol", "lit", "vie"]}
CYRILLIC_VOWELS = "аеёиоуыэюяіїє"
GREEK_VOWELS = "αεηιουω"


def attribute_table(code, s):
    table, held = SETS[s]
    code_of = {cp: c for c, cp in enumerate(table) if c < 0x80 or c in held}
    ctype, lower, unacc, upper = SET_TABLES[s]
    attr = [0] * 256

    def codes(text):
        out = []
        for ch in text:
            for variant in {ord(ch), UPPER.get(ord(ch), ord(ch)), LOWER.get(ord(ch), ord(ch))}:
                if variant in code_of:
                    out.append(code_of[variant])
        return out

    alphabet = set()
    if s in (1, 3, 5, 10):
        alphabet |= {c for c in range(0x41, 0x5B)} | {c for c in range(0x61, 0x7B)}
        for ch in WITHOUT.get(code, ""):
            alphabet -= {ord(ch), ord(ch.upper())}
        alphabet |= set(codes(LETTERS[code]))
        if code == "tur":
            alphabet |= {ord("I"), ord("i")}
        if code == "ctl":
            alphabet.add(0xFA)
        if code == "hrv":
            alphabet |= set(range(0x30, 0x3A))
    elif code in CYRILLIC_ALPHABETS:
        alphabet |= set(codes(CYRILLIC_ALPHABETS[code]))
    elif code == "gre":
        alphabet |= {c for c in held if CATEGORY.get(table[c], "")[0] == "L" and 0x370 <= table[c] < 0x400}
        alphabet |= {0x80, 0x81}
    elif code == "ara":
        alphabet |= {c for c in held if CATEGORY.get(table[c], "")[0] in "LM"}
    elif code == "heb":
        alphabet |= {c for c in held if 0x5D0 <= table[c] <= 0x5EA or 0xA0 <= table[c] < 0x100}
    elif code == "tha":
        alphabet |= {c for c in held if CATEGORY.get(table[c], "")[0] in "LM"}
    elif code == "vie":
        alphabet |= {c for c in range(0x41, 0x5B)} | {c for c in range(0x61, 0x7B)}
        alphabet |= {c for c in held if CATEGORY.get(table[c], "")[0] == "L"}
    for c in alphabet:
        attr[c] |= 1
        if ctype[c] & 8:
            attr[c] |= 2
        if ctype[c] & 4 or code == "ara":
            attr[c] |= 4
    if code not in ("ara", "heb", "tha"):
        for c in (0x04, 0x05, 0x06, ord("'"), ord("-"), ord(".")):
            attr[c] |= 1
    if code not in ("grm", "frn", "ara", "heb", "tha"):
        attr[0x20] |= 1
    # punctuation that may follow a word
    if code in WESTERN:
        follow = FOLLOWERS
        if code == "fin":
            follow = follow.replace("$", "")
        if code == "ice":
            follow = follow.replace('"', "") + "="
        for ch in follow:
            attr[code_of[ord(ch)]] |= 8
        extra = ""
        if code in ("frn", "spn", "itl", "dan", "fin", "ctl"):
            extra += "«»"
        if code in ("spn", "ctl"):
            extra += "¿¡"
        if code in ("spn", "itl", "fin", "ctl"):
            extra += "\u00ad°"
        if code == "dan":
            extra += "°"
        for ch in extra:
            attr[code_of[ord(ch)]] |= 8
    if code == "tha":
        for cp in (0x0E3F, 0x0E4F, 0x0E5A, 0x0E5B):
            attr[code_of[cp]] |= 8
    # optional accents
    if code in OPTIONAL_ACCENT:
        for c in codes(OPTIONAL_ACCENT[code]):
            attr[c] |= 16
    if code == "vie":
        for c in alphabet:
            if c in held and base_letter(table[c]) != table[c] and chr(base_letter(table[c])).lower() in "adeiouy":
                attr[c] |= 16
        for c in codes("đ"):
            attr[c] |= 16
    # vowels
    for c in alphabet:
        cp = table[c]
        base = chr(base_letter(cp)).lower()
        if s in (1, 3, 5, 9, 10):
            if unacc[c] != c:
                base = chr(table[unacc[c]]).lower() if unacc[c] >= 0x80 else chr(unacc[c]).lower()
            vowels = "aeiou" + ("y" if code in VOWELS["y"] else "")
            if base in vowels or cp in (0xE6, 0xC6, 0xF8, 0xD8, 0x153, 0x152, 0x131, 0x130):
                attr[c] |= 32
        elif s == 2 and chr(LOWER.get(cp, cp)) in CYRILLIC_VOWELS:
            attr[c] |= 32
        elif s == 4 and chr(LOWER.get(base_letter(cp), base_letter(cp))) in GREEK_VOWELS:
            attr[c] |= 32
    if code == "frn":
        for c in codes("œæ"):
            attr[c] |= 32
    if code == "ice":
        attr[code_of[0xD0]] &= ~32
        attr[code_of[0xF0]] &= ~32
    # accent tolerance
    accented = {c for c in alphabet if c >= 0x80 and unacc[c] != c and (ctype[c] & 12)}

    def tolerant(cs):
        for c in cs:
            attr[c] |= 64

    if code == "frn":
        tolerant(codes("aceiou") + list(accented))
    elif code in ("spn", "itl", "dut"):
        tolerant(c for c in alphabet if attr[c] & 32 and (c < 0x80 or c in accented))
    elif code == "dan":
        tolerant(codes("eé"))
    elif code == "nrw":
        tolerant(codes("eouçéèêëôü"))
    elif code == "fin":
        tolerant(codes("aeáàâéèêë"))
    elif code == "rum":
        tolerant(codes("ăâîşţ"))
    elif code in ("hrv", "slv"):
        tolerant(codes(LETTERS[code]))
    elif code in ("est", "lit", "lav"):
        tolerant(accented)
    elif code == "vie":
        tolerant(c for c in alphabet if c in held and marks_of(table[c]))
    return attr


SET_TABLES = {s: set_tables(s) for s in SETS}
ATTRIBUTES = {}
for number, code, s in LANGUAGES:
    if code not in ATTRIBUTES:
        ATTRIBUTES[code] = (attribute_table(code, s), s)

# ------------------------------------------------------------------------------------------------
# Platform code pages: for each set and kind, the code page byte of each internal code

PLATFORM = {
    1: {"dos": "CP850", "iso": "ISO-8859-1", "mac": "MACINTOSH", "win": "CP1252"},
    2: {"dos": "CP855", "iso": "ISO-8859-5", "mac": "MAC-CYRILLIC", "win": "CP1251"},
    3: {"dos": "CP852", "iso": "ISO-8859-2", "mac": "MAC-CENTRALEUROPE", "win": "CP1250"},
    4: {"dos": "CP869", "iso": "ISO-8859-7", "mac": None, "win": "CP1253"},
    5: {"dos": "CP857", "iso": "ISO-8859-9", "mac": None, "win": "CP1254"},
    6: {"dos": "ISO-8859-6", "iso": "ISO-8859-6", "mac": None, "win": "CP1256"},
    7: {"dos": "CP862", "iso": "ISO-8859-8", "mac": None, "win": "CP1255"},
    8: {"dos": "CP874", "iso": "ISO-8859-11", "mac": None, "win": "CP874"},
    9: {"dos": None, "iso": "VISCII", "mac": None, "win": "CP1258"},
    10: {"dos": "CP775", "iso": "ISO-8859-13", "mac": "MAC-CENTRALEUROPE", "win": "CP1257"},
}
def page_tables(s, cps):
    table, held = SETS[s]
    to = [1] * 256
    frm = [1] * 256
    byte_of = {}
    for b, cp in enumerate(cps):
        if cp is not None and cp not in byte_of:
            byte_of[cp] = b
    code_of = {cp: c for c, cp in enumerate(table)}
    for c in range(256):
        cp = table[c]
        if c < 0x80 and s != 9:
            to[c] = c
        elif cp in byte_of:
            to[c] = byte_of[cp]
    for b in range(256):
        cp = cps[b]
        if b < 0x80 and s != 9:
            frm[b] = b
        elif cp is not None and cp in code_of and (code_of[cp] in held or code_of[cp] < 0x80):
            frm[b] = code_of[cp]
    to[0] = 0
    frm[0] = 0
    return to, frm


# glibc's iconv has no Mac Greek, Turkish, Arabic, Hebrew, Thai or Romanian page; the JDK has them.
JDK_MAC = {4: "x-MacGreek", 5: "x-MacTurkish", 6: "x-MacArabic", 7: "x-MacHebrew", 8: "x-MacThai"}
JDK_ROMANIAN = "x-MacRomania"

PAGES = {}
for s, kinds in PLATFORM.items():
    for kind, name in kinds.items():
        if name:
            PAGES[(s, kind)] = page_tables(s, iconv_page(name))
JDK_PAGES = jdk_pages(list(JDK_MAC.values()) + [JDK_ROMANIAN])
for s, name in JDK_MAC.items():
    PAGES[(s, "mac")] = page_tables(s, JDK_PAGES[name])
ROMANIAN_MAC = page_tables(3, JDK_PAGES[JDK_ROMANIAN])

# Vietnamese code page 1258: precomposed letters as base and tone mark.
TONE_BYTES = {0x0301: 0xEC, 0x0323: 0xF2, 0x0300: 0xCC, 0x0309: 0xD2, 0x0303: 0xDE}


def vietnamese_composition():
    """Every toned letter of the set as the page's byte of its vowel (the letter without its tone) and the
    tone's byte, also where the page holds the letter precomposed."""
    table, held = SETS[9]
    win = iconv_page("CP1258")
    byte_of = {cp: b for b, cp in enumerate(win) if cp is not None}
    composed = {tuple([base_letter(cp)] + marks_of(cp)): cp for cp in DECOMPOSITION}
    rows = []
    for c in range(256):
        cp = table[c]
        if cp is None or cp not in DECOMPOSITION:
            continue
        marks = marks_of(cp)
        tones = [m for m in marks if m in TONE_BYTES]
        if len(tones) != 1:
            continue
        rest = [m for m in marks if m not in TONE_BYTES]
        vowel = composed.get(tuple([base_letter(cp)] + rest)) if rest else base_letter(cp)
        if vowel in byte_of:
            rows.append((c, byte_of[vowel], TONE_BYTES[tones[0]]))
    assert len({(base, mark) for c, base, mark in rows}) == len(rows)
    return rows


# ASCII digraphs of every set. A form is one ASCII character (a letter of the script written as a Latin letter alone) or two, a base and a
# mark. A form never starts with a mark character, so that no form can be read as the mark of the one
# before it, and never uses the escape character.
ESCAPE = "`"

# The Western set: marks for ring or stroke (*), diaeresis (:), grave (<), acute (>), ligature or cedilla
# (@), circumflex (^), tilde (~) and the ordinal underline (_), & for the symbols; each capital's small
# letter takes the same form with a small base.
WESTERN_CAPITALS = {
    "Å": "A*", "Ä": "A:", "À": "A<", "Á": "A>", "Æ": "A@", "Â": "A^", "Ã": "A~", "Ç": "C@", "Ð": "E*", "Ë": "E:",
    "È": "E<", "É": "E>", "Ê": "E^", "Ï": "I:", "Ì": "I<", "Í": "I>", "Ĳ": "I@", "Î": "I^", "Ŀ": "L*", "Ñ": "N~",
    "Ø": "O*", "Ö": "O:", "Ò": "O<", "Ó": "O>", "Œ": "O@", "Ô": "O^", "Õ": "O~", "Þ": "T*", "Ü": "U:", "Ù": "U<",
    "Ú": "U>", "Û": "U^", "Ý": "Y>",
}
WESTERN_OTHERS = {
    "¡": "&!", "·": "&*", "\u00ad": "&-", "«": "&<", "»": "&>", "¿": "&?", "°": "&@", "ª": "a_", "º": "o_",
    "ŉ": "n>", "ß": "s@",
}


def western_forms():
    out = {ord(ch): form for ch, form in WESTERN_OTHERS.items()}
    for ch, form in WESTERN_CAPITALS.items():
        out[ord(ch)] = form
        out[LOWER[ord(ch)]] = form[0].lower() + form[1:]
    return out


# The other Latin sets: a base letter and the character of its one mark.
MARK_CHARACTERS = {0x030C: "!", 0x030A: "*", 0x0304: "-", 0x0308: ":", 0x0300: "<", 0x0301: ">", 0x0306: "?",
                   0x0327: "@", 0x0328: ",", 0x0302: "^", 0x0307: "_", 0x0303: "~", 0x030B: '"', 0x0326: ";",
                   0x031B: "+", 0x0323: "."}
# The letters that the marks do not give; ß is s* here, since s@ is the s with cedilla, and the caron
# that the Central European set holds as a letter is &!.
STROKES = {0x141: "L*", 0x142: "l*", 0x110: "D*", 0x111: "d*", 0xD8: "O*", 0xF8: "o*", 0xDF: "s*", 0xC6: "A@",
           0xE6: "a@", 0x131: "i-", 0x2C7: "&!"}


# Cyrillic: the scholarly transliteration, its marks written as in the Latin sets (caron !, acute >,
# grave <, circumflex ^, diaeresis :, breve ?, stroke *), with w for the hard sign and q for the soft.
CYRILLIC_FORMS = {
    "а": "a", "б": "b", "в": "v", "г": "g", "ґ": "g<", "ѓ": "g>", "д": "d", "ђ": "d*", "е": "e", "ё": "e:",
    "є": "e^", "ж": "z!", "з": "z", "ѕ": "z^", "и": "i", "і": "i<", "ї": "i:", "й": "j", "ј": "j!", "к": "k",
    "л": "l", "љ": "l^", "м": "m", "н": "n", "њ": "n^", "о": "o", "п": "p", "р": "r", "с": "s", "т": "t",
    "ћ": "c>", "ќ": "k>", "у": "u", "ў": "u?", "ф": "f", "х": "h", "ц": "c", "ч": "c!", "џ": "d^", "ш": "s!",
    "щ": "s^", "ъ": "w", "ы": "y", "ь": "q", "э": "e<", "ю": "u^", "я": "a^",
}
# Greek: one Latin letter a letter, tonos >, dialytika :, both ", the breathing marks ( and ), and
# * for the two Latin-script letters µ and ƒ.
GREEK_LETTERS = {
    "α": "a", "β": "b", "γ": "g", "δ": "d", "ε": "e", "ζ": "z", "η": "h", "θ": "q", "ι": "i", "κ": "k", "λ": "l",
    "μ": "m", "ν": "n", "ξ": "c", "ο": "o", "π": "p", "ρ": "r", "σ": "s", "ς": "j", "τ": "t", "υ": "u", "φ": "f",
    "χ": "x", "ψ": "y", "ω": "w",
}
GREEK_MARKS = {(0x0301,): ">", (0x0308,): ":", (0x0308, 0x0301): '"'}
GREEK_OTHERS = {0x00B5: "m*", 0x0192: "f*", 0x0314: "(", 0x0313: ")"}
# Arabic: one character a letter or sign.
ARABIC_FORMS = {
    "،": ",", "؛": ";", "؟": "?", "ء": "'", "آ": "|", "أ": ">", "ؤ": "&", "إ": "<", "ئ": "}", "ا": "A", "ب": "b",
    "ة": "p", "ت": "t", "ث": "v", "ج": "j", "ح": "H", "خ": "x", "د": "d", "ذ": "*", "ر": "r", "ز": "z", "س": "s",
    "ش": "$", "ص": "S", "ض": "D", "ط": "T", "ظ": "Z", "ع": "E", "غ": "g", "ـ": "_", "ف": "f", "ق": "q", "ك": "k",
    "ل": "l", "م": "m", "ن": "n", "ه": "h", "و": "w", "ى": "Y", "ي": "y", "ً": "F", "ٌ": "N", "ٍ": "K", "َ": "a",
    "ُ": "u", "ِ": "i", "ّ": "~", "ْ": "o",
}
# Hebrew: the consonants, a dot below for the emphatic ones, capitals for the final forms; m* for the
# set's one other letter, µ.
HEBREW_FORMS = {
    "א": "'", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "w", "ז": "z", "ח": "h.", "ט": "t.", "י": "y", "ך": "K",
    "כ": "k", "ל": "l", "ם": "M", "מ": "m", "ן": "N", "נ": "n", "ס": "s", "ע": '"', "ף": "P", "פ": "p", "ץ": "S.",
    "צ": "s.", "ק": "q", "ר": "r", "ש": "s!", "ת": "t",
}
# Thai: a letter for each sound, a digit after it for the further letters of the same sound; the tone
# marks x1 to x4, the digits #0 to #9.
THAI_FORMS = {
    "ก": "k", "ข": "K", "ฃ": "K2", "ค": "K3", "ฅ": "K4", "ฆ": "K5", "ง": "g", "จ": "j", "ฉ": "C", "ช": "C2",
    "ซ": "s", "ฌ": "C3", "ญ": "y2", "ฎ": "d2", "ฏ": "t2", "ฐ": "T2", "ฑ": "T3", "ฒ": "T4", "ณ": "n2", "ด": "d",
    "ต": "t", "ถ": "T", "ท": "T5", "ธ": "T6", "น": "n", "บ": "b", "ป": "p", "ผ": "P", "ฝ": "f", "พ": "P2",
    "ฟ": "f2", "ภ": "P3", "ม": "m", "ย": "y", "ร": "r", "ฤ": "R", "ล": "l", "ฦ": "L", "ว": "w", "ศ": "s2",
    "ษ": "s3", "ส": "s4", "ห": "h", "ฬ": "l2", "อ": "q", "ฮ": "h2", "ฯ": "~", "ะ": "a", "ั": "a2", "า": "A",
    "ำ": "A2", "ิ": "i", "ี": "I", "ึ": "v", "ื": "V", "ุ": "u", "ู": "U", "ฺ": "_", "฿": "$", "เ": "e", "แ": "E",
    "โ": "o", "ใ": "Y", "ไ": "Y2", "ๅ": "A3", "ๆ": "=", "็": "z1", "่": "x1", "้": "x2", "๊": "x3", "๋": "x4",
    "์": "z2", "ํ": "o2", "๎": "o3", "๏": "@", "๚": "|", "๛": "&",
}
THAI_FORMS.update({chr(0x0E50 + d): "#%d" % d for d in range(10)})


def with_capitals(forms):
    out = {}
    for ch, form in forms.items():
        out[ord(ch)] = form
        upper = UPPER.get(ord(ch))
        if upper is not None and form[0].isalpha():
            out[upper] = form[0].upper() + form[1:]
    return out


def greek_forms():
    out = dict(GREEK_OTHERS)
    letters = with_capitals(GREEK_LETTERS)
    table, held = SETS[4]
    for c in held:
        cp = table[c]
        base, marks = base_letter(cp), tuple(marks_of(cp))
        if base in letters and (not marks or marks in GREEK_MARKS):
            out[cp] = letters[base] + (GREEK_MARKS[marks] if marks else "")
    return out


SCRIPT_FORMS = {
    1: western_forms(),
    2: with_capitals(CYRILLIC_FORMS),
    4: greek_forms(),
    6: {ord(ch): form for ch, form in ARABIC_FORMS.items()},
    7: {ord(ch): form for ch, form in HEBREW_FORMS.items()} | {0x00B5: "m*"},
    8: {ord(ch): form for ch, form in THAI_FORMS.items()},
}


def digraphs(s):
    table, held = SETS[s]
    forms = []
    seen = set()
    for c in range(256):
        if c not in held or (c < 0x80 and s != 9):
            continue
        cp = table[c]
        if s in SCRIPT_FORMS:
            form = SCRIPT_FORMS[s].get(cp)
            letter = CATEGORY.get(cp, "Cn")[0] in "LM" or s == 6
            assert form or not letter, "set %d: no form for U+%04X" % (s, cp)
        else:
            form = STROKES.get(cp)
            if form is None:
                marks = marks_of(cp)
                base = base_letter(cp)
                if len(marks) == 1 and marks[0] in MARK_CHARACTERS and base < 0x80 and chr(base).isalpha():
                    form = chr(base) + MARK_CHARACTERS[marks[0]]
        if form and form not in seen:
            seen.add(form)
            forms.append((c, form))
    marks = {form[1] for c, form in forms if len(form) == 2}
    for c, form in forms:
        assert 1 <= len(form) <= 2 and all(0x20 < ord(ch) < 0x7F for ch in form), form
        assert ESCAPE not in form and form[0] not in marks, "set %d: form %s" % (s, form)
    return forms


# ------------------------------------------------------------------------------------------------
# Output


def hex_rows(values, width=16, fmt="0x%02X"):
    lines = []
    for i in range(0, len(values), width):
        lines.append("    " + ", ".join(fmt % v for v in values[i:i + width]) + ",")
    return "\n".join(lines)


def main():
    out = []
    w = out.append
    w("// Generated by tools/tables/polyling_charsets.py from iconv, the JDK's Mac code pages and the Unicode")
    w("// database; do not edit.")
    w("#include \"core/charset/charset_tables.h\"")
    w("")
    w("namespace pl::tables {")
    w("")
    for s in sorted(SETS):
        table, held = SETS[s]
        ctype, lower, unacc, upper = SET_TABLES[s]
        w("const u16 kSet%dUnicode[256] = {\n%s\n};" % (s, hex_rows(table, 12, "0x%04X")))
        pairs = [(cp, c) for c, cp in enumerate(table)]
        pairs += [(cp, table.index(letter)) for cp, letter in BEST_FIT.get(s, {}).items()]
        pairs.sort()
        w("const UniPair kSet%dFrom[%d] = {\n%s\n};" % (s, len(pairs), "\n".join(
            "    " + " ".join("{0x%04X, 0x%02X}," % p for p in pairs[i:i + 8]) for i in range(0, len(pairs), 8))))
        for name, t in (("Ctype", ctype), ("Lower", lower), ("Unacc", unacc), ("Upper", upper)):
            w("const u8 kSet%d%s[256] = {\n%s\n};" % (s, name, hex_rows(t)))
        w("")
    for code, (attr, s) in ATTRIBUTES.items():
        w("const u8 kAttr_%s[256] = {\n%s\n};" % (code, hex_rows(attr)))
    w("")
    w("const SetTables kSets[kSetCount + 1] = {\n    {nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},")
    for s in sorted(SETS):
        w("    {kSet%dUnicode, kSet%dFrom, %d, kSet%dCtype, kSet%dLower, kSet%dUnacc, kSet%dUpper}," % (
            s, s, 256 + len(BEST_FIT.get(s, {})), s, s, s, s))
    w("};")
    w("")
    w("const u8* const kLanguageAttributes[40] = {\n    nullptr,")
    for number, code, s in LANGUAGES:
        w("    kAttr_%s,  // %d" % (code, number))
    w("};")
    w("")
    for (s, kind), (to, frm) in sorted(PAGES.items()):
        w("const u8 kPage%d_%s_to[256] = {\n%s\n};" % (s, kind, hex_rows(to)))
        w("const u8 kPage%d_%s_from[256] = {\n%s\n};" % (s, kind, hex_rows(frm)))
    w("const u8 kPageRomanianMac_to[256] = {\n%s\n};" % hex_rows(ROMANIAN_MAC[0]))
    w("const u8 kPageRomanianMac_from[256] = {\n%s\n};" % hex_rows(ROMANIAN_MAC[1]))
    w("")
    w("const PlatformPage kPlatformPages[kSetCount + 1][4] = {")
    w("    {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}},")
    for s in sorted(SETS):
        cells = []
        for kind in ("dos", "iso", "mac", "win"):
            if (s, kind) in PAGES:
                cells.append("{kPage%d_%s_to, kPage%d_%s_from}" % (s, kind, s, kind))
            else:
                cells.append("{nullptr, nullptr}")
        w("    {" + ", ".join(cells) + "},")
    w("};")
    w("const PlatformPage kRomanianMac = {kPageRomanianMac_to, kPageRomanianMac_from};")
    w("")
    rows = vietnamese_composition()
    w("const VietnameseLetter kVietnameseLetters[] = {")
    for c, base, mark in rows:
        w("    {0x%02X, 0x%02X, 0x%02X}," % (c, base, mark))
    w("};")
    w("const u32 kVietnameseLetterCount = %d;" % len(rows))
    w("")
    digraph_sets = sorted(SETS)
    for s in digraph_sets:
        rows = digraphs(s)
        w("const DigraphForm kDigraphs%d[] = {" % s)
        for c, form in rows:
            w('    {0x%02X, "%s"},' % (c, form.replace("\\", "\\\\").replace('"', '\\"')))
        w("};")
    w("const DigraphTable kDigraphTables[kSetCount + 1] = {")
    for s in range(11):
        if s in digraph_sets:
            w("    {kDigraphs%d, %d}," % (s, len(digraphs(s))))
        else:
            w("    {nullptr, 0},")
    w("};")
    w("")
    w("}  // namespace pl::tables")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
