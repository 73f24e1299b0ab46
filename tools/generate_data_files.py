#!/usr/bin/python3
"""Writes the suite's data files into data/, or checks the committed ones.

The nine element files (an_data, aw_data, aro_data, ka_data, la_data,
ma_data, kab_data, lab_data, mab_data) hold one record per element 1 to 92:
a heading ending with ";", then "symbol=value;" per element. Line and edge
energies come from xraylib, atomic weights from the calculators' element
table, densities from xraylib with a few handbook corrections. The material
and gas libraries data.blk and data.gas are computed from
library_materials.txt and library_gases.txt with the calculators' rules.

Run with Debian's interpreter, which has python3-xraylib:
    /usr/bin/python3 tools/generate_data_files.py            # write data/
    /usr/bin/python3 tools/generate_data_files.py --check    # compare, exit 1 on any difference
"""

import argparse
import itertools
import math
import pathlib
import re
import sys

import xraylib

TOOLS = pathlib.Path(__file__).resolve().parent
REPOSITORY = TOOLS.parent
ELEMENT_TABLE = REPOSITORY / "calculators" / "core" / "element_table.cpp"
MATERIALS = TOOLS / "library_materials.txt"
GASES = TOOLS / "library_gases.txt"

ELEMENT_COUNT = 92
NUMBER_CAPACITY = 9       # characters of a numeric value text
LABEL_CAPACITY = 19       # characters of an element label
SEMICOLON_SCAN_LIMIT = 3000
LIBRARY_NAME_CAPACITY = 19

NAMES = """Hydrogen Helium Lithium Beryllium Boron Carbon Nitrogen Oxygen Fluorine Neon
Sodium Magnesium Aluminium Silicon Phosphorus Sulfur Chlorine Argon Potassium Calcium
Scandium Titanium Vanadium Chromium Manganese Iron Cobalt Nickel Copper Zinc
Gallium Germanium Arsenic Selenium Bromine Krypton Rubidium Strontium Yttrium Zirconium
Niobium Molybdenum Technetium Ruthenium Rhodium Palladium Silver Cadmium Indium Tin
Antimony Tellurium Iodine Xenon Caesium Barium Lanthanum Cerium Praseodymium Neodymium
Promethium Samarium Europium Gadolinium Terbium Dysprosium Holmium Erbium Thulium Ytterbium
Lutetium Hafnium Tantalum Tungsten Rhenium Osmium Iridium Platinum Gold Mercury
Thallium Lead Bismuth Polonium Astatine Radon Francium Radium Actinium Thorium
Protactinium Uranium""".split()

# Densities (g/cm3) where xraylib's value is not that of the element's usual
# condensed form at room temperature (CRC Handbook of Chemistry and Physics),
# or where the simulators' built-in specimen names a value of its own: typing
# the atomic number of a built-in film must give back the density it shows,
# or the film loses its name. Gases keep xraylib's gas density.
DENSITY_CORRECTIONS = {
    6: "2.25",   # graphite; xraylib's 2.0 is neither graphite nor diamond
    13: "2.69",  # the built-in aluminium film; xraylib gives 2.6989
    14: "2.34",  # the built-in silicon substrate; xraylib gives 2.33
    34: "4.81",  # grey (trigonal) selenium; xraylib gives 4.5
    35: "3.12",  # bromine is a liquid; xraylib gives the vapour's density
    74: "19.1",  # the built-in tungsten film; xraylib gives 19.3
}


def read_element_table():
    """(Z, symbol, atomic weight text) from the calculators' ElementTable."""
    rows = re.findall(r'\{(\d+), "([A-Za-z]+)", ([0-9.]+)\}', ELEMENT_TABLE.read_text())
    table = [(int(z), symbol, weight) for z, symbol, weight in rows]
    if [row[0] for row in table] != list(range(1, ELEMENT_COUNT + 1)):
        sys.exit(f"{ELEMENT_TABLE}: expected the 92 rows of the element table in order")
    return table


def line(z, code):
    """Line energy in keV; 0 where xraylib has none."""
    try:
        return xraylib.LineEnergy(z, code)
    except ValueError:
        return 0.0


def edge(z, shell):
    """Absorption-edge energy in keV; 0 where xraylib has none."""
    try:
        return xraylib.EdgeEnergy(z, shell)
    except ValueError:
        return 0.0


# Lines and edges per range of Z. The L values are used only from Z = 11 and
# the M values only from Z = 41; below, the records hold 0.

def k_line(z):
    # K-alpha (the K-L2 and K-L3 lines weighted by their rates); for Z <= 10
    # xraylib gives the unresolved K line under the same code.
    return line(z, xraylib.KA_LINE)


