"""What a cut says about itself, besides how it is drawn."""

from dataclasses import dataclass
from enum import Enum, auto
from typing import Callable

# No long coat goes round a ball gown or a cape, so both take this slot and each replaces the other.
SWEEP = "sweep"


class Display(Enum):
    """How an item is shown in its thumbnail."""

    ALONE = auto()
    PAIR = auto()
    ON_FEET = auto()
    ON_LEGS = auto()
    ON_NECK = auto()
    ON_WRIST = auto()
    HAIR = auto()
    FACE = auto()


@dataclass(frozen=True)
class Cut:
    draw: Callable
    category: str
    subcategory: str | None
    slots: tuple
    hides: str | None = None
    display: Display = Display.ALONE
    forces_tucking: bool = False


def family(category, *slots, **shared):
    """Makes the decorator for one kind of cut: `@dress("midi")`."""

    def of_subcategory(subcategory, **own):
        return lambda draw: Cut(draw, category, subcategory, slots, **shared, **own)

    return of_subcategory
