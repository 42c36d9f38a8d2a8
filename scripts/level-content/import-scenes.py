#!/usr/bin/env python3
# One-off importer: turns level scenes (content/Scenes/NAME.json) into level maps
# (content/Levels/NAME.tmj) that tools/levelconv turns back into the same scenes. It was used to move
# the first levels into maps and can be rerun when a level scene was changed by hand; the maps are the
# source from then on. It knows the level templates under content/Prefabs/Levels: an object of the scene
# that is not a template copy must match one of them (see RULES) except in the template's fields, which
# become the map object's properties. Anything else stops the import with a message naming the object.
#
# Usage: scripts/level-content/import-scenes.py CONTENT_DIR NAME...
# Needs content/Levels/objecttypes.json (made by levelconv) for the property types. When the map editor
# is installed, each map is passed through it once so it is stored exactly as the editor saves it.
import json, math, os, re, shutil, subprocess, sys

PPU = 100  # editor pixels per world unit (the pictures' own resolution)

# Scene object name -> the template it was made from, and the map layer it goes on.
RULES = [
    (r"Main Camera", "Prefabs/Levels/LevelCamera", "View"),
    (r"Hills Near \d+", "Prefabs/Levels/HillsNear", "Background"),
    (r"Cloud \d+", "Prefabs/Levels/Cloud", "Background"),
    (r"Ground", "Prefabs/Levels/Ground", "Terrain"),
    (r"Wall .*", "Prefabs/Levels/Wall", "Terrain"),
    (r"PreEnd", "Prefabs/Levels/PreEnd", "Level"),
    (r"Destination", "Prefabs/Levels/Destination", "Level"),
    (r"Level", "Prefabs/Levels/LevelStart", "Level"),
]
# Children of these objects become objects of their own next to them (a map object has no children).
HOISTED = {"Ground"}
POINTS_FIELD = "_Points"
# Tilesets levelconv makes: objects drawn from one of their pictures show it in the editor.
TILESETS = ["Props.tsj", "Level.tsj"]
FLIP_X, FLIP_Y = 0x80000000, 0x40000000


class ImportError_(Exception):
    pass


def fail(where, what):
    raise ImportError_("%s: %s" % (where, what))