def l_line(z):
    if z >= 20:
        return line(z, xraylib.LA1_LINE)
    if z >= 16:
        return line(z, xraylib.LL_LINE)
    if z >= 11:
        # L(x): L-eta (L2-M1). lab_data holds the L2 edge for these elements,
        # and L-eta is the line an L2 vacancy emits, so line and edge belong
        # together; these elements have no 3d electrons for L-alpha.
        return line(z, xraylib.LE_LINE)
    return 0.0


def m_line(z):
    if z >= 57:
        return line(z, xraylib.MA1_LINE)
    if z >= 41:
        return line(z, xraylib.MG_LINE)
    return 0.0


def k_edge(z):
    return edge(z, xraylib.K_SHELL)


def l_edge(z):
    if z >= 16:
        return edge(z, xraylib.L3_SHELL)
    if z >= 11:
        return edge(z, xraylib.L2_SHELL)
    return 0.0


def m_edge(z):
    if z >= 57:
        return edge(z, xraylib.M4_SHELL)
    if z >= 41:
        # M(x)ab: the M3 edge, whose vacancy emits M-gamma (M3-N5), the line
        # ma_data holds for these elements; they have no 4f electrons for M-alpha.
        return edge(z, xraylib.M3_SHELL)
    return 0.0


def energy_text(kev):
    """keV to four decimals, trailing zeros dropped; "0" for a missing value."""
    return f"{kev:.4f}".rstrip("0").rstrip(".") or "0"


def density_text(z):
    if z in DENSITY_CORRECTIONS:
        return DENSITY_CORRECTIONS[z]
    return f"{xraylib.ElementDensity(z):.6g}"


def element_file(heading, values, table, capacity=NUMBER_CAPACITY):
    """A heading ending with ";", then "symbol=value;" for Z = 1 to 92."""
    text = heading + ";\n"
    for (z, symbol, _), value in zip(table, values):
        if len(value) > capacity or ";" in value or "=" in value:
            sys.exit(f"value {value!r} of Z = {z} does not fit a record")
        text += f"{symbol}={value};\n"
    if text.count(";", 0, SEMICOLON_SCAN_LIMIT) < ELEMENT_COUNT + 1:
        sys.exit(f"{heading}: record 92 lies beyond character {SEMICOLON_SCAN_LIMIT}")
    return text


def element_files(table):
    zs = [row[0] for row in table]

    def energies(function):
        return [energy_text(function(z)) for z in zs]

    labels = [f"{symbol} ({name})" for (_, symbol, _), name in zip(table, NAMES)]
    return {
        "an_data": element_file("AN_DATA: symbol and name of the elements 1 to 92", labels, table,
                                LABEL_CAPACITY),
        "aw_data": element_file("AW_DATA: atomic weight (g/mol), the calculators' element table",
                                [row[2] for row in table], table),
        "aro_data": element_file("ARO_DATA: density (g/cm3) of the solid, liquid or gaseous element "
                                 "at room temperature", [density_text(z) for z in zs], table),
        "ka_data": element_file("KA_DATA: K-alpha line energy (keV), the K line up to Z 10, xraylib",
                                energies(k_line), table),
        "la_data": element_file("LA_DATA: L line energy (keV), L-alpha1 from Z 20, L-l for Z 16 to 19, "
                                "L-eta for Z 11 to 15, xraylib", energies(l_line), table),
        "ma_data": element_file("MA_DATA: M line energy (keV), M-alpha1 from Z 57, M-gamma for Z 41 "
                                "to 56, xraylib", energies(m_line), table),
        "kab_data": element_file("KAB_DATA: K absorption-edge energy (keV), xraylib",
                                 energies(k_edge), table),
        "lab_data": element_file("LAB_DATA: L absorption-edge energy (keV), L3 from Z 16, L2 for Z 11 "
                                 "to 15, xraylib", energies(l_edge), table),
        "mab_data": element_file("MAB_DATA: M absorption-edge energy (keV), M4 from Z 57, M3 for Z 41 "
                                 "to 56, xraylib", energies(m_edge), table),
    }


def round_to_five_digits(x):
    """The calculators' five-significant-digit rounding, halves up."""
    t = x * 1e10
    k = 0
    while True:
        t /= 10
        k += 1
        if t < 100000:
            break
    r = math.ceil(t) if t - math.floor(t) >= 0.5 else math.floor(t)
    return r / 10 ** (10 - k)


def parse_formula(formula):
    """"Al2O3" or "Cu70Zn30" to [(symbol, quantity)]; a missing quantity is 1."""
    parts = re.findall(r"([A-Z][a-z]?)([0-9.]*)", formula)
    if "".join(s + q for s, q in parts) != formula:
        sys.exit(f"cannot read the formula {formula!r}")
    return [(symbol, float(quantity) if quantity else 1.0) for symbol, quantity in parts]


