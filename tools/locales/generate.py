"""Writes the codes of the languages, regions and scripts that iso-codes and ICU know, and their reference data.

The codes become LocaleCodes.h and LocaleCodes.cpp in OUTPUT_FOLDER. The reference data, each code with its
English name, becomes the four resources that the game reads: configs/Configs/Localization/ISO-639.json and
its siblings in ASSET_FOLDER, which the asset build adds to the game's assets.

usage: generate.py OUTPUT_FOLDER ASSET_FOLDER ISO_CODES_JSON_FOLDER ICU_VERSION
"""

import ctypes
import json
import pathlib
import sys

output, assets, iso_codes = map(pathlib.Path, sys.argv[1:4])
icu_major = sys.argv[4].split(".")[0]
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

header = ['#pragma once\n#include "content/localisation/locales/Locale.h"\nnamespace plumette {']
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


def write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    if not file.exists() or file.read_text(encoding="utf-8") != text:
        file.write_text(text, encoding="utf-8")


def resource(name, key, rows, fields):
    """One list of reference data, the codes written as in their standard, numbers by enumerator name."""
    items = [{"Name": row[-1]} | {field: code for field, code in zip(fields, row) if code} for row in rows]
    text = json.dumps({key: items}, ensure_ascii=False, indent=1) + "\n"
    write(assets / "configs" / "Configs" / "Localization" / f"{name}.json", text)


regions = countries + areas
enumeration("LanguageCodes::ISO6391", "Alpha2", languages, 0)
enumeration("LanguageCodes::ISO6392", "Alpha3B", languages, 1)
enumeration("LanguageCodes::ISO6392", "Alpha3T", languages, 2)
enumeration("RegionCodes::ISO31662", "Alpha2", regions, 0)
enumeration("RegionCodes::ISO31662", "Alpha3", regions, 1)
enumeration("RegionCodes::UNM49", "Numeric", regions, 2)
enumeration("RegionCodes::ISO31662", "Numeric", countries, 2)
enumeration("ScriptCodes::ISO15924", "Alpha4", scripts, 0)
enumeration("ScriptCodes::ISO15924", "Numeric", script_numbers, 0)

resource("ISO-639", "ISO-639", languages, ["Alpha2", "Alpha3B", "Alpha3T"])
resource("ISO-3166", "ISO-3166", countries, ["Alpha2", "Alpha3", "Numeric"])
# The UN's list names the countries again, by number alone; the game adds only the areas that are no country.
resource("UN-M49", "UN-M.49", areas, ["Alpha2", "Alpha3", "Numeric"])
resource("ISO-15924", "ISO-15924", scripts, ["Alpha4"])

for name, lines in ("LocaleCodes.h", header), ("LocaleCodes.cpp", source):
    write(output / name, "\n".join(lines) + "\n}\n")