def r4(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v


class Importer:
    def __init__(self, content, name):
        self.content = content
        self.name = name
        with open(os.path.join(content, "Levels", "objecttypes.json")) as f:
            self.types = {t["name"]: {p["name"]: p for p in t["properties"]} for t in json.load(f)}
        self.templates = {}
        self.next_id = 1
        self.refs = []  # (property dict, path) to point at object ids once every object has one
        self.paths = {}
        self.tiles, self.tilesets = [], []
        gid = 1
        for ts in TILESETS:
            with open(os.path.join(content, "Levels", ts)) as f:
                doc = json.load(f)
            self.tilesets.append({"firstgid": gid, "source": ts})
            for t in doc["tiles"]:
                self.tiles.append(dict(t, gid=gid + t["id"], props={p["name"]: p["value"] for p in t.get("properties", [])}))
            gid += doc["tilecount"]

    def template(self, path):
        if path not in self.templates:
            with open(os.path.join(self.content, path + ".json")) as f:
                self.templates[path] = json.load(f)
        return self.templates[path]

    # ---- one scene object -> one map object ----
    def rule(self, entry):
        for pattern, tmpl, layer in RULES:
            if re.fullmatch(pattern, entry.get("name", "")):
                return tmpl, layer
        return None, None

    def to_object(self, entry, layer_path):
        where = "%s: '%s'" % (self.name, entry.get("name"))
        if "template" in entry:
            otype, props = entry["template"], self.overrides(entry, where)
        else:
            tmpl, _ = self.rule(entry)
            if tmpl:
                otype, props = tmpl, self.differences(entry, self.template(tmpl), where)
            elif len(entry.get("components", [])) == 1 and not entry.get("children"):
                comp = entry["components"][0]
                otype = comp["type"]
                props = [(k, v) for k, v in comp.items() if k != "type"]
                if "enabled" in comp:
                    fail(where, "a disabled component needs a template")
            else:
                fail(where, "matches no level template; add one (and a rule here) or a template copy")
        for key in ("tag", "layer"):
            if key in entry and "template" in entry:
                props.append((key.capitalize(), entry[key]))
        if entry.get("active") is False:
            props.append(("Active", False))
        pos = entry.get("position", [0, 0, 0])
        obj = {"id": self.next_id, "name": entry.get("name", ""), "type": otype, "visible": True,
               "x": r4((pos[0] - self.origin[0]) * PPU), "y": r4((self.origin[1] - pos[1]) * PPU),
               "width": 0, "height": 0, "rotation": 0}
        self.next_id += 1
        rot = entry.get("rotation", 0)
        if isinstance(rot, list):
            fail(where, "only turns about the view axis can be drawn in a map")
        obj["rotation"] = r4(-rot)
        if len(pos) > 2 and pos[2] != 0:
            props.append(("Z", pos[2]))
        tile = self.tile_for(otype, props, "template" in entry or self.rule(entry)[0])
        if tile:
            props = [(k, v) for k, v in props if not (k in tile["props"] and tile["props"][k] == v)]
            gid = tile["gid"]
            for field, flag in (("_FlipX", FLIP_X), ("_FlipY", FLIP_Y)):
                if (field, True) in props:
                    props.remove((field, True))
                    gid |= flag
            scale = entry.get("scale", [1, 1, 1])
            if scale != [1, 1, 1] and (otype.startswith("Prefabs/") or scale[2] != 1):
                fail(where, "only plain pictures can be scaled in a map")
            obj.update(gid=gid, width=r4(tile["imagewidth"] * scale[0]), height=r4(tile["imageheight"] * scale[1]))
        elif "scale" in entry:
            fail(where, "a scaled object needs a picture tile")
        points = [v for k, v in props if k == POINTS_FIELD]
        props = [(k, v) for k, v in props if k != POINTS_FIELD]
        if tile:
            pass
        elif points:
            obj["polyline"] = [{"x": r4(x * PPU), "y": r4(-y * PPU)} for x, y in points[0]]
        else:
            obj["point"] = True
        obj["properties"] = [self.property(otype, k, v, where) for k, v in props]
        if not obj["properties"]:
            del obj["properties"]
        self.paths[layer_path + entry.get("name", "")] = obj["id"]
        return obj

    def tile_for(self, otype, props, is_template):
        given = dict(props)
        for t in self.tiles:
            if t["type"] != otype:
                continue
            if all(given.get(k, self.template_value(otype, k) if is_template else None) == v for k, v in t["props"].items()):
                return t
        return None

    def template_value(self, path, field):
        for c in self.template(path).get("components", []):
            if field in c:
                return c[field]
        return None

    def overrides(self, entry, where):
        props = []
        for comp in entry.get("components", []):
            for k, v in comp.items():
                if k == "enabled":
                    fail(where, "cannot switch a template's component off from a map")
                if k != "type":
                    props.append((k, v))
        if entry.get("children"):
            fail(where, "a template copy with extra children cannot be drawn in a map")
        return props

    def differences(self, entry, tmpl, where):
        for key in ("tag", "layer", "active"):
            if entry.get(key) != tmpl.get(key):
                fail(where, "its %s differs from its template's" % key)
        children = [c for c in entry.get("children", []) if entry.get("name") not in HOISTED]
        if children != tmpl.get("children", []):
            fail(where, "its children differ from its template's")
        comps, tcomps = entry.get("components", []), tmpl.get("components", [])
        if [c["type"] for c in comps] != [c["type"] for c in tcomps]:
            fail(where, "its components differ from its template's")
        props = []
        for c, t in zip(comps, tcomps):
            for k in t:
                if k not in c:
                    fail(where, "its template sets %s.%s, the scene does not" % (t["type"], k))
            for k, v in c.items():
                if k not in t or t[k] != v:
                    props.append((k, v))
        return props

    def property(self, otype, name, value, where):
        if name in ("Z",):
            return {"name": name, "type": "float", "value": value}
        if name in ("Tag", "Layer"):
            return {"name": name, "type": "string", "value": value}
        if name == "Active":
            return {"name": name, "type": "bool", "value": value}
        field_type = self.types.get(otype, {}).get(name)
        if field_type is None:
            fail(where, "%s has no field %s" % (otype, name))
        kind = field_type["type"]
        p = {"name": name, "type": kind}
        if kind == "color":
            p["value"] = argb(value)
        elif kind == "object":
            p["value"] = 0
            self.refs.append((p, value, where))
        elif kind == "class":
            p["propertytype"] = field_type["propertytype"]
            p["value"] = dict(zip("xyz", value))
        elif kind == "string" and not isinstance(value, str):
            p["value"] = json.dumps(value, separators=(",", ":"))
        else:
            p["value"] = value
        return p

    # ---- the whole scene ----
    def run(self, scene):
        entries = scene["objects"]
        self.origin, size = self.bounds(entries)
        layers = []
        run_layer = None
        for entry in entries:
            if is_container(entry):
                run_layer = None
                objs = [self.to_object(c, entry["name"] + "/") for c in entry.get("children", [])]
                layers.append({"name": entry["name"], "objects": objs})
                continue
            _, layer = self.rule(entry)
            layer = layer or "Level"
            if run_layer is None or run_layer["name"] != layer:
                run_layer = {"name": layer, "objects": [], "top": True}
                layers.append(run_layer)
            run_layer["objects"].append(self.to_object(entry, ""))
            if entry.get("name") in HOISTED:
                for child in entry.get("children", []):
                    run_layer["objects"].append(self.to_object(child, ""))
        for p, path, where in self.refs:
            if path not in self.paths:
                fail(where, "refers to '%s', which is not an object of the map" % path)
            p["value"] = self.paths[path]
        out_layers = []
        for i, l in enumerate(layers):
            layer = {"draworder": "index", "id": i + 1, "name": l["name"], "objects": l["objects"], "opacity": 1,
                     "type": "objectgroup", "visible": True, "x": 0, "y": 0}
            if l.get("top"):
                layer["properties"] = [{"name": "TopLevel", "type": "bool", "value": True}]
            out_layers.append(layer)
        # The editor shows the sky as the level has it.
        sky = self.template_value("Prefabs/Levels/LevelCamera", "_BackgroundColor")
        return {"backgroundcolor": "#" + argb(sky)[3:] if sky else "#ffffff", "compressionlevel": -1, "height": size[1], "infinite": False, "layers": out_layers,
                "nextlayerid": len(out_layers) + 1, "nextobjectid": self.next_id, "orientation": "orthogonal",
                "properties": [{"name": "OriginX", "type": "float", "value": self.origin[0]},
                               {"name": "OriginY", "type": "float", "value": self.origin[1]}],
                "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": PPU, "tilesets": self.tilesets,
                "tilewidth": PPU, "type": "map", "version": "1.8", "width": size[0]}

    def bounds(self, entries):
        xs, ys = [], []
        def walk(e, ox, oy):
            p = e.get("position", [0, 0, 0])
            x, y = ox + p[0], oy + p[1]
            if e.get("name") != "Main Camera":
                xs.append(x); ys.append(y)
                for c in e.get("components", []):
                    if e.get("name") == "Ground" and POINTS_FIELD in c:
                        for px, py in c[POINTS_FIELD]:
                            xs.append(x + px); ys.append(y + py)
                for ch in e.get("children", []):
                    walk(ch, x, y)
        for e in entries:
            walk(e, 0, 0)
        left, right = math.floor(min(xs)) - 2, math.ceil(max(xs)) + 2
        top, bottom = math.ceil(max(ys)) + 6, math.floor(min(ys)) - 4
        return (left, top), (right - left, top - bottom)


def is_container(e):
    return not e.get("components") and "template" not in e and e.get("children") and \
        all(v == 0 for v in e.get("position", [0, 0, 0])) and "rotation" not in e and "scale" not in e


def argb(value):
    if isinstance(value, str):
        h = value.lstrip("#")
        return "#" + (h[6:8] if len(h) == 8 else "ff") + h[:6].lower()
    a = value[3] if len(value) > 3 else 1
    return "#" + "".join("%02x" % round(c * 255) for c in [a] + list(value[:3]))


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: import-scenes.py CONTENT_DIR NAME...")
    content = sys.argv[1]
    tiled = shutil.which("tiled")
    for name in sys.argv[2:]:
        with open(os.path.join(content, "Scenes", name + ".json")) as f:
            scene = json.load(f)
        try:
            tmj = Importer(content, name).run(scene)
        except ImportError_ as e:
            sys.exit("import-scenes: %s" % e)
        out = os.path.join(content, "Levels", name + ".tmj")
        with open(out, "w") as f:
            json.dump(tmj, f, indent=1)
            f.write("\n")
        if tiled:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            # Saved beside the map, so relative paths (tilesets) stay as they are.
            saved = os.path.join(os.path.dirname(out), "." + name + ".saved.tmj")
            subprocess.run([tiled, "--export-map", "json", out, saved], env=env, check=True,
                           stderr=subprocess.DEVNULL)
            # Without the project open the editor leaves out the names of value types; put them back.
            with open(saved) as f:
                tmj = json.load(f)
            for layer in tmj["layers"]:
                for o in layer.get("objects", []):
                    for p in o.get("properties", []):
                        if p["type"] == "class":
                            p["propertytype"] = "Vector3" if "z" in p["value"] else "Vector2"
            os.remove(saved)
            with open(out, "w") as f:
                json.dump(tmj, f, indent=1)
                f.write("\n")
        print("import-scenes: wrote", out)


main()