def library_lines(path):
    for text in path.read_text().splitlines():
        if text.strip() and not text.startswith("#"):
            yield [field.strip() for field in text.split("|")]


def library_file(heading, records, closing):
    """The bracketed-record syntax, each record preceded by two line feeds."""
    text = heading
    for name, values in records:
        if len(name) > LIBRARY_NAME_CAPACITY or any(c in name for c in "[];"):
            sys.exit(f"library name {name!r} does not fit")
        text += f"\n\n[{name}]"
        for key, value in values:
            if len(value) > NUMBER_CAPACITY:
                sys.exit(f"{name}: value {value!r} is too long")
            text += f"\n {key}={value};"
    return text + closing


def material_library(table, densities):
    weights = {symbol: float(weight) for _, symbol, weight in table}
    numbers = {symbol: z for z, symbol, _ in table}
    records = []
    for name, basis, formula, density, _source in library_lines(MATERIALS):
        parts = parse_formula(formula)
        if basis == "atoms":
            quantities = [(symbol, q) for symbol, q in parts]
        elif basis == "wt%":
            # weight proportions turned into atom proportions, as the
            # calculator's Weight % mode does
            quantities = [(symbol, q / weights[symbol]) for symbol, q in parts]
        else:
            sys.exit(f"{name}: unknown basis {basis!r}")
        total = sum(q for _, q in quantities)
        mean_z = round_to_five_digits(sum(numbers[s] * q for s, q in quantities) / total)
        mean_a = sum(weights[s] * q for s, q in quantities) / total
        if density == "-":
            if len(parts) != 1:
                sys.exit(f"{name}: only a pure element takes its density from aro_data")
            density = densities[numbers[parts[0][0]] - 1]
        records.append((name, [("AN", f"{mean_z:.8g}"), ("AW", f"{mean_a:.8g}"), ("TD", density)]))
    return library_file("Material library: mean atomic number AN, atomic weight AW (g/mol) "
                        "and density TD (g/cm3) *", records, "\n\n*** End of library ***\n")


def gas_library(table):
    weights = {symbol: float(weight) for _, symbol, weight in table}
    numbers = {symbol: z for z, symbol, _ in table}
    records = []
    for name, components in library_lines(GASES):
        mixture = []
        for component in components.split(","):
            formula, percent = component.split()
            atoms = parse_formula(formula)
            count = sum(q for _, q in atoms)
            z = round_to_five_digits(sum(numbers[s] * q for s, q in atoms) / count)
            density = sum(weights[s] * q for s, q in atoms) / 22.4  # g/l at 0 C, 760 Torr
            mixture.append((z, density, float(percent)))
        total = sum(c for _, _, c in mixture)
        mean_z = round_to_five_digits(sum(z * c for z, _, c in mixture) / total)
        mean_density = sum(d * c for _, d, c in mixture) / total
        records.append((name, [("AN", f"{mean_z:.8g}"), ("GD", f"{mean_density:.4g}")]))
    return library_file("Gas library: mean atomic number AN and density GD (g/l at 760 Torr) *",
                        records, "\n\n*** End of library ***\n")


def all_files():
    table = read_element_table()
    files = element_files(table)
    densities = [density_text(z) for z, _, _ in table]
    files["data.blk"] = material_library(table, densities)
    files["data.gas"] = gas_library(table)
    return files


def check(directory, files):
    differing = 0
    for name, expected in files.items():
        path = directory / name
        if not path.is_file():
            print(f"{path}: missing")
            differing += 1
            continue
        actual = path.read_bytes().decode("latin-1")
        if actual == expected:
            continue
        differing += 1
        actual_lines, expected_lines = actual.splitlines(), expected.splitlines()
        if actual_lines == expected_lines:
            print(f"{path}: differs in its line ends")
            continue
        for number, (have, want) in enumerate(
                itertools.zip_longest(actual_lines, expected_lines, fillvalue="(end of file)"), start=1):
            if have != want:
                print(f"{path}:{number}: {have!r}, expected {want!r}")
                break
    return differing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory", nargs="?", default=REPOSITORY / "data", type=pathlib.Path)
    parser.add_argument("--check", action="store_true",
                        help="compare the files in the directory with freshly generated ones")
    arguments = parser.parse_args()
    files = all_files()
    if arguments.check:
        differing = check(arguments.directory, files)
        if differing:
            print(f"{differing} data file(s) differ from xraylib and the tables; "
                  f"regenerate with {pathlib.Path(__file__).name}")
            return 1
        print(f"{len(files)} data files agree with xraylib and the tables")
        return 0
    arguments.directory.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (arguments.directory / name).write_bytes(text.encode("latin-1"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
