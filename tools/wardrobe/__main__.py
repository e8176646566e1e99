"""Run from the repository's root: /usr/bin/python3 -m tools.wardrobe COMMAND"""

import argparse
from pathlib import Path

from . import HAIR_COLOURS, ITEMS, figure_svg
from .export import export
from .sheets import write_sheets


def main():
    parser = argparse.ArgumentParser(prog="tools.wardrobe", description="Draws the figure and her clothes.")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("build", help="rewrite the wardrobe's art and profiles under assets/")
    sheets = commands.add_parser("sheets", help="render contact sheets")
    sheets.add_argument("folder", type=Path)
    sheets.add_argument("--seed", type=int, default=1, help="chooses the random outfits")
    figure = commands.add_parser("figure", help="print a dressed figure as SVG")
    figure.add_argument("ids", type=int, nargs="+")
    figure.add_argument("--hair-colour", type=int, default=0, choices=range(len(HAIR_COLOURS)))
    figure.add_argument("--tucked", action="store_true")
    arguments = parser.parse_args()

    if arguments.command == "build":
        export(Path(__file__).resolve().parents[2] / "assets")
    elif arguments.command == "sheets":
        write_sheets(arguments.folder, arguments.seed)
    elif unknown := [str(item_id) for item_id in arguments.ids if item_id not in ITEMS]:
        parser.error(f"no item has the id {', '.join(unknown)}")
    else:
        print(figure_svg(arguments.ids, arguments.hair_colour, arguments.tucked), end="")


main()
