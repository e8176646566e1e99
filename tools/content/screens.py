"""What a tutorial can point at, read from the screen files. The keys' form is in src/ui/frame/TutorialMenuProvider.h."""

from functools import cache
from xml.etree import ElementTree

from . import ASSETS

HUD_FILES = {"TopHUDView": "UI.HUD.Top", "BottomHUDView": "UI.HUD.Bottom"}
CONTAINERS = ("CellContainer", "DynamicCellContainer")


@cache
def _files():
    return {path.stem: path for path in (ASSETS / "screens").rglob("*.xml")}


def _with_templates(element):
    """The element, all under it, and all that their templates bring."""
    for each in element.iter():
        yield each
        if each.get("use") in _files():
            yield from _elements(each.get("use"))


@cache
def _elements(address):
    return list(_with_templates(ElementTree.parse(_files()[address]).getroot()))


def _groups(elements):
    """The keys of each element provider."""
    return [
        (group.get("id"), {entry.get("key") for entry in group})
        for group in elements
        if group.tag == "TutorialUIElementProvider"
    ]


def _is_list(element, name):
    holds_cells = any(child.tag in CONTAINERS for child in element)
    return element.get("providerName", element.get("name") if holds_cells else None) == name


def _cell_keys(cell_list):
    templates = {
        address
        for element in cell_list.iter()
        for attribute, address in element.items()
        if attribute == "cellTemplate" or attribute.endswith("CellAsset")
    }
    return {key for address in templates for _, keys in _groups(_elements(address)) for key in keys}


def find_fault(menu, key, values):
    """Why the key leads nowhere in that menu, or None. `values` are the texts and ids that a cell may be asked by."""
    address = HUD_FILES.get(menu, f"UI.Menus.{menu}")
    if address not in _files():
        return f"there is no menu {menu}"
    elements = _elements(address)
    if not any(element.tag == "TutorialMenuProvider" for element in elements):
        return f"{address} has no TutorialMenuProvider"

    group, _, rest = key.partition("::")
    if group != "cell":
        found = any(name == group and rest in keys for name, keys in _groups(elements))
        return None if found else f"{address} has no element {key}"

    name, query, part = (rest.split("::") + ["", ""])[:3]
    kind, _, value = query.partition("/")
    cell_list = next((element for element in elements if _is_list(element, name)), None)
    if cell_list is None:
        return f"{address} has no list {name}"
    if not (value.isdigit() if kind == "i" else kind in ("p", "v") and value in values):
        return f"no cell of {name} answers to {query}"
    if part and part not in _cell_keys(cell_list):
        return f"the cells of {name} have no element {part}"
    return None
