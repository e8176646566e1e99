#!/usr/bin/python3
"""Draws the icons and backgrounds into assets/art. The build does not run this; commit what it writes."""
import glyphs
import headers
import packs
import places
import swatches
import treasure

for family in (glyphs, treasure, headers, swatches, packs, places):
    family.make()
