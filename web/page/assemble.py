#!/usr/bin/env python3
"""Assembles the web page into one self-contained HTML file.

Inlines the styles, the page's script, the SINGLE_FILE WebAssembly module
(a classic script defining createTexwater) and the window's pictures as
data: URLs, so that the file opens from file:// with no server and requests
nothing. The window's layout (positions, captions, fonts, colours and
stacking order of its 39 controls) is read from the window's own layout
table, ui/layout.cpp, so the page and the window never disagree.

Usage: assemble.py --template T --style S --script J --module M
                   --table-view H --table-script J --table-stream J --table-worker J
                   --layout ui/layout.cpp --form ui/tform1.h
                   --triangle P --logo P --arrow P --logo-host HOST --output O
"""

import argparse
import base64
import json
import pathlib
import re
import sys

# MIME types of the pictures the window is built with.
PICTURE_TYPES = {".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".bmp": "image/bmp", ".png": "image/png"}

# TControlLayout's defaults (ui/layout.h) for the settings an entry leaves out.
LABEL_DEFAULTS = {"Caption": "", "FontColor": "clWindowText", "Background": "Window", "Color": "clActiveCaption"}
SHAPE_DEFAULTS = {"Shape": "Rectangle", "Brush": "clWhite", "Pen": "clBlack"}


def data_url(path):
    kind = PICTURE_TYPES[pathlib.Path(path).suffix.lower()]
    return "data:%s;base64,%s" % (kind, base64.b64encode(pathlib.Path(path).read_bytes()).decode("ascii"))


def control_kinds(form_header):
    """Control name -> picture, label or shape, from TForm1's field types."""
    kinds = {}
    for kind, name in re.findall(r"\bT(Picture|Label|Shape)\*\s+(\w+)\s*=", form_header):
        kinds[name] = kind.lower()
    return kinds


def font_specs(layout_source):
    """Named TFontSpec constants: name -> {face, size, bold, underline}."""
    fonts = {}
    for name, body in re.findall(r"constexpr TFontSpec (\w+)\{([^}]*)\}", layout_source):
        parts = [p.strip() for p in body.split(",")]
        fonts[name] = {
            "face": "Courier" if parts[0].endswith("Courier") else "MSSansSerif",
            "size": int(parts[1]),
            "bold": len(parts) > 2 and parts[2] == "true",
            "underline": len(parts) > 3 and parts[3] == "true",
        }
    return fonts


def setting_value(text, fonts):
    text = text.strip()
    if text.startswith('"'):
        return json.loads(text)
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    if text in ("true", "false"):
        return text == "true"
    if text in fonts:
        return fonts[text]
    return text.split("::")[-1]  # C::clBlue -> clBlue, TPictureId::Arrow -> Arrow


def window_layout(layout_source, kinds):
    """The window's settings and its controls in creation (stacking) order."""
    fonts = font_specs(layout_source)
    setting = re.compile(r'\.(\w+)\s*=\s*("(?:[^"\\]|\\.)*"|[\w:]+)')

    window_text = re.search(r"kWindowLayout\{(.*?)\};", layout_source, re.S).group(1)
    window = {k: setting_value(v, fonts) for k, v in setting.findall(window_text)}

    table = re.search(r"kControlLayout\{\{(.*)\}\};", layout_source, re.S).group(1)
    controls = []
    for entry in re.split(r"\n\s*\{(?=\.Name)", "\n" + table)[1:]:
        control = {k: setting_value(v, fonts) for k, v in setting.findall(entry) if k != "Field"}
        control["Kind"] = kinds[control["Name"]]
        defaults = {"label": LABEL_DEFAULTS, "shape": SHAPE_DEFAULTS}.get(control["Kind"], {})
        for key, value in defaults.items():
            control.setdefault(key, value)
        if control["Kind"] == "label":
            control.setdefault("Font", window["Font"])
        control.setdefault("Visible", True)
        controls.append(control)
    return window, controls


def script_text(path):
    # An inline script ends at the first "</script"; no legitimate use of it
    # needs the slash unescaped.
    return pathlib.Path(path).read_text(encoding="utf-8").replace("</script", "<\\/script")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("template", "style", "script", "module", "table-view", "table-script", "table-stream",
                   "table-worker", "layout", "form",
                   "triangle", "logo", "arrow", "logo-host", "output"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()

    layout_source = pathlib.Path(args.layout).read_text(encoding="utf-8")
    kinds = control_kinds(pathlib.Path(args.form).read_text(encoding="utf-8"))
    window, controls = window_layout(layout_source, kinds)
    if len(controls) != len(kinds):
        sys.exit("assemble.py: read %d controls from %s, TForm1 has %d" % (len(controls), args.layout, len(kinds)))

    site = {
        "window": window,
        "controls": controls,
        "logoAddress": "http://%s/joomla/page" % args.logo_host,
        # The triangle and the logo are in the page once, as its <img>s; the
        # script paints those. The arrow is only ever painted.
        "pictures": {"Arrow": data_url(args.arrow)},
    }
    address_caption = next(c["Caption"] for c in controls if c["Name"] == "LabDorvan")
    replacements = {
        "STYLE": pathlib.Path(args.style).read_text(encoding="utf-8"),
        "SITE_JSON": json.dumps(site, separators=(",", ":")).replace("</", "<\\/"),
        "MODULE": script_text(args.module),
        "SCRIPT": script_text(args.script),
        "TABLE_VIEW": pathlib.Path(args.table_view).read_text(encoding="utf-8"),
        "TABLE_SCRIPT": script_text(args.table_script),
        "TABLE_STREAM": script_text(args.table_stream),
        # Not run on the page: the Table view's worker is made of its text.
        "TABLE_WORKER": script_text(args.table_worker),
        "TRIANGLE_URL": data_url(args.triangle),
        "LOGO_URL": data_url(args.logo),
        "ADDRESS_CAPTION": address_caption,
        "ADDRESS_URL": "http://" + address_caption,
        "LOGO_ADDRESS": site["logoAddress"],
        "LOGO_NAME": next(c["ReadableName"] for c in controls if c["Name"] == "Kavro_logo"),
        "TRIANGLE_NAME": next(c["ReadableName"] for c in controls if c["Name"] == "Image1"),
    }
    page = pathlib.Path(args.template).read_text(encoding="utf-8")
    # One pass, so that nothing inserted is itself searched for placeholders.
    page = re.sub(r"@(\w+)@", lambda m: replacements[m.group(1)], page)
    out = pathlib.Path(args.output)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
