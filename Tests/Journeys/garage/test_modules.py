"""The pages of figures while a module is tried on, in the gallery."""


def test_a_module_shows_what_it_would_change(gallery, device):
    gallery.open("Figures")
    for module in ["gun", "turret", "engine", "chassis"]:
        gallery.tap(module)
        assert [tab.name for tab in gallery.find_all(":UIButton") if tab.selected] == [module]
        gallery.shot(f"garage/module-{module}")
        changed = [row for row in gallery.tree("module/scrollContainerControl")[0].children
                   if any(part.name == "deltaValue" for part in row.walk())]
        assert changed, module
        for row in changed:
            parts = {part.name: part for part in row.walk()}
            name, change = parts["name"], parts["deltaValue"]
            assert name.x + name.text_size[0] < change.x + change.width - change.text_size[0], row
