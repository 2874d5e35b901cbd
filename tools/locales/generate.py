"""Writes LocaleCodes.h and LocaleCodes.cpp: the languages, regions and scripts that iso-codes and ICU know.

usage: generate.py OUTPUT_FOLDER ISO_CODES_JSON_FOLDER ICU_VERSION
"""

import ctypes
import json
import pathlib
import sys

output, iso_codes = map(pathlib.Path, sys.argv[1:3])
icu_major = sys.argv[3].split(".")[0]
icu = ctypes.CDLL(f"libicuuc.so.{icu_major}")


def standard(number):
    return json.loads((iso_codes / f"iso_{number}.json").read_text(encoding="utf-8"))[number]


def english_name(part, locale):
    name = ctypes.create_string_buffer(512)
    status = ctypes.c_int()
    length = icu[f"uloc_getDisplay{part}_{icu_major}"](locale.encode(), b"en", name, 256, ctypes.byref(status))
    return name.raw[: 2 * length].decode("utf-16")


def icu_scripts():
    short_name = icu[f"uscript_getShortName_{icu_major}"]
    short_name.restype = ctypes.c_char_p
    return [code.decode() for code in map(short_name, range(500)) if code]


# A row holds its codes, with None for a missing one, and then its English name.
languages = [
    (e.get("alpha_2"), e.get("bibliographic", e["alpha_3"])[:3], e.get("bibliographic") and e["alpha_3"], e["name"])
    for e in standard("639-2")
]
countries = [(e["alpha_2"], e["alpha_3"], "_" + e["numeric"], e["name"]) for e in standard("3166-1")]
area_names = {f"{n:03}": english_name("Country", f"und_{n:03}") for n in range(1, 1000)}
areas = [(None, None, "_" + number, name) for number, name in area_names.items() if name not in ("", number)]
script_names = {code: english_name("Script", "und_" + code) for code in icu_scripts()}
scripts = list((script_names | {e["alpha_4"]: e["name"] for e in standard("15924")}).items())
script_numbers = [("_" + e["numeric"],) for e in standard("15924")]

header = ['#pragma once\n#include "content/localisation/locales/ReferenceData.h"\nnamespace plumette {']
source = ['#include "LocaleCodes.h"\nnamespace plumette {']


def enumeration(space, name, rows, column):
    # PLRD has always been numbered before PIQD.
    codes = sorted({row[column].upper() for row in rows if row[column]}, key=lambda c: c.replace("PLRD", "PIQ"))
    codes.insert(0, "None")
    header.append(f"namespace {space} {{ enum class {name} : int {{ {', '.join(codes)} }}; }}")
    entries = ", ".join(f'{{{name}::{code}, "{code}"}}' for code in codes)
    source.append(
        f"namespace {space} {{ std::span<const Enumerator<{name}>> ListEnumerators({name}) {{\n"
        f"static constexpr Enumerator<{name}> kTable[] = {{{entries}}};\nreturn kTable; }} }}"
    )
    return f"{space}::{name}"


def table(function, rows, columns):
    types = [enumeration(space, name, rows, i) for i, (space, name) in enumerate(columns)]
    lines = []
    for *codes, name in rows:
        numbers = ", ".join(f"int({t}::{code.upper() if code else 'None'})" for t, code in zip(types, codes))
        lines.append(f"{{{{{numbers}}}, {json.dumps(name, ensure_ascii=False)}}},")
    source.append(f"std::span<const ReferenceData::Row> ReferenceData::{function}() {{")
    source.extend(["static constexpr Row kRows[] = {", *lines, "};\nreturn kRows; }"])


table("Languages", languages,
      [("LanguageCodes::ISO6391", "Alpha2"), ("LanguageCodes::ISO6392", "Alpha3B"), ("LanguageCodes::ISO6392", "Alpha3T")])
table("Regions", countries + areas,
      [("RegionCodes::ISO31662", "Alpha2"), ("RegionCodes::ISO31662", "Alpha3"), ("RegionCodes::UNM49", "Numeric")])
table("Scripts", scripts, [("ScriptCodes::ISO15924", "Alpha4")])
enumeration("RegionCodes::ISO31662", "Numeric", countries, 2)
enumeration("ScriptCodes::ISO15924", "Numeric", script_numbers, 0)

output.mkdir(parents=True, exist_ok=True)
for name, lines in ("LocaleCodes.h", header), ("LocaleCodes.cpp", source):
    file, text = output / name, "\n".join(lines) + "\n}\n"
    if not file.exists() or file.read_text(encoding="utf-8") != text:
        file.write_text(text, encoding="utf-8")
