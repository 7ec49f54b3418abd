"""Where the generated files go."""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
ASSETS = "Assets/ResourcesData"
LINE_WIDTH = 120
# What has been written since the list was last emptied, from the content folder.
written = []


def write(path, data):
    """`path` is from the content folder, as templates refer to it."""
    written.append(str(path))
    file = CONTENT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data.encode() if isinstance(data, str) else data)


def write_json(path, value):
    write(path, _format(value, "") + "\n")


def _format(value, indent):
    """One line for a component and for whatever else is short, so that the files can be read and compared."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(indent + flat) <= LINE_WIDTH or not isinstance(value, (dict, list)) or "type" in value:
        return flat
    inner = indent + " "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + _format(item, inner) for item in value) + "]"
    return "{" + f",\n{inner}".join(f'"{key}": {_format(item, inner)}' for key, item in value.items()) + "}"
