"""The game's options as they ship, with a few numbers changed for a journey."""
import re

from .program import BUILD


def options_with(numbers):
    """The files to lay over ~res: for options in which each (group, name) of `numbers` has that number instead of the
    one it ships with: for a journey that looks at something a few steps after it comes, which a busy machine's
    pauses between the steps could otherwise outlast."""
    options = (BUILD / "resources/optionsGlobal.yaml").read_text()
    for (group, name), number in numbers.items():
        start = options.index(f"\n{group}:\n")
        following = re.compile(r"^\S", re.MULTILINE).search(options, start + len(group) + 3)
        end = following.start() if following else len(options)
        line = re.compile(rf"^(\s+{re.escape(name)}: {{archive: {{value: {{float: )[-0-9.]+(}}}}}})$", re.MULTILINE)
        section, found = line.subn(rf"\g<1>{float(number)}\g<2>", options[start:end], count=1)
        assert found, f"the option {name!r} of {group!r} as a number"
        options = options[:start] + section + options[end:]
    return {"optionsGlobal.yaml": options}
