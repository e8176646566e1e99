"""Tools that work from the shipped profiles and parameters."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def resource(path):
    return json.loads((ASSETS / "resources" / f"{path}.json").read_text())


def profiles(key):
    """One type's profiles, by id."""
    return {profile["id"]: profile for profile in resource(f"Profiles/{key}")[key]}


def meets(garment, requirement):
    """Whether a clothes profile meets a challenge's requirement, such as "red-dresses"."""
    traits = [str(garment["id"]), garment["category"], *garment.get("colors", []), *garment.get("descriptors", [])]
    return all(part in traits for part in requirement.split("-"))
