"""Small pieces of C++ text that all generated files use. A piece is a line or a list of pieces."""

NOTICE = "// Generated from Libs/entity_defs/Entities.def. Do not edit."
VARIABLE_SIZE = -1


def lines(pieces):
    if isinstance(pieces, str):
        return [pieces]
    return [line for piece in pieces for line in lines(piece)]


def indent(*pieces):
    return ["    " + line if line else "" for line in lines(pieces)]


def braces(head, *body, end=""):
    return [head, "{", indent(body), "}" + end]


def function(head, *body):
    return [braces(head, body), ""]


def class_(head, public, private=()):
    return [head, "{", "public:", indent(public), ["", "private:", indent(private)] if private else [], "};", ""]


def namespace(name, *body):
    return [f"namespace {name}", "{", "", body, f"}} // namespace {name}", ""]


def switch(subject, cases, default):
    """`cases` holds (label, statement) pairs. Every statement returns."""
    if not cases:
        return default
    return [f"switch ({subject})", "{", [[f"case {label}:", indent(body)] for label, body in cases],
            "default:", indent(default), "}"]


def source(includes, *body):
    return "\n".join(lines([NOTICE, "", [f'#include "{path}"' for path in includes], "", body])).rstrip() + "\n"


def header(includes, *body):
    return "#pragma once\n\n" + source(includes, body)


def parameters(values):
    return ", ".join(f"const {value.type.cpp}& {value.name}" for value in values)


def signature(method, scope=""):
    return f"void {scope}{method.name}({parameters(method.arguments)})"


def call_arguments(first, values, suffix=""):
    return ", ".join([first] + [value.name + suffix for value in values])


def stream_size(size):
    return VARIABLE_SIZE if size is None else size
