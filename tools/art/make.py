#!/usr/bin/python3
"""Draws the icons and backgrounds into assets/art, and the pictures of the game's own icon into desktop/icons.
The build does not run this; commit what it writes."""
import emblem
import glyphs
import headers
import packs
import places
import swatches
import treasure

for family in (glyphs, treasure, headers, swatches, packs, places, emblem):
    family.make()
