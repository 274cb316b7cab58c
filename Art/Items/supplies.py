"""Equipment and optional devices from supplies.toml, and the crew skills from skills.toml."""
import pathlib
import tomllib

from Items.output import TEXT, VEHICLES, price


def read(name):
    return tomllib.loads(pathlib.Path(__file__).with_name(name).read_text())


def artefact(output, name, item):
    """Keys that are not taken here go into the definition as they stand."""
    return {"userString": output.string(f"#artefacts:{name}", item.pop("title")),
            "description": output.string(f"#artefacts:{name}_descr", item.pop("description")),
            "price": price(item.pop("credits", 0), item.pop("gold", None)),
            "tarvo": {"id": item.pop("tarvo"), "iconName": item.pop("icon", name)},
            "script": {TEXT: item.pop("script")} | item.pop("parameters", {})} | item


def skill(output, name, item):
    texts = {"userString": "title", "effectDescription": "effect", "featuresDescription": "feature", "tipDescription": "tip"}
    return ({element: output.string(f"#crew:skills/{name}/{key}", item[key]) for element, key in texts.items()}
            | {"icon": f"~res:/Gfx/UI/SkillIcons/{name}"} | item["parameters"])


def write(output):
    for file, items in read("supplies.toml").items():
        output.write_xml(f"{VEHICLES}/common/{file}.xml", {name: artefact(output, name, item) for name, item in items.items()})

    classes = read("skills.toml")
    output.write_xml("XML/items_def/tankmen/avatar.xml", {
        "skills": {name: skill(output, name, item) for skills in classes.values() for name, item in skills.items()},
        "skillsByClasses": {name: tuple(skills) for name, skills in classes.items()}})
